/*
 * Exercises the dialogs opened from the schedule form: the entry editor, the group editor and the
 * search box. Each test registers a callback that works the dialog, then performs the click or
 * command that opens it, and checks the stored rows or the form afterwards. Ids are predictable
 * because entries are numbered from 1 in the order of creation.
 */
#include "schedule/ptm_fixture.h"

namespace vantorel::test {
namespace {

using EntryDialogsTest = PtmTest;

TEST_F(EntryDialogsTest, AReminderThatCannotLieAheadIsRefusedUntilItCan) {
  OpenSchedule();
  const struct {
    QTime now;
    int row;  // of the slot, which begins on the hour after `now`
    Msg refusal;
    const char* shown;
    bool reminder;
    // Row 10 is 14:00, one minute ahead of 13:59, so a reminder is possible once its lead time is
    // cut to nothing. Row 12 is 15:00, already begun at 15:05, so there only switching the
    // reminder off lets the entry be saved.
    double lead;
  } cases[] = {{{13, 59}, 10, Msg::LeadTimeShortened, "00:00", true, 0},
               {{15, 5}, 12, Msg::ReminderForPastEntry, "", false, kDefaultLeadTime}};
  RecordId id = 0;
  for (const auto& [now, row, refusal, shown, reminder, lead] : cases) {
    office.Now.setTime(now);
    ExpectDialog("ReminderEditForm", [&](QDialog& dialog) {
      Fill(dialog, "DESCRIPTIO", "Call back");
      Click(dialog, "REMINDFLG");
      ExpectMessage(refusal, Answer::Ok, shown);
      Click(dialog, "NavigatorPost");
      // A shortened lead time is confirmed by the next OK; an entry that has begun keeps refusing.
      if (!reminder) {
        ExpectMessage(refusal);
        Click(dialog, "NavigatorPost");
        Click(dialog, "REMINDFLG");
      }
      Click(dialog, "NavigatorPost");
    });
    DoubleClick(Day(), Slot(row));
    const Record entry = Entry(++id);
    EXPECT_EQ(entry["T_REMINDFL"].AsBoolean(), reminder) << row;
    EXPECT_NEAR(entry["T_REM_TIME"].AsFloat(), lead, 1e-6) << row;
  }
  EXPECT_TRUE(IsDueAt(Entry(1), March(10), 14 * 60));
}

TEST_F(EntryDialogsTest, TheBlankGroupExistsOnlyWhileTheEditorIsOpen) {
  OpenSchedule();
  EditGroups([&](QDialog& dialog) {
    const std::vector<Record> groups = RowsOf(TaskGroupTable(admin));
    // Stops the callback before groups[0] is read from an empty list. It leaves only this lambda,
    // not the test.
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0]["PG_ID"], Datum(0));
    EXPECT_EQ(groups[0]["S_USER_ID"], Datum(1));
    EXPECT_EQ(TextOf(dialog, "PG_NAME"), "");
    Click(dialog, "PG_NAME");
    // Typing alone must not change the blank row; it is a placeholder with id 0, and is gone once
    // the editor closes.
    Type("typed without insert");
    EXPECT_EQ(TextOf(dialog, "PG_NAME"), "");
  });
  EXPECT_TRUE(RowsOf(TaskGroupTable(admin)).empty());

  const RecordId group =
      AddRecord(admin, TaskGroupTable(admin), "PG_ID", {{"S_USER_ID", 1}, {"PG_NAME", "SALES"}});
  const RecordId entry = AddEntry(admin, "Offer", {{"T_TASKGRID", group}, {"T_TASKGRNM", "SALES"}});
  AddRecord(admin, TaskGroupTable(admin), "PG_ID", {{"S_USER_ID", 1}, {"PG_NAME", "EXPORT"}});
  EditGroups([&](QDialog& dialog) {
    // With real groups present no blank row is added. EXPORT is shown first although it was added
    // last.
    EXPECT_EQ(RowsOf(TaskGroupTable(admin)).size(), 2);
    EXPECT_EQ(TextOf(dialog, "PG_NAME"), "EXPORT");
    // Lower-case "sa" is enough to find SALES, and the combo empties itself after the jump.
    Fill(dialog, "GroupLookupCombo", "sa\n");
    EXPECT_EQ(TextOf(dialog, "PG_NAME"), "SALES");
    EXPECT_EQ(TextOf(dialog, "GroupLookupCombo"), "");
    ExpectMessage(Msg::ConfirmDeleteRecord);
    Click(dialog, "NavigatorDelete");
  });
  // Deleting a group clears its name in the entries but leaves the old id in T_TASKGRID.
  EXPECT_TRUE(Entry(entry)["T_TASKGRNM"].IsNull());
  EXPECT_EQ(Entry(entry)["T_TASKGRID"], Datum(group));
}

TEST_F(EntryDialogsTest, FindOffersTheLastTextAndCancelKeepsIt) {
  AddAppointment(admin, "Bank", March(10), "1000", "0015");
  AddAppointment(admin, "Bank again", March(12), "1100", "0015");
  OpenSchedule();
  ExpectDialog("FindForm", [](QDialog& dialog) { Fill(dialog, "FindEdit", "bank\n"); });
  Choose(*form, "Find");
  ExpectDialog("FindForm", [](QDialog& dialog) {
    EXPECT_EQ(TextOf(dialog, "FindEdit"), "bank");
    Fill(dialog, "FindEdit", "nowhere");
    // Cancels the dialog, so "nowhere" must not replace "bank" as the text that FindNext looks
    // for.
    Click(dialog, "BitBtn2");
  });
  Choose(*form, "Find");
  Choose(*form, "FindNext");
  // Entry 1 was found by the first search; the next match is two days later.
  EXPECT_EQ(Day().Plan()[Day().currentRow()].entry["T_ID"], Datum(2));
  ExpectMessage(Msg::NoFurtherMatch);
  Choose(*form, "FindNext");
}

}  // namespace
}  // namespace vantorel::test
