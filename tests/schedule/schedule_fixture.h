#pragma once

#include "harness/window_fixture.h"
#include "schedule/entry_rules.h"
#include "schedule/times.h"

namespace vantorel::test {

// An office of two: ADMIN, and MARIA, whose id needs more than 16 bits. Today is Tuesday, 10 March.
class ScheduleTest : public WindowTest {
 protected:
  static QDate March(int day) { return {2026, 3, day}; }

  // A row that the user has written into his own schedule, unless `values` say otherwise.
  RecordId AddEntry(AppContext& user, const QString& text, const Values& values = {}) {
    Values row = {{"S_USER_ID", user.User.CurrentUserId},
                  {"T_OWNER_ID", user.User.CurrentUserId},
                  {"T_L_CHANGE", user.User.CurrentLogin},
                  {"T_D_CHANGE", March(2)},
                  {"T_DESCRIPT", text}};
    row.insert(row.end(), values.begin(), values.end());
    return AddRecord(user, ScheduleTable(user), "T_ID", row);
  }

  RecordId AddAppointment(AppContext& user, const QString& text, QDate date, const char* time,
                          const char* duration, Values values = {}) {
    values.insert(values.end(),
                  {{"T_DATETODO", date}, {"T_TIMETODO", time}, {"T_DURATODO", duration}});
    return AddEntry(user, text, values);
  }

  // A master and its latest instance; returns the master's id.
  RecordId AddSeries(AppContext& user, const QString& text, const char* rule, QDate latest,
                     QDate end = {}) {
    Values shared = {
        {"T_REC_TIME", rule}, {"T_DATETODO", latest}, {"T_DATEFR_P", latest}, {"T_DATETO_P", end}};
    Values master = shared;
    master.emplace_back("T_RECUR_FL", true);
    const RecordId id = AddEntry(user, text, master);
    shared.insert(shared.end(), {{"T_RECUR_ID", id}, {"T_INSTANCE", true}, {"T_L_INSTAN", true}});
    AddEntry(user, text, shared);
    return id;
  }

  Record Entry(RecordId id) { return Table(ScheduleTable(admin)).Lookup("T_ID", {id}); }
  std::vector<Record> Entries(const std::string& tag = {}) {
    return RowsOf(ScheduleTable(admin), tag);
  }

  // The days of the month of a series' instances, the latest marked, as in "10 11 12*".
  std::string InstancesOf(RecordId master) {
    QStringList days;
    for (const Record& row : Entries("REMIND")) {
      if (row["T_RECUR_ID"].AsInteger() != master) continue;
      days << row["T_DATETODO"].AsDate().toString(row["T_L_INSTAN"].AsBoolean() ? "d*" : "d");
    }
    return days.join(' ').toStdString();
  }

  static void Grant(AppContext& owner, AppContext& guest, ScheduleRight right) {
    AccessRightsList rights;
    rights.Grant(guest.User.CurrentUserId, static_cast<int>(right));
    owner.Settings().Write(settings::kScheduleRights, rights.Text());
  }

  AppContext& AddColleague(const QString& login, const QString& name, const Values& values = {}) {
    IdCounterTable(admin, admin.CommonCounters()).GetNewID(Table(admin.Users()), 69'998);
    office.AddUser(login, name, values);
    return office.LogIn(login);
  }

  AppContext& maria = AddColleague("MARIA", "MARIA PAPPA");
};

}  // namespace vantorel::test
