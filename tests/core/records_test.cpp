/*
 * Checks the counters that give out record ids and the filters that a user types. Two contexts
 * draw ids from the same counter table, so neither may rely on a number it has seen before.
 * AddFieldFilter turns text into a condition, which works after ActivateFilters.
 */
#include "core/records.h"

#include "files/failures.h"
#include "harness/office.h"

namespace vantorel::test {
namespace {

class Records : public testing::Test {
 protected:
  Office office;
  AppContext& admin = office.LogIn("ADMIN");
};

TEST_F(Records, NoIdIsGivenTwice) {
  AppContext& other = office.LogIn("ADMIN");
  const Table companies(admin.Companies());
  IdCounterTable mine(admin, admin.DatabaseCounters());
  IdCounterTable theirs(other, other.DatabaseCounters());
  EXPECT_EQ(mine.GetNewID(companies), 2);
  // Two ids are taken here, 3 and 4, and the first is returned. Giving back 2 then changes
  // nothing, because it is no longer the last; giving back 5 does, so 5 is given again.
  EXPECT_EQ(theirs.GetNewID(companies, 2), 3);
  mine.GiveBack(companies, 2);
  EXPECT_EQ(mine.GetNewID(companies), 5);
  mine.GiveBack(companies, 5);
  EXPECT_EQ(theirs.GetNewID(companies), 5);
}

TEST_F(Records, ACounterThatIsMissingOrFullRefuses) {
  IdCounterTable counters(admin, admin.DatabaseCounters());
  EXPECT_THROW(counters.GetNewID(Table(admin.Users())), Refusal);

  Table rows(admin.DatabaseCounters());
  // The counter holds the last id given, so one more fits and the next would overflow 32 bits.
  rows.Update([&] { rows["ID"].Set(INT32_MAX - 1); });
  const Table companies(admin.Companies());
  EXPECT_EQ(counters.GetNewID(companies), INT32_MAX);
  EXPECT_THAT([&] { counters.GetNewID(companies); }, FailsWith(Fault::Other, "used up"));
}

TEST_F(Records, FiltersReadTheirValueAsTheUserTypedIt) {
  office.AddUser("MARIA", "PAPPA", {{"S_LOG_DATE", QDate(2026, 3, 31)}, {"S_AUTOEDIT", false}});
  office.AddUser("NIKOS", "ALPAS", {{"S_LOG_DATE", QDate(2026, 4, 1)}});
  // In this locale 01/04/2026 is the first of April.
  QLocale::setDefault(QLocale::c());
  Table users(admin.Users(), "S_LOGIN");
  const auto kept = [&] {
    QString logins;
    users.ForEachRow([&] { logins += users["S_LOGIN"].AsString() + ' '; });
    return logins;
  };
  const struct Filter {
    const char* field;
    Comparison comparison;
    const char* value;
  } kStart{"S_LOG_DATE", Comparison::GreaterOrEqual, "01/04/2026"},
      kEnd{"S_LOG_DATE", Comparison::LessOrEqual, "30/04/2026"};
  // Text matches by its beginning in any case, so "pa" finds PAPPA. In a logical field T means
  // true, but the whole word True selects MARIA, whose value is false, just as F does.
  const struct {
    std::vector<Filter> filters;
    const char* kept;
  } kCases[] = {{{{"S_USERNAME", Comparison::Equal, "pa"}}, "MARIA "},
                {{{"S_AUTOEDIT", Comparison::Equal, "T"}}, "ADMIN NIKOS "},
                {{{"S_AUTOEDIT", Comparison::Equal, "True"}}, "MARIA "},
                {{{"S_AUTOEDIT", Comparison::Equal, "F"}}, "MARIA "},
                {{{"S_USER_ID", Comparison::NotEqual, "1"}}, "MARIA NIKOS "},
                {{{"S_LOG_DATE", Comparison::Greater, "31/03/2026"}}, "NIKOS "},
                {{kStart, kEnd}, "NIKOS "},
                {{}, "ADMIN MARIA NIKOS "}};
  for (const auto& [filters, logins] : kCases) {
    // Filters add up, so those of the previous case must go first.
    users.ClearFilters();
    for (const auto& [field, comparison, value] : filters)
      ASSERT_TRUE(AddFieldFilter(value, field, comparison, users)) << field;
    users.ActivateFilters();
    EXPECT_EQ(kept(), logins) << filters.size() << " filters, the first on "
                              << (filters.empty() ? "" : filters[0].field);
  }
  // An unknown field is reported by the result, an unreadable value by an exception.
  EXPECT_FALSE(AddFieldFilter("1", "NO_FIELD", Comparison::Equal, users));
  EXPECT_THAT([&] { AddFieldFilter("soon", "S_LOG_DATE", Comparison::Equal, users); },
              FailsWith(Fault::BadDate));
}

}  // namespace
}  // namespace vantorel::test
