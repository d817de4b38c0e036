/*
 * Generates contact notes and delivery jobs that refer to rows already in the office tables. Each
 * filler loads the users it needs, then hands AddRows a lambda that writes the fields of the row
 * being added. Staff, companies and people must be filled first, because users, couriers and
 * parties are picked from them. The draws from one Dice decide the content, so adding or
 * reordering a draw changes what later rows get.
 */
#include "dataset/formats.h"
#include "sample/sample_data.h"

namespace vantorel::sample {
namespace {

void SetParty(Table& record, const char* person_field, const Table& people, int people_count,
              Dice& dice) {
  // Ids are drawn on the basis that P_ID runs from 1 without gaps: 40 people give Below(39), hence
  // ids 1 to 39. The max keeps the limit at 1 or more, since Below takes a remainder by it.
  const Record person = people.Lookup("P_ID", {1 + dice.Below(std::max(people_count - 1, 1))});
  // An id below kNoCompany is raised to it, so the row's company is at least that value.
  record["C_ID"].Set(std::max(person["C_ID"].AsInteger(), kNoCompany));
  record[person_field].Set(person["P_ID"].AsInteger());
}

// Quarter hours 0 to 31 after 08:00, so 08:00 to 15:45.
QString OfficeHour(Dice& dice) {
  return ToHourMinuteText(QTime(8, 0).addSecs(15 * 60 * dice.Below(32)));
}

}  // namespace

void FillContacts(AppContext& user, int count, unsigned seed) {
  static const QStringList kNotes = {"Asked for the spring price list.",
                                     "Will confirm the order by Friday.\r\nWants 30 days' credit.",
                                     "Ζήτησε προσφορά για 200 τεμάχια.",
                                     "Unhappy with the last delivery; call back."};
  Dice dice(seed);
  const std::vector<RecordId> users = LoginUsers(user);
  const Table people(user.People());
  const int people_count = people.RecordCount();
  Table contacts(user.Contacts());
  AddRows(user, contacts, user.DatabaseCounters(), "N_ID", count, [&](int index) {
    // Rows go round the login users; an empty list would mean a remainder by zero.
    contacts["N_OWNER_ID"].Set(users[index % users.size()]);
    // Dates rise with the index. Of 100 rows, the first gets -100 / 10, ten days ago; division
    // truncates towards zero, so the last nine fall on today.
    contacts["N_OLDDATE"].Set(user.Today().addDays(-(count - index) / 10));
    contacts["N_OLDTIME"].Set(OfficeHour(dice));
    SetParty(contacts, "N_P_ID_2", people, people_count, dice);
    for (const char* list : {"NMED_ID", "NSUBJ_ID"}) contacts[list].Set(1 + dice.Below(4));
    for (const char* link : {"M_ID", "T_ID", "N_ATACHMEN"}) contacts[link].Set(0);
    contacts["N_TYPE"].Set(dice.Below(2));
    contacts["N_STATUS"].Set(dice.OneIn(3));
    contacts["N_PRIVATE"].Set(dice.OneIn(10));
    contacts["N_NOTES"].Set(dice.Pick(kNotes));
    contacts["N_USER"].Set(user.User.CurrentLogin);
    WriteChangeStamp(user, contacts, "N_");
  });
}

void FillDeliveries(AppContext& user, int count, unsigned seed) {
  static const QStringList kNotes = {"Two boxes; ask at reception.",
                                     "Bring back the signed contract.", "Παράδοση στον 3ο όροφο.",
                                     ""};
  Dice dice(seed);
  const std::vector<RecordId> users = LoginUsers(user);
  const std::vector<Record> couriers = Table(user.Users()).Select("S_COURIER", {});
  const Table people(user.People()), companies(user.Companies());
  const int people_count = people.RecordCount();
  Table jobs(user.Deliveries());
  AddRows(user, jobs, user.DatabaseCounters(), "R_ID", count, [&](int index) {
    const bool done = index % 2 == 1;
    // Odd rows are done and lie in the past: index 1 is yesterday, index 39 two days ago. Even
    // rows are open: 0 to 8 fall on today, 10 to 18 on tomorrow.
    const QDate day = user.Today().addDays(done ? -1 - index / 20 : index / 10);
    const int span = dice.Below(3);
    SetParty(jobs, "R_P_ID_2", people, people_count, dice);
    // Reads the C_ID that SetParty has just written to this row, so it must follow that call.
    jobs["R_ZIP"].Set(companies.Lookup("C_ID", {jobs["C_ID"].Value()})["C_ZIP"]);
    jobs["R_DONETDAY"].Set(day);
    jobs["R_DATEFROM"].Set(day);
    jobs["R_DATE_TO"].Set(day.addDays(span));
    // A span of 1 or 2 days doubles as the priority; a same-day job gets 3.
    jobs["R_PRIORITY"].Set(span == 0 ? 3 : span);
    jobs["R_TIMEFROM"].Set(OfficeHour(dice));
    jobs["R_TIMEDONE"].Set(dice.OneIn(2) ? "0015" : "0045");
    jobs["R_NOTES"].Set(dice.Pick(kNotes));
    jobs["R_P_ID_1"].Set(users[index % users.size()]);
    jobs["R_COU_ID"].Set(couriers[dice.Below(static_cast<int>(couriers.size()))]["S_USER_ID"]);
    jobs["RTASK_ID"].Set(1 + dice.Below(3));
    jobs["R_DONE"].Set(done);
    jobs["R_KEEP"].Set(false);
    WriteChangeStamp(user, jobs, "R_");
  });
}

}  // namespace vantorel::sample
