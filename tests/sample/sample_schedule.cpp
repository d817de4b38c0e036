/*
 * Fills task groups, then the schedule in three passes: open tasks, today's appointments and past
 * entries. The passes go through `add`, which deals rows out to users in turn and lets a callback
 * fill the current row of the shared `entry` table and return its date. Login users must exist
 * already, as their number is used as a divisor.
 */
#include "dataset/formats.h"
#include "sample/sample_data.h"

namespace vantorel::sample {
namespace {

const QStringList kTasks = {"Send the spring price list",  "Προσφορά για τη ΓΑΛΗΝΗ",
                            "Chase the overdue invoices",  "Order packing material",
                            "Renew the van's insurance",   "Έλεγχος αποθήκης",
                            "Prepare the trade fair stand"};
const QStringList kAppointments = {"Sales meeting", "Ραντεβού στην τράπεζα",
                                   "Call Harbour Marine about the order", "Visit Kestrel Optics"};
const QStringList kGroups = {"SALES", "OFFICE", "ACCOUNTS"};
constexpr int kYearsOfHistory = 5;

void SetAppointment(Table& entry, const QString& text, QTime start, const char* duration) {
  entry["T_DESCRIPT"].Set(text);
  entry["T_TIMETODO"].Set(ToHourMinuteText(start));
  entry["T_DURATODO"].Set(duration);
}

}  // namespace

void FillSchedule(AppContext& user, int rows, unsigned seed) {
  Dice dice(seed);
  const std::vector<RecordId> users = LoginUsers(user);
  const auto user_count = static_cast<int>(users.size());
  const auto group_count = static_cast<int>(kGroups.size());
  Table groups(user.Common("PTM_GRP.DBF"));
  const RecordId first_group =
      AddRows(user, groups, user.CommonCounters(), "PG_ID", user_count * group_count, [&](int i) {
        // Groups lie in blocks per user: with three groups, rows 0 to 2 belong to the first user
        // and 3 to 5 to the second. The T_TASKGRID formula below relies on this layout.
        groups["S_USER_ID"].Set(users[i / group_count]);
        groups["PG_NAME"].Set(kGroups[i % group_count]);
      });

  Table entry(user.Common("PTM.DBF"));
  const auto add = [&](int count, const std::function<QDate(int owner, int turn)>& fill) {
    AddRows(user, entry, user.CommonCounters(), "T_ID", count, [&](int index) {
      entry["S_USER_ID"].Set(users[index % user_count]);
      entry["T_OWNER_ID"].Set(users[index % user_count]);
      // With 3 users, index 7 is owner 1 on turn 2.
      const QDate date = fill(index % user_count, index / user_count);
      entry["T_DATETODO"].Set(date);
      // Needs the T_REM_TIME that the callback may have set, so it follows `fill`.
      entry["T_DATEFR_P"].Set(date.addDays(-entry["T_REM_TIME"].AsInteger()));
      WriteChangeStamp(user, entry, "T_");
    });
  };

  add(user_count * static_cast<int>(kTasks.size()), [&](int owner, int turn) {
    entry["T_DESCRIPT"].Set(kTasks[turn]);
    // Owner 1 on turn 4 gets first_group + 3 + 1, the second user's OFFICE group; the name on the
    // next line uses the same remainder and must agree.
    entry["T_TASKGRID"].Set(first_group + owner * group_count + turn % group_count);
    entry["T_TASKGRNM"].Set(kGroups[turn % group_count]);
    entry["T_PRIORITY"].Set(QString::number(1 + dice.Below(4)));
    // Dividing by 24.0 keeps the fraction; with integers, 1 to 6 over 24 would be 0.
    entry["T_DURAT_P"].Set((1 + dice.Below(6)) / 24.0);
    entry["T_REM_TIME"].Set(turn);
    // Turns 0 to 6 give -2, -2, -1, 1, 3, 6 and 10 days from today, so some tasks are overdue.
    return user.Today().addDays(turn * turn / 3 - 2);
  });
  add(user_count * static_cast<int>(kAppointments.size()), [&](int owner, int turn) {
    // Starts at 9, 11, 13 and 15 hours, on the half hour for owners with an odd index.
    SetAppointment(entry, kAppointments[turn], QTime(9 + 2 * turn, 30 * (owner % 2)),
                   turn % 2 == 0 ? "0100" : "0030");
    return user.Today();
  });
  // Tops the table up to `rows`, counting what the passes above added. Three users have 33 entries
  // by then, so 100 rows leave 67 if the table began empty; a smaller `rows` adds none.
  add(std::max(0, rows - entry.RecordCount()), [&](int, int) {
    SetAppointment(entry, dice.Pick(kAppointments), QTime(9 + dice.Below(8), 0), "0100");
    // About half of the history becomes finished tasks: the appointment's text is replaced and its
    // time cleared again.
    if (dice.OneIn(2)) {
      entry["T_DESCRIPT"].Set(dice.Pick(kTasks));
      entry["T_TIMETODO"].Clear();
      entry["T_DONE_P"].Set(true);
    }
    // From yesterday back to 1825 days ago.
    return user.Today().addDays(-1 - dice.Below(365 * kYearsOfHistory));
  });
}

}  // namespace vantorel::sample
