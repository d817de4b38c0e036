// The schedule window's day grid and calendar.
#include "controls/drag.h"
#include "dataset/formats.h"
#include "schedule/free_busy_form.h"
#include "schedule/ptm_form.h"
#include "schedule/timed_entry_form.h"
#include "schedule/times.h"

namespace vantorel {

void TPTMmainForm::ConnectDayGrid() {
  CalendarPanel->SetLookupTable(&CalendarTable);
  CalendarPanel->OnChange = [this] { ReDrawCalendar(); };
  ReminderGrid->CanEdit = std::bind_front(&TPTMmainForm::CanEdit, this);
  ReminderGrid->OnTyped = std::bind_front(&TPTMmainForm::AddNewRecord, this);
  ReminderGrid->OnPress = [this] { SlotPressed(); };
  ReminderGrid->OnDblClick = [this] { SlotDoubleClicked(); };

  // Both grids put the entry they drag into dragged_, so the plan can judge by it whether the row
  // under the mouse will do.
  const auto accepts = [this](QWidget& source, QPoint at) {
    return (&source == ReminderGrid || &source == ReminderDBGrid) &&
           ReminderGrid->Plan().Accepts(dragged_, ReminderGrid->rowAt(at.y()));
  };
  const auto drop = [this](QWidget&, QPoint at) {
    const int row = ReminderGrid->rowAt(at.y());
    ReminderGrid->setCurrentCell(row, DayGrid::kText);
    // The slot is copied, because the refresh at the end of DropOnSlot gives the grid a new plan
    // while that method is still running.
    DropOnSlot(DaySlot(ReminderGrid->Plan()[row]));
  };
  AcceptDrops(ReminderGrid->viewport(), {accepts, drop});
}

void TPTMmainForm::UpdateReminderGrid() {
  // Typed text has to be written first, as the redraw reads the day afresh.
  ReminderGrid->WritePendingText();
  ReDrawReminderGrid();
}

void TPTMmainForm::ReDrawReminderGrid() {
  ReminderGrid->Show(editor_.ReadDay(rights_, ViewedUserId, CalendarPanel->SelectedDate(),
                                     IntervalCombo->currentIndex()));
  StatusDurationPanel->setText(FormatMinutes(ReminderGrid->Plan().TotalTime()));
}

void TPTMmainForm::ReDrawCalendar() {
  CalendarPanel->RefreshMarks();
  ReDrawReminderGrid();
}

void TPTMmainForm::ApplyInterval() {
  // The choice goes into the user's settings, where the free/busy dialog finds the interval it
  // opens with.
  Context().User.TimeSlotIndex = IntervalCombo->currentIndex();
  UpdateReminderGrid();
}

bool TPTMmainForm::CanEdit(const DaySlot& slot) const {
  return slot.entry ? rights_.MayChange(slot.entry) : rights_.CanInsert();
}

void TPTMmainForm::AddNewRecord(const DaySlot& slot, const QString& text) {
  const Record entry = editor_.EntryAt(slot);
  // A colleague may have taken the slot since it was drawn.
  const bool unseen = entry["T_ID"] != slot.entry["T_ID"];
  // If the slot was drawn empty and now holds an entry, the ids differ: an empty text then deletes
  // nothing, and a typed one asks before it replaces. If the entry has gone in the meantime, the
  // text becomes a new one.
  if (text.isEmpty()) {
    if (!unseen && Confirm(Msg::ConfirmDeleteEntry, Buttons::OkCancel)) editor_.Delete(entry);
  } else if (!entry) {
    editor_.Add(slot, text);
  } else if (!unseen || Confirm(Msg::ConfirmReplaceEntry, Buttons::OkCancel)) {
    editor_.Describe(entry, text);
  }
  // The refresh also follows a declined question, so that the grid shows what is stored and not
  // what was typed.
  RefreshSchedule();
}

void TPTMmainForm::SlotPressed() {
  if (ReminderGrid->currentColumn() != DayGrid::kText) return;
  const DaySlot& slot = ReminderGrid->Plan()[ReminderGrid->currentRow()];
  const std::optional<int> minutes = MinutesIn(slot.entry["T_DURATODO"]);
  ShowStamp(minutes ? slot.entry : Record());
  if (!minutes) return;
  // This must come after ShowStamp, which clears the panel. An entry at 9:00 that lasts 90 minutes
  // shows 9:00 to 10:30.
  StatusTimePanel->setText(FormatTime(slot.time) + " - " +
                           FormatTime(slot.time.addSecs(60 * *minutes)));
  if (!ReminderDBGrid->IsEditable()) return;
  // The drag handlers read dragged_, so it is set before the drag begins.
  dragged_ = slot.entry;
  BeginDrag(ReminderGrid);
}

void TPTMmainForm::SlotDoubleClicked() {
  SavePendingInput();
  ReDrawReminderGrid();
  // A copy of the plan, so that the row and its entry stay valid whatever happens to the grid
  // while the dialog is open.
  const DayPlan plan = ReminderGrid->Plan();
  const bool on_alarm = ReminderGrid->currentColumn() == DayGrid::kAlarm;
  const int clicked = ReminderGrid->currentRow();
  const int row = on_alarm ? clicked : plan.FirstRowOf(clicked);
  if (!CanEdit(plan[row])) return;
  if (!on_alarm) {
    ReminderGrid->setCurrentCell(row, DayGrid::kText);
    TReminderEditForm(this, Context(), plan[row], plan.FreeTimeFrom(row)).ShowModal();
  } else if (plan[row].entry) {
    editor_.ToggleEntryReminder(plan[row].entry);
  }
  RefreshSchedule();
}

void TPTMmainForm::DropOnSlot(const DaySlot& slot) {
  const Record target = editor_.EntryAt(slot);
  // An entry dropped on a slot that it fills itself is moved, not replaced by itself.
  if (!target || target["T_ID"] == dragged_["T_ID"]) {
    editor_.Move(dragged_, slot);
  } else {
    // Both rights are checked before the question, so the user is not asked about a change that
    // would then be refused.
    rights_.RequireEdit(target);
    rights_.RequireDelete(dragged_);
    if (Confirm(Msg::ConfirmReplaceEntry, Buttons::OkCancel)) editor_.Replace(target, dragged_);
  }
  RefreshSchedule();
}

void TPTMmainForm::PickFreeSlot() {
  SavePendingInput();
  TFreeBusyForm dialog(this, Context(), TFreeBusyForm::Picks::AnySlot,
                       CalendarPanel->SelectedDate(), Context().User.CurrentUserId);
  if (!dialog.ShowModal()) return;
  CalendarPanel->SetDate(dialog.Picked().FreeBusyDate);
  IntervalCombo->setCurrentIndex(dialog.Picked().FreeBusyInterval);
  ApplyInterval();
  // ApplyInterval has redrawn the day with the picked interval, so the row exists by now.
  // FreeBusyRow counts from 1: a value of 3 is grid row 2.
  ReminderGrid->GoToRow(dialog.Picked().FreeBusyRow - 1);
}

}  // namespace vantorel
