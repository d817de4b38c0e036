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
  rows.Update([&] { rows["ID"].Set(INT32_MAX - 1); });
  const Table companies(admin.Companies());
  EXPECT_EQ(counters.GetNewID(companies), INT32_MAX);
  EXPECT_THAT([&] { counters.GetNewID(companies); }, FailsWith(Fault::Other, "used up"));
}

TEST_F(Records, FiltersReadTheirValueAsTheUserTypedIt) {
  office.AddUser("MARIA", "PAPPA", {{"S_LOG_DATE", QDate(2026, 3, 31)}, {"S_AUTOEDIT", false}});
  office.AddUser("NIKOS", "ALPAS", {{"S_LOG_DATE", QDate(2026, 4, 1)}});
  QLocale::setDefault(QLocale::c());
  Table users(admin.Users(), "S_LOGIN");
  const struct {
    const char* field;
    Comparison comparison;
    const char* value;
    const char* kept;
  } kCases[] = {{"S_USERNAME", Comparison::Equal, "pa", "MARIA "},
                {"S_AUTOEDIT", Comparison::Equal, "T", "ADMIN NIKOS "},
                {"S_AUTOEDIT", Comparison::Equal, "True", "MARIA "},
                {"S_USER_ID", Comparison::NotEqual, "1", "MARIA NIKOS "},
                {"S_LOG_DATE", Comparison::Greater, "31/03/2026", "NIKOS "}};
  for (const auto& [field, comparison, value, kept] : kCases) {
    users.ClearFilters();
    ASSERT_TRUE(AddFieldFilter(value, field, comparison, users));
    users.ActivateFilters();
    QString logins;
    users.ForEachRow([&] { logins += users["S_LOGIN"].AsString() + ' '; });
    EXPECT_EQ(logins, kept) << field << " " << value;
  }
  EXPECT_FALSE(AddFieldFilter("1", "NO_FIELD", Comparison::Equal, users));
  EXPECT_THAT([&] { AddFieldFilter("soon", "S_LOG_DATE", Comparison::Equal, users); },
              FailsWith(Fault::BadDate));
}

}  // namespace
}  // namespace vantorel::test
