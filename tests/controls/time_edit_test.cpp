/*
 * Types, clicks and steps through time fields bound to one delivery record, and checks the text
 * shown and the digits stored. Saved posts the record and rereads the file, so a check through it
 * covers the whole way from key to storage.
 */
#include "controls/time_edit.h"

#include "controls/navigator.h"
#include "controls/trial_form.h"

namespace vantorel::test {
namespace {

class TimeEditTest : public WindowTest {
 protected:
  TimeEditTest() {
    AddRecord(admin, admin.Deliveries(), "R_ID", {{"R_TIMEFROM", "0915"}});
    form = &Open<TrialForm>(admin, [this](TrialForm& trial) {
      jobs = &trial.AddTable("Jobs", admin.Deliveries());
      jobs->Last();
      return Column{new TEdit("Elsewhere"),       TimeEdit(*jobs, "R_TIMEFROM", T30),
                    TimeEdit(*jobs, "R_TIME_TO"), DurationEdit(*jobs, "R_TIMEDONE", "00:15"),
                    EditButtons(*jobs),           Stretch()};
    });
  }
  // The default locale belongs to the whole process, so the twelve-hour test must not pass its own
  // on to later tests.
  ~TimeEditTest() override { QLocale::setDefault(QLocale::c()); }

  QString Saved(const char* field) {
    Click(*form, "NavigatorPost");
    return RowsOf(admin.Deliveries()).back()[field].AsString();
  }
  QWidget& From() { return Find(*form, "R_TIMEFROM"); }

  Table* jobs = nullptr;
  TrialForm* form = nullptr;
};

TEST_F(TimeEditTest, WhatIsTypedIsCutDownToTheStep) {
  // With steps of 30 minutes 10:45 goes down to 10:30. The stray x is skipped, so 1x1:31 reads as
  // 11:31 and becomes 11:30.
  const std::pair<QString, QString> cases[] = {
      {"10:45", "1030"}, {"7", "0700"}, {"1x1:31", "1130"}, {"2:05 pm", "1400"}, {"", ""}};
  for (const auto& [typed, stored] : cases) {
    Focus(Find(*form, "Elsewhere"));
    Fill(*form, "R_TIMEFROM", typed);
    EXPECT_EQ(Saved("R_TIMEFROM"), stored) << typed.toStdString();
  }
}

TEST_F(TimeEditTest, EnteringStartsAnEditAndFillsInOnlyEmptyTimes) {
  office.Now.setTime({14, 7});
  Focus(From());
  EXPECT_TRUE(jobs->IsEditing());
  // The empty end time takes the clock's 14:07, cut to 14:05, and the empty duration its preset
  // 00:15; the start is left alone.
  Type("\t\t");
  EXPECT_EQ(Saved("R_TIMEDONE"), "0015");
  EXPECT_EQ(TextOf(*form, "R_TIME_TO"), "14:05");
  EXPECT_EQ(TextOf(*form, "R_TIMEFROM"), "09:15");
  TakePicture(*form, "time-edits");
}

TEST_F(TimeEditTest, TheArrowsStepTheChosenPieceRoundTheClock) {
  Click(From(), "TimeUpButton");
  EXPECT_EQ(TextOf(*form, "R_TIMEFROM"), "09:15") << "the record is not being edited";
  Focus(From());
  // The colon chooses the minutes. Up then goes from 09:15 to the next half hour, 09:30, not to
  // 09:45.
  Type(":");
  Click(From(), "TimeUpButton");
  EXPECT_EQ(TextOf(*form, "R_TIMEFROM"), "09:30");
  Click(From(), QPoint(6, 10));
  Type("23:");
  Press(Qt::Key_Up);
  EXPECT_EQ(TextOf(*form, "R_TIMEFROM"), "00:00");
  Click(From(), "TimeDownButton");
  EXPECT_EQ(Saved("R_TIMEFROM"), "2330");
}

TEST_F(TimeEditTest, OnATwelveHourClockTheHalfOfTheDayIsAPieceButDurationsHaveNone) {
  QLocale::setDefault(QLocale("en_US"));
  jobs->Update([&] { (*jobs)["R_TIMEDONE"].Set("1305"); });
  EXPECT_EQ(TextOf(*form, "R_TIMEDONE"), "13:05");
  Focus(From());
  Type("pm");
  EXPECT_EQ(TextOf(*form, "R_TIMEFROM"), "9:15 PM");
  // Stepping the PM piece gives 9:15 AM, which is saved cut down to the half hour.
  Press(Qt::Key_Down);
  EXPECT_EQ(Saved("R_TIMEFROM"), "0900");
}

TEST_F(TimeEditTest, ATimeThatCannotBeReadKeepsTheFocusAndTheEdit) {
  ExpectMessage(Msg::BadTime, Answer::Ok, "24:00");
  Fill(*form, "R_TIMEFROM", "24:00\t");
  EXPECT_TRUE(From().hasFocus());
  EXPECT_TRUE(jobs->IsEditing());
  // Esc drops the unreadable text, and the old 0915 stays as it was, without being cut to the
  // step.
  Press(Qt::Key_Escape);
  EXPECT_EQ(Saved("R_TIMEFROM"), "0915");
}

}  // namespace
}  // namespace vantorel::test
