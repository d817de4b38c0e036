#pragma once

#include "controls/calendar.h"
#include "controls/editors.h"
#include "controls/form.h"

namespace vantorel {

class TBrDateForm : public TDialog {
 public:
  TBrDateForm(QWidget* parent, AppContext& context);

  void SetDate(QDate date) { CalendarPanel->SetDate(date); }
  QDate GetDate() const { return CalendarPanel->SelectedDate(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TKVCalendarPanel* CalendarPanel;
};

// Nothing when the user cancels. `origin` is part of a form; a null `start` means today.
std::optional<QDate> PickDate(QWidget* origin, QDate start);

// Words for layouts: an edit with a button that opens the picker. The button is named after the
// edit, as in "P_DOBButton", and the item's widget holds both.
//
// The picker opens on today, and only while the record is being edited.
Item DateEdit(DataSource& source, std::string field);
// The picker opens on the edit's date. `picked` is called when it has changed the edit's text.
Item DateEdit(TEdit* edit, Handler picked = {});

}  // namespace vantorel
