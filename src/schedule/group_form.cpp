/*
 * Edits the groups of one schedule and writes a changed name into the entries that use the group.
 * Saving a renamed group or deleting one first runs CopyNameToEntries, which sets the new name or
 * an empty one in the entries. Group 0 is filtered out of the list and handled through
 * HiddenGroupRow: FormShow adds that row when the schedule has no groups at all, and FormClose
 * deletes it.
 */
#include "schedule/group_form.h"

#include "controls/lookup_combo.h"
#include "controls/navigator.h"

namespace vantorel {

TEditGroupForm::TEditGroupForm(QWidget* parent, AppContext& context, RecordId schedule_user)
    : TDialog(parent, context, "EditGroupForm", "Edit Groups"),
      ScheduleUserId(schedule_user),
      PTMGroupTable(AddTable("PTMGroupTable", TaskGroupTable(context), "PG_NAMEID")),
      PTMGroupLookupTable(AddTable("PTMGroupLookupTable", TaskGroupTable(context), "PG_NAMEID")),
      PTMTable(AddTable("PTMTable", ScheduleTable(context))),
      HiddenGroupRow(TaskGroupTable(context), "USER_ID"),
      SystemTable(context, context.CommonCounters()) {
  for (Table* groups : {&PTMGroupTable, &PTMGroupLookupTable}) {
    groups->AddFilter("PG_ID", Comparison::Greater, 0);
    groups->AddFilter("S_USER_ID", Comparison::Equal, ScheduleUserId);
    groups->ActivateFilters();
    groups->First();
  }
  PTMGroupTable.Source().SetAutoEdit(false);
  PTMGroupTable["PG_NAME"].Required = true;
  PTMGroupTable["PG_NAME"].SetDisplayLabel("Description");
  PTMGroupTable.AfterInsert =
      PTMGroupTable.AfterEdit = [this] { PTMGroupTable.FocusControl(PTMGroupTable["PG_NAME"]); };
  PTMGroupTable.BeforePost = [this] { PTMGroupTableBeforePost(); };
  PTMGroupTable.BeforeDelete = [this] { CopyNameToEntries({}); };
  BuildControls();
}

void TEditGroupForm::BuildControls() {
  QWidget* select = SearchCombo("GroupLookupCombo", PTMGroupLookupTable, "PG_NAME", PTMGroupTable);
  QWidget* name = UpperEdit(PTMGroupTable, "PG_NAME");
  SetContent(Column{
      Fields{{Label("SelectLabel", "Select"), Row{Grow(select), MoveButtons(PTMGroupTable)}},
             {Label("DescriptionLabel", "Description"), name}},
      Stretch(), Row{EditButtons(PTMGroupTable), Stretch(), Button("CloseBtn", "Close", [this] {
                       accept();
                     })}});
  name->setFocus();
}

void TEditGroupForm::FormShow() {
  HiddenGroupRow.SetRangeTo({ScheduleUserId, 0});
  if (!PTMGroupTable.IsEmpty() || !HiddenGroupRow.IsEmpty()) return;
  HiddenGroupRow.Add([this] {
    HiddenGroupRow["S_USER_ID"].Set(ScheduleUserId);
    HiddenGroupRow["PG_ID"].Set(0);
  });
}

void TEditGroupForm::FormClose() {
  PTMGroupTable.CheckBrowseMode();
  // The row may have come or gone since FormShow, so the cursor is refreshed before it is tested.
  HiddenGroupRow.Refresh();
  if (!HiddenGroupRow.IsEmpty()) HiddenGroupRow.Delete();
}

void TEditGroupForm::PTMGroupTableBeforePost() {
  // A new group gets its id just below, so no entry can hold its name yet; the copy is for an
  // existing group.
  if (!PTMGroupTable.IsInserting()) return CopyNameToEntries(PTMGroupTable["PG_NAME"].Value());
  PTMGroupTable["PG_ID"].Set(SystemTable.GetNewID(PTMGroupTable));
  PTMGroupTable["S_USER_ID"].Set(ScheduleUserId);
}

// All of them or none: an entry that a colleague is editing refuses the whole change.
void TEditGroupForm::CopyNameToEntries(const Datum& name) {
  // This runs before the group itself is posted or deleted, so a refusal here leaves the group as
  // it was too.
  engine::Batch batch(Context().Session);
  const Key group{ScheduleUserId, PTMGroupTable["PG_ID"].Value()};
  for (const Record& entry : PTMTable.Select("GROUP_ID", group)) {
    // This form puts no EntryRules on PTMTable, so copying a name neither stamps the entry nor
    // continues a series.
    if (PTMTable.GotoRecord(entry)) PTMTable.Update([&] { PTMTable["T_TASKGRNM"].Set(name); });
  }
  // An update that throws leaves the function before this line, and the batch ends without a
  // commit.
  batch.Commit();
}

}  // namespace vantorel
