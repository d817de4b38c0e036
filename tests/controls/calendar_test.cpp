/*
 * Tests the calendar panel, the day and month names it shows, and the date picker that fills an
 * edit. The panel is tried inside a small trial form, where clicks, keys and the month and year
 * controls all move one selected date. Names come from a month file that has to be written again
 * after the language changes. The picker tests open the dialog from an edit's button and check
 * what reaches the field.
 */
#include "base/replacement.h"
#include "controls/date_picker.h"
#include "controls/navigator.h"
#include "controls/trial_form.h"
#include "core/months.h"
#include "dataset/text.h"

namespace vantorel::test {
namespace {

void ClickDay(QWidget& form, QDate day) {
  auto& calendar = Find<TKVCalendar>(form, "Calendar");
  Click(calendar, calendar.RectOf(day).center());
}

class CalendarTest : public WindowTest {
 protected:
  // The panel has to be declared before the form, whose layout function already uses it while the
  // form is being initialized.
  TKVCalendarPanel* panel = new TKVCalendarPanel(admin);
  TrialForm& form = Open<TrialForm>(admin, [this](TrialForm&) {
    return Column{Row{panel, Stretch()}, Stretch()};
  });
};

TEST_F(CalendarTest, TheFirstOfTheMonthIsAlwaysInTheFirstWeek) {
  // 1 June 2026 is a Monday and 1 February 2026 a Sunday, the two ends of a week that starts on
  // Monday. The seventh of June marks the last cell of the first row, where the first of February
  // has to appear.
  const QDate monday(2026, 6, 1);
  const QDate sunday(2026, 2, 1);
  panel->SetDate(monday);
  const QRect first_cell = panel->Calendar->RectOf(monday);
  const QRect seventh_cell = panel->Calendar->RectOf(monday.addDays(6));
  EXPECT_LT(first_cell.left(), 10);
  panel->SetDate(sunday);
  EXPECT_EQ(panel->Calendar->RectOf(sunday), seventh_cell);
}

TEST_F(CalendarTest, AShorterMonthLowersTheDayAndGreyDaysTurnThePage) {
  panel->SetDate({2024, 1, 31});
  std::vector<QDate> reported;
  // From here on the changes are noted. 31 January becomes 29 February in 2024 and 28 February in
  // 2025; December then keeps the 28, as the lowered day is not raised again. Clicking the grey 2
  // January turns to 2026, and Up goes back seven days to 26 December. The read-only click adds
  // nothing.
  panel->OnChange = [&] { reported.push_back(panel->SelectedDate()); };
  ChooseItem(form, "MonthCombo", 1);
  Click(form, "YearUpButton");
  ChooseItem(form, "MonthCombo", 11);
  ClickDay(form, {2026, 1, 2});
  Press(Qt::Key_Up);
  panel->Calendar->ReadOnly = true;
  ClickDay(form, {2025, 12, 9});
  EXPECT_EQ(reported,
            (std::vector<QDate>{
                {2024, 2, 29}, {2025, 2, 28}, {2025, 12, 28}, {2026, 1, 2}, {2025, 12, 26}}));
  EXPECT_EQ(TextOf(form, "YearEdit"), "2025");
  // Letters are left out of the year, so "19x99" gives 1999, with day and month unchanged.
  Fill(form, "YearEdit", "19x99");
  EXPECT_EQ(panel->SelectedDate(), QDate(1999, 12, 26));
}

TEST_F(CalendarTest, MarksTheDaysOnWhichOneUserHasEntries) {
  const TableRef schedule = admin.Common("PTM.DBF");
  // The entry on the twelfth belongs to user 2 and must not be marked for user 1.
  for (const auto& [user, day] : {std::pair(1, 1), {1, 10}, {1, 18}, {1, 31}, {2, 12}})
    AddRow(schedule, {{"S_USER_ID", user}, {"T_DATETODO", QDate(2026, 3, day)}});
  panel->SetLookupTable(&form.AddTable("CalendarTable", schedule, "WORK_TODO"));
  panel->SetLookupID(1);
  panel->RefreshMarks();
  std::vector<int> marked;
  // The table and the user are set before RefreshMarks, which works out the marks from both.
  for (int day = 1; day <= 31; ++day) {
    if (panel->Calendar->IsMarked({2026, 3, day})) marked.push_back(day);
  }
  EXPECT_THAT(marked, testing::ElementsAre(1, 10, 18, 31));
  panel->SetDate({2026, 3, 18});
  TakePicture(*panel, "calendar");
}

TEST_F(CalendarTest, MonthNamesFollowTheLanguageAndSurviveABadFile) {
  admin.User.LanguageIndex = 2;
  ProcessMonthFile(admin);
  // The list counts from 0, so 2 is March.
  EXPECT_EQ(MonthNames(admin).value(2), "March");
  admin.User.LanguageIndex = 1;
  ProcessMonthFile(admin);
  EXPECT_EQ(MonthNames(admin).value(2), "Μάρτιος");
  // A file with one line cannot name twelve months, so English names are used, even though the
  // language is still Greek.
  ReplaceFile(MonthFile(admin), "Januar\r\n");
  EXPECT_EQ(MonthNames(admin).value(11), "December");
}

// Whatever the computer's locale says, and with short names that tell every day apart.
TEST_F(CalendarTest, DayAndMonthNamesFollowTheLanguageAloneAndTellEveryDayApart) {
  // German is set as the default so that a name taken from the computer's locale would show up in
  // the Greek and English rows.
  QLocale::setDefault(QLocale(QLocale::German));
  const QDate thursday(2026, 12, 31);
  for (const auto& [language, in_full, week] :
       {std::tuple(1, "Πέμπτη 31 Δεκεμβρίου 2026", "Δε Τρ Τε Πε Πα Σα Κυ"),
        {2, "Thursday 31 December 2026", "Mo Tu We Th Fr Sa Su"},
        {3, "Donnerstag 31 Dezember 2026", "Mo Di Mi Do Fr Sa So"}}) {
    admin.User.LanguageIndex = language;
    ProcessMonthFile(admin);
    const CalendarNames names = CalendarNamesOf(admin);
    EXPECT_EQ(names.DayInFull(thursday), in_full);
    EXPECT_EQ(names.short_days.join(' '), week);
    EXPECT_EQ(names.ShortDay(thursday), names.short_days[3]);
  }
  // The default locale belongs to the whole process, so German must not be left in force for the
  // tests that follow.
  QLocale::setDefault(QLocale::c());
  // A month file of an older installation has the months alone.
  ReplaceFile(MonthFile(admin), ToStored(MonthNames(admin).join("\r\n")));
  // The months still come from the file, in German, while the missing day names fall back to
  // English.
  EXPECT_EQ(CalendarNamesOf(admin).DayInFull(thursday), "Thursday 31 Dezember 2026");
}

using DatePickerTest = WindowTest;

TEST_F(DatePickerTest, FillsAFieldOnlyWhileItsRecordIsEdited) {
  ProcessMonthFile(admin);
  AddRecord(admin, admin.People(), "P_ID", {{"P_L_NAME", "SMITH"}, {"P_DOB", QDate(1970, 5, 4)}});
  auto& form = Open<TrialForm>(admin, [&](TrialForm& trial) {
    Table& people = trial.AddTable("People", admin.People(), "LASTFIRST1");
    return Column{DateEdit(people, "P_DOB"), EditButtons(people), Stretch()};
  });
  // The record is not being edited yet, so this click opens no dialog and none is expected.
  Click(form, "P_DOBButton");
  Click(form, "NavigatorEdit");
  ExpectDialog("BrDateForm", [](QDialog&) {
    Press(Qt::Key_PageDown);
    Press(Qt::Key_Escape);
  });
  Click(form, "P_DOBButton");
  // Esc gives up the month that PageDown moved to, and the stored date stays.
  EXPECT_EQ(TextOf(form, "P_DOB"), "04/05/1970");
  ExpectDialog("BrDateForm", [](QDialog& picker) {
    Press(Qt::Key_Right);
    TakePicture(picker, "date-picker");
    Press(Qt::Key_Return);
  });
  Click(form, "P_DOBButton");
  Click(form, "NavigatorPost");
  // For this field the picker starts from today, not from the birth date: one step right of 10
  // March is 11 March.
  EXPECT_EQ(RowsOf(admin.People(), "LASTFIRST1").at(0)["P_DOB"].AsDate(), QDate(2026, 3, 11));
  TakePicture(form, "date-edit");
}

TEST_F(DatePickerTest, OpensOnTheDateOfAnUnboundEdit) {
  auto& form = Open<TrialForm>(admin, [](TrialForm&) { return DateEdit(new TEdit("From")); });
  // The dots and the two-digit year are read as 24 December 1999, so the picker opens on that
  // year.
  Fill(form, "From", "24.12.99");
  ExpectDialog("BrDateForm", [](QDialog& picker) {
    EXPECT_EQ(TextOf(picker, "YearEdit"), "1999");
    Click(picker, "SpeedButtonToday");
    Click(picker, "BitBtnOK");
  });
  Click(form, "FromButton");
  EXPECT_EQ(TextOf(form, "From"), "10/03/2026");
}

}  // namespace
}  // namespace vantorel::test
