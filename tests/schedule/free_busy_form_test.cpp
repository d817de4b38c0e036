/*
 * Checks how busy times are worked out from schedule entries, and how the form built on them lets
 * a user pick a free slot or a whole day. The first test calls the calculation directly; the
 * others work the form from inside an ExpectDialog callback, then read ShowModal's result and
 * Picked. Days are counted from the start date given, so with March 10 day 1 is March 11.
 */
#include "schedule/free_busy_form.h"

#include "schedule/schedule_fixture.h"

namespace vantorel::test {
namespace {

using enum BusyTimes::State;
using FreeBusyTest = ScheduleTest;

QPoint Cell(QWidget& form, int row, int day) {
  return Find<SlotTable>(form, "WorkGrid").CellRect(row, day).center();
}

// The listed users, those who are busy in the current cell with a "!".
std::string Listed(QWidget& form) {
  QStringList names;
  // An empty text with MatchContains matches every item, which yields the whole list.
  for (const auto* item : Find<QListWidget>(form, "UserList").findItems({}, Qt::MatchContains)) {
    names << item->text() + (item->foreground() == QBrush(Qt::red) ? "!" : "");
  }
  return names.join(", ").toStdString();
}

TEST_F(FreeBusyTest, SlotsAreTakenByWhoeverHasAnEntryThere) {
  // An unreadable time must be skipped without upsetting the rest.
  AddAppointment(admin, "Unreadable", March(10), "2x61", "0030");
  AddAppointment(admin, "Early", March(11), "0840", "0030");
  AddAppointment(admin, "Mine", March(11), "0920", "0035");
  // A second entry of the same user at the same time leaves the slot at Mine; Several takes
  // different users.
  AddAppointment(admin, "Mine too", March(11), "0920", "");
  AddAppointment(maria, "Hers", March(11), "0940", "0020");
  AddAppointment(maria, "Available", March(11), "1000", "0100", {{"T_NOTBUSY", true}});
  AddAppointment(maria, "Late", March(30), "1650", "0300");
  const auto check = [&](int interval) {
    BusyTimes busy(admin.User, March(10), interval);
    busy.Check(Table(ScheduleTable(admin)), {1, maria.User.CurrentUserId});
    return busy;
  };

  const BusyTimes by_ten = check(3);
  // Ten-minute slots from 09:00. "Early" runs to 09:10 and fills slot 0. "Mine" fills slots 2 to
  // 4, and its last 5 minutes take no slot. "Hers" fills 4 and 5, so they overlap in 4 only. Slot
  // 6 stays free because "Available" does not count as busy.
  const std::vector expected{Mine, Free, Mine, Mine, Several, Colleague, Free};
  for (int slot = 0; slot < 7; ++slot) EXPECT_EQ(by_ten.StateAt(1, slot), expected[slot]) << slot;
  EXPECT_EQ(by_ten.SlotCount(), 48);
  // Slots begin before the day's end at 17:00; the half-hour grid shows the end as well.
  EXPECT_EQ(check(0).SlotCount(), 8);
  EXPECT_EQ(check(0).TimeOf(7), QTime(16, 0));
  EXPECT_EQ(check(1).SlotCount(), 17);
  EXPECT_EQ(check(1).TimeOf(16), QTime(17, 0));
  // Slot 40 is 15:40 and "Late" begins at 16:50 on day 20, which leaves 70 minutes.
  EXPECT_EQ(by_ten.FreeMinutesFrom(20, 40), 70);
  EXPECT_EQ(check(1).FreeMinutesFrom(1, 0), 17 * 30);  // none of them begins on a half hour
}

TEST_F(FreeBusyTest, AFollowUpGetsOnlyAFreeSlotAmongTheUsersWhoAllowIt) {
  AddRow(admin.Common("US_GROUP.DBF"), {{"UG_ID", 4}, {"UG_NAME", "SALES"}});
  AppContext& nikos = AddColleague("NIKOS", "NIKOS @ PORT", {{"S_T_GROUP", "14,4,"}});
  // Belongs to the same group but grants nothing, so choosing the group must not list her.
  Grant(AddColleague("ELENI", "ELENI", {{"S_T_GROUP", "4,"}}), admin, ScheduleRight::None);
  AddAppointment(maria, "Visit", March(11), "0900", "0100");
  AddAppointment(nikos, "Customs", March(11), "1130", "0200");
  AddAppointment(admin, "Bank", March(13), "1000", "0130");

  TFreeBusyForm form(nullptr, admin, TFreeBusyForm::Picks::FreeSlotOrDay, March(10), 70'000);
  ExpectDialog("FreeBusyForm", [&](QDialog&) {
    QWidget& grid = Find(form, "WorkGrid");
    // In this mode row 0 stands for the whole day, so on the half-hour grid row 2 is 09:30. Maria
    // is busy then, and the double-click must not close the form.
    DoubleClick(grid, Cell(form, 2, 1));
    EXPECT_EQ(Listed(form), "MARIA PAPPA!");
    Fill(form, "SelectCombo", "ADM\n");
    // Switches the combo from users to groups, so that "SA" finds SALES.
    ChooseItem(form, "SelectFrom", 0);
    Fill(form, "SelectCombo", "SA\n");
    Click(form, "CheckButton");
    Click(grid, Cell(form, 6, 1));
    EXPECT_EQ(Listed(form), "MARIA PAPPA, ADMINISTRATOR, NIKOS @ PORT!");
    TakePicture(form, "free-busy");
    Click(grid, Cell(form, 3, 1));
    Press(Qt::Key_Return);
  });
  ASSERT_TRUE(form.ShowModal());
  EXPECT_EQ(form.Picked().FreeBusyDate, March(11));
  EXPECT_EQ(form.Picked().time, QTime(10, 0));
  // Free from 10:00 until the appointment of NIKOS at 11:30.
  EXPECT_EQ(form.Picked().free_minutes, 90);

  ExpectDialog("FreeBusyForm", [&](QDialog&) {
    QWidget& users = Find(form, "UserList");
    // Double-clicking a name takes it off the list. The form is reused, so the users chosen in the
    // first round are still there.
    DoubleClick(users, {20, 8});
    EXPECT_EQ(Listed(form), "ADMINISTRATOR, NIKOS @ PORT");
    Fill(form, "SelectCombo", "S");
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Return);  // the blank choice
    EXPECT_EQ(Listed(form), "");
    // Row 0 picks the day alone: March 10 plus 20 days, with a null time.
    DoubleClick(Find(form, "WorkGrid"), Cell(form, 0, 20));
  });
  ASSERT_TRUE(form.ShowModal());
  EXPECT_EQ(form.Picked().FreeBusyDate, March(30));
  EXPECT_TRUE(form.Picked().time.isNull());
}

// The user whose time is being planned is listed whatever he grants, so that his busy slots show.
TEST_F(FreeBusyTest, TheUserListedFirstIsShownWhateverHeGrants) {
  AppContext& eleni = AddColleague("ELENI", "ELENI");
  Grant(eleni, admin, ScheduleRight::None);
  AddAppointment(eleni, "Dentist", March(11), "0900", "0100");
  TFreeBusyForm form(nullptr, admin, TFreeBusyForm::Picks::FreeSlotOrDay, March(10),
                     eleni.User.CurrentUserId);
  ExpectDialog("FreeBusyForm", [&](QDialog&) {
    Click(Find(form, "WorkGrid"), Cell(form, 2, 1));
    EXPECT_EQ(Listed(form), "ELENI!");
    // Choosing a user who is already listed must not add a second line.
    Fill(form, "SelectCombo", "ELE\n");
    EXPECT_EQ(Listed(form), "ELENI!") << "listed once";
    Click(form, "CloseBtn");
  });
  // Closing the form without a pick returns false.
  EXPECT_FALSE(form.ShowModal());
}

}  // namespace
}  // namespace vantorel::test
