/*
 * Declares the dialogs for assigning and completing chosen jobs. The base class keeps the jobs and
 * the day field and runs the work; a derived dialog lays out its controls with SetFields in its
 * constructor and answers the Update button in UpdateBtnClick, which ends in a call to Dispatch.
 */
#pragma once

#include "contacts/deliveries/dispatch.h"
#include "controls/form.h"
#include "controls/lookup_combo.h"
#include "controls/radio_group.h"

namespace vantorel {

// A dialog that does one thing to the chosen jobs and closes, also when that fails part-way.
class TDispatchDialog : public TDialog {
 protected:
  TDispatchDialog(QWidget* parent, AppContext& context, const QString& name, const QString& caption,
                  DeliveryIdList jobs)
      : TDialog(parent, context, name, caption), jobs_(std::move(jobs)) {}

  virtual void UpdateBtnClick() = 0;
  void SetFields(const Item& fields);
  std::optional<QDate> TypedDate() const;  // throws when it cannot be read
  // Hands the kept job ids to `work` and closes the dialog.
  void Dispatch(const std::function<void(const DeliveryIdList&)>& work);

  TEdit* DayEdit = new TEdit("DayEdit");

 private:
  // The dialog's own list, so a later change of the grid's selection does not reach it.
  DeliveryIdList jobs_;
};

class TAssignDatesForm : public TDispatchDialog {
 public:
  TAssignDatesForm(QWidget* parent, AppContext& context, DeliveryIdList jobs);

 private:
  void UpdateBtnClick() override;

  // Members are initialised in the order of their declaration, so the table must stay above the
  // combo that takes its address.
  Table& CourierTable = AddTable("CourierTable", Context().Users(), "S_COURIER");
  TKVDBLookupCombo* CourierCombo =
      ChoiceCombo("CourierCombo", {&CourierTable, "S_USER_ID", "S_USERNAME", "COU_NAME"});
  QCheckBox* BlankDates = CheckBox("BlankDates", "Blank All Dates");
  QCheckBox* BlankCouriers = CheckBox("BlankCouriers", "Blank All Couriers");
};

class TMarkCompletedForm : public TDispatchDialog {
 public:
  TMarkCompletedForm(QWidget* parent, AppContext& context, DeliveryIdList jobs);

 private:
  void UpdateBtnClick() override;

  // The order matters: item 1 is what UpdateBtnClick reads as replacing dates that are already
  // set.
  TRadioGroup* DatesGroup =
      new TRadioGroup("DatesGroup", "Execution Date", {"Set only blank dates", "Update all dates"});
};

}  // namespace vantorel
