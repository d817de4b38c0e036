/*
 * Holds the bulk insert that the fillers share, the basic staff and lookup entries, and the run
 * that fills the whole office. AddRows reserves ids, adds the rows in one batch and calls back for
 * the contents of each. FillOffice fixes the order in which tables are filled, since later ones
 * refer to rows of earlier ones.
 */
#include "sample/sample_data.h"

namespace vantorel::sample {

QString Dice::Digits(int count) {
  QString digits;
  while (digits.size() < count) digits += QChar('0' + Below(10));
  return digits;
}

RecordId AddRows(AppContext& user, Table& table, const TableRef& counters,
                 const std::string& id_field, int count, const std::function<void(int)>& fill) {
  // Reserves the whole block of ids at once: with first 8 and count 3 the rows get 8, 9 and 10.
  const RecordId first = IdCounterTable(user, counters).GetNewID(table, count);
  engine::Batch batch(user.Session);
  for (int index = 0; index < count; ++index) {
    table.Add([&] {
      // The id is set before `fill` runs, so a callback may read it; FillMail copies M_ID this
      // way.
      table[id_field].Set(first + index);
      fill(index);
    });
  }
  // Reached only after every row has been added; an exception from `fill` skips it.
  batch.Commit();
  return first;
}

std::vector<RecordId> LoginUsers(AppContext& user) {
  std::vector<RecordId> ids;
  for (const Record& row : Table(user.Users()).Select("S_LOGIN", {}))
    ids.push_back(row["S_USER_ID"].AsInteger());
  return ids;
}

void FillStaffAndLists(AppContext& user) {
  const struct {
    const char *login, *name, *position;
  } staff[] = {{"HELEN", "BRANDT,HELEN", "1"},
               {"NIKOS", "ΠΑΠΑΔΑΚΗΣ,ΝΙΚΟΣ", "1"},
               {"MARTA", "OLSEN,MARTA", "0"},
               {"", "RIVERA,TOM", "2"},
               {"", "ΛΑΜΠΡΟΥ,ΣΤΑΥΡΟΣ", "2"}};
  Table users(user.Users());
  AddRows(user, users, user.CommonCounters(), "S_USER_ID", std::size(staff), [&](int i) {
    users["S_LOGIN"].Set(staff[i].login);
    users["S_USERNAME"].Set(staff[i].name);
    // Reads back the login set two lines above, so that has to come first.
    users["S_USER_FL"].Set(!users["S_LOGIN"].IsNull());
    users["S_C_OCCUP"].Set(staff[i].position);
    users["S_PWHASH"].Set("!");  // no password matches, until the administrator sets one
  });

  const std::pair<std::string, QStringList> lists[] = {
      {"CCAT", {"CUSTOMER", "SUPPLIER", "PROSPECT"}},
      {"CCAT2", {"KEY ACCOUNT", "REGULAR", "OCCASIONAL"}},
      {"COCC", {"WHOLESALE", "MANUFACTURING", "SERVICES"}},
      {"PAYTERM", {"CASH", "30 DAYS", "60 DAYS"}},
      {"SHIPBY", {"COURIER", "POST", "OWN VAN"}},
      {"CPOS", {"MANAGER", "BUYER", "ACCOUNTANT"}},
      {"POCC", {"ENGINEER", "ECONOMIST", "LAWYER"}},
      {"PMLIST", {"NEWSLETTER", "PRICE LIST", "NEW YEAR CARD"}}};
  // The list's name yields both file and fields: CCAT gives CCAT.DBF, CCAT_ID and CCAT_NM.
  for (const auto& list : lists) {
    Table table(user.Resource(list.first + ".DBF"));
    AddRows(user, table, user.ResourceCounters(), list.first + "_ID",
            static_cast<int>(list.second.size()),
            [&](int i) { table[list.first + "_NM"].Set(list.second[i]); });
  }
}

void FillOffice(AppContext& user, int rows) {
  // Must run first: the later fillers take remainders by the number of users. Companies and people
  // must precede contacts and deliveries, which draw from them.
  FillStaffAndLists(user);
  FillCompanies(user, rows);
  FillSchedule(user, rows);
  FillContacts(user, rows);
  FillDeliveries(user, rows);
  FillMail(user, rows);
}

}  // namespace vantorel::sample
