/*
 * Lets ADMIN open MARIA's schedule under each level of access and checks what he sees, adds,
 * changes and deletes. One parameterised test goes through the day grid, the task grid and the
 * menu in sequence, so later counts and line numbers depend on the rows created at its start. A
 * separate test removes the column that names a row's writer and checks that the guest's view then
 * stays empty.
 */
#include "engine/table_services.h"
#include "schedule/ptm_fixture.h"

namespace vantorel::test {
namespace {

// Only `right` is granted; the flags are the results expected from it.
struct Level {
  ScheduleRight right;
  bool sees, adds, changes;
  bool busy = true;  // whether her appointments show as busy time
};

class RightsTest : public PtmTest, public testing::WithParamInterface<Level> {
 protected:
  // The user is asked to confirm first and refused afterwards, so a forbidden deletion brings two
  // messages.
  void DeleteCurrentTask(bool allowed) {
    ExpectMessage(Msg::ConfirmDeleteRecord);
    if (!allowed) ExpectMessage(Msg::MayNotDeleteEntry);
    Press(Qt::Key_Delete, Qt::ControlModifier);
  }
};

TEST_P(RightsTest, AGuestDoesWhatTheOwnerGrants) {
  const auto [right, sees, adds, changes, busy] = GetParam();
  Grant(maria, admin, right);
  // Row 1: in her schedule but written by ADMIN, whose id is 1. It stays visible to him under
  // every level tested.
  AddEntry(maria, "His", {{"T_OWNER_ID", 1}});
  const RecordId secret = AddEntry(maria, "Secret", {{"T_PRIVE_FL", true}});
  const RecordId task = AddEntry(maria, "Hers");
  const RecordId visit = AddAppointment(maria, "Visit", March(10), "0900", "0030");
  AddAppointment(maria, "Doctor", March(10), "0930", "0030", {{"T_PRIVE_FL", true}});
  OpenSchedule();
  ViewMaria();
  // The empty text in the middle is her private task, which keeps its line but hides its words
  // even from a guest with full rights.
  EXPECT_EQ(ShownTasks(), sees ? "His||Hers" : "His");
  EXPECT_EQ(ShownDay(), sees ? "0:Visit 1:" : busy ? "0: 1:" : "");
  EXPECT_EQ(Find<TKVCalendar>(*form, "Calendar").IsMarked(March(10)), busy);

  TypeIntoSlot(5, "Added\n");
  // Five rows were set up above; row 5 of the day is free.
  EXPECT_EQ(Entries().size(), adds ? 6 : 5);
  TypeIntoSlot(0, "Changed\n");
  EXPECT_EQ(Entry(visit)["T_DESCRIPT"], Datum(changes ? "Changed" : "Visit"));
  // Under None the slot looks empty to him, so there is nothing to drag and no refusal.
  if (!changes && busy) ExpectMessage(Msg::MayNotEditEntry);
  DragAndDrop(Day(), Slot(0), Day(), Slot(3));
  // Three rows of half an hour take 0900 to 1030.
  EXPECT_EQ(Entry(visit)["T_TIMETODO"], Datum(changes ? "1030" : "0900"));
  DoubleClick(Day(), Slot(1));  // opens nothing

  if (changes) ExpectDialog("EditGroupForm", &QDialog::accept);
  if (!changes) ExpectMessage(Msg::RightNotGranted);
  Choose(*form, "TaskGroups");

  Click(Tasks(), Task(0));
  if (!adds) ExpectMessage(Msg::MayNotInsertEntry);
  Press(Qt::Key_Insert);
  // The unsaved new line counts too, until Escape drops it.
  EXPECT_EQ(Tasks().ShownTexts().size(), (sees ? 3 : 1) + (adds ? 1 : 0));
  Press(Qt::Key_Escape);
  EXPECT_EQ(Tasks().ShownTexts().size(), sees ? 3 : 1);

  if (sees) {
    ExpectMessage(Msg::MayNotEditEntry);
    DoubleClick(Tasks(), Task(1));
    ExpectMessage(Msg::MayNotEditEntry);
    Click(*form, "CompletedBitBtn");
    Click(Tasks(), Task(1));
    Press(Qt::Key_F2);
    EXPECT_EQ(TextOf(*form, "CellEdit"), "");
    Press(Qt::Key_Escape);
    DeleteCurrentTask(false);
    EXPECT_FALSE(Entry(secret)["T_DONE_P"].AsBoolean());
    Click(Tasks(), Task(2));
    DeleteCurrentTask(changes);
    EXPECT_EQ(!Entry(task), changes);
  }

  // What he has written himself he may always delete, but bringing it back is adding.
  Click(Tasks(), Task(0));
  DeleteCurrentTask(true);
  ExpectDialog("UndeleteForm", [&, adds = adds](QDialog& dialog) {
    if (!adds) ExpectMessage(Msg::MayNotInsertEntry);
    Click(dialog, "UndeleteBtn");
    Click(dialog, "CloseBtn");
  });
  Choose(*form, "UndeleteRecords");
  // One undelete brings back his own row, also where her task was deleted before it.
  EXPECT_EQ(static_cast<bool>(Entry(1)), adds);
}

INSTANTIATE_TEST_SUITE_P(Levels, RightsTest,
                         testing::Values(Level{ScheduleRight::Full, true, true, true},
                                         Level{ScheduleRight::AppendOnly, false, true, false},
                                         Level{ScheduleRight::ReadOnly, true, false, false},
                                         Level{ScheduleRight::ReadAppend, true, true, false},
                                         Level{ScheduleRight::FreeBusyOnly, false, false, false},
                                         Level{ScheduleRight::None, false, false, false, false}));

// As in a schedule table of an installation that did not record the writer yet.
TEST_F(PtmTest, AGuestSeesNothingWhenHisOwnRowsCannotBePickedOut) {
  const TableRef file = ScheduleTable(admin);
  std::vector<engine::FieldDef> fields;
  {
    // The inner block closes the table before its file is created anew.
    const Table old(file);
    for (const Field* field : old.Fields()) {
      if (field->Name() == "T_OWNER_ID") continue;
      fields.push_back(
          {field->Name(), field->Type(), static_cast<size_t>(field->Size()), field->Decimals()});
    }
  }
  // The tag definitions are an argument, so they are read from the old file before CreateTable
  // replaces it.
  engine::CreateTable(admin.Session, file.path, engine::Schema(fields),
                      engine::ReadTagDefinitions(file.path));
  AddRow(file, {{"T_ID", 1}, {"S_USER_ID", maria.User.CurrentUserId}, {"T_DESCRIPT", "Hers"}});
  Grant(maria, admin, ScheduleRight::AppendOnly);
  OpenSchedule();
  // Append-only access shows a guest his own rows, which cannot be told apart without the owner
  // column; the list must be empty rather than show hers.
  ExpectMessage(Msg::OwnerFilterFailed);
  ViewMaria();
  EXPECT_EQ(ShownTasks(), "");
  EXPECT_EQ(TextOf(*form, "UserCombo"), "MARIA PAPPA");
}

}  // namespace
}  // namespace vantorel::test
