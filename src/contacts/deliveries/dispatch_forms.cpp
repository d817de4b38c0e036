/*
 * Runs the two dialogs that change several jobs at once. Their input is read first, and Dispatch
 * then does the work and closes the dialog, so a day that cannot be read stops the update before
 * any job is touched.
 */
#include "contacts/deliveries/dispatch_forms.h"

#include "controls/date_picker.h"
#include "dataset/formats.h"

namespace vantorel {

void TDispatchDialog::SetFields(const Item& fields) {
  SetContent(
      Column{fields, Stretch(),
             Row{Stretch(), DefaultButton("UpdateBtn", "Update", [this] { UpdateBtnClick(); }),
                 Button("CloseBtn", "Close", [this] { reject(); })}});
}

std::optional<QDate> TDispatchDialog::TypedDate() const {
  if (DayEdit->text().trimmed().isEmpty()) return {};
  return ParseDate(DayEdit->text());
}

// The hourglass lives inside the guarded call, so it is gone before a failure is handled.
// Accepting comes after the guard and is reached in both cases.
void TDispatchDialog::Dispatch(const std::function<void(const DeliveryIdList&)>& work) {
  Guard(this, [&] {
    const Hourglass busy;
    work(jobs_);
  });
  accept();
}

TAssignDatesForm::TAssignDatesForm(QWidget* parent, AppContext& context, DeliveryIdList jobs)
    : TDispatchDialog(parent, context, "AssignDatesForm", "Assign Dates", std::move(jobs)) {
  CourierCombo->ShowKey(context.User.DefaultCourierId);
  SetFields(
      Fields{{Label("DateLabel", "Execution Date"), Row{DateEdit(DayEdit), Stretch()}, BlankDates},
             {Label("CourierLabel", "Courier"), Narrow(CourierCombo, 28), BlankCouriers}});
}

void TAssignDatesForm::UpdateBtnClick() {
  // The tick wins over a typed day, which is then not even read. It gives a null date, where an
  // empty field gives no date at all and leaves the jobs' own.
  const std::optional<QDate> day = BlankDates->isChecked() ? QDate() : TypedDate();
  std::optional<RecordId> courier;
  if (const RecordId picked = CourierCombo->PickedKey().AsInteger(); picked > 0) courier = picked;
  // Zero blanks the courier, also when one is picked; without pick or tick the couriers stay.
  if (BlankCouriers->isChecked()) courier = 0;
  Dispatch([&](const DeliveryIdList& jobs) { AssignDates(Context(), jobs, day, courier); });
}

TMarkCompletedForm::TMarkCompletedForm(QWidget* parent, AppContext& context, DeliveryIdList jobs)
    : TDispatchDialog(parent, context, "MarkCompletedForm", "Mark As Completed", std::move(jobs)) {
  DayEdit->setText(FormatDate(context.Today()));
  DatesGroup->SetItemIndex(0);
  SetFields(
      Column{Fields{{Label("DateLabel", "Completion Date"), Row{DateEdit(DayEdit), Stretch()}}},
             DatesGroup});
  setMinimumWidth(340);
}

void TMarkCompletedForm::UpdateBtnClick() {
  const std::optional<QDate> day = TypedDate();
  // A completion needs a day, so an empty field keeps the dialog open.
  if (!day) return DayEdit->setFocus();
  Dispatch([&](const DeliveryIdList& jobs) {
    MarkDeliveriesCompleted(Context(), jobs, *day, DatesGroup->ItemIndex() == 1);
  });
}

}  // namespace vantorel
