#pragma once

#include <QListWidget>

#include "controls/calendar.h"
#include "controls/form.h"
#include "controls/lookup_combo.h"
#include "controls/radio_group.h"
#include "schedule/busy_times.h"
#include "schedule/slot_table.h"

namespace vantorel {

struct PickedSlot {
  QDate FreeBusyDate;
  int FreeBusyInterval = 0;  // the index of the interval that the grid showed
  int FreeBusyRow = 0;       // the slot, counted from 1; 0 is the day without a time
  QTime time;                // null for the day without a time
  int free_minutes = 0;      // up to the next busy slot
};

// Shows when some users are busy, and lets the user pick a slot by a double-click or with Enter.
class TFreeBusyForm : public TDialog {
 public:
  enum class Picks {
    AnySlot,        // for the schedule window
    FreeSlotOrDay,  // for a contact's follow-up; a row of day numbers offers the day alone
  };

  // `first_user` is in the list from the start.
  TFreeBusyForm(QWidget* parent, AppContext& context, Picks picks, QDate start_date,
                RecordId first_user);

  // Runs while the dialog is still open; it closes afterwards, unless this throws.
  std::function<void(const PickedSlot&)> OnPicked;
  // When ShowModal() has returned true.
  const PickedSlot& Picked() const { return picked_; }

 protected:
  void FormShow() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void SwitchChoices();
  void AddChoice();
  // Unless `by_rights` is false, only a user who lets the current one see his schedule.
  void AddUser(const Record& user, bool by_rights = true);
  std::vector<RecordId> ListedUsers() const;

  void BuildGrid();
  void CheckBusyTimes();
  void DrawCell(QPainter& painter, const QRect& cell, int row, int day) const;
  void Highlight(const std::vector<RecordId>& users);
  void HighlightCurrentCell();
  void PickCurrentCell();
  int SlotOf(int row) const { return picks_ == Picks::FreeSlotOrDay ? row - 1 : row; }

  Picks picks_;
  QDate FreeBusyStartDate;
  RecordId FreeBusyUserID;
  Table& PTMTable;
  Table& UserTable;
  Table& GroupTable;
  BusyTimes busy_;
  PickedSlot picked_;

  SlotTable* WorkGrid = new SlotTable("WorkGrid");
  QListWidget* UserList = Untranslated(new QListWidget);
  TKVCalendarPanel* CalendarPanel;
  QComboBox* IntervalCombo = nullptr;
  TRadioGroup* SelectFrom = nullptr;
  TKVDBLookupCombo* SelectCombo = nullptr;
};

}  // namespace vantorel
