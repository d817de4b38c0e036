/*
 * Builds the call log window and narrows its grid in two ways. ApplyUserRange picks an index and
 * limits the table to one user, while ApplyFilters lays company, person and date filters over that
 * range. FormShow starts with the current user; choosing another runs both, and the OK button runs
 * the filters alone. Reset drops the filters but leaves the chosen user as it is.
 */
#include "comms/dialer/dial_log_form.h"

#include "controls/date_picker.h"
#include "core/records.h"

namespace vantorel {

TDialLogForm::TDialLogForm(QWidget* parent, AppContext& context)
    : TDialog(parent, context, "DialLogForm", "View Dial Log") {
  PhoneLogTable.SetColumns({{"S_USERNAME", "USERNAME ", 21, 1},
                            {"PL_DATE", "DATE ", 10, 2},  // with its four-digit year
                            {"PL_TIME", "TIME ", 7, 3},
                            {"P_L_NAME", "SURNAME ", 18, 4},
                            {"P_F_NAME", "NAME ", 12, 5},
                            {"C_NAME", "COMPANY ", 27, 6},
                            {"PL_TELNO", "TEL", 0, 7}});
  BuildControls();
}

void TDialLogForm::BuildControls() {
  auto* grid = new TKVDBGrid("DialLogGrid", PhoneLogTable);
  grid->ReadOnly = true;
  auto* panel = new TGridPanel(Grow(grid), 300);
  panel->SetLimits(50, 300);
  // The keeper needs the finished grid and panel, so it is made here; FormShow and both menu
  // commands use it without a check.
  layout_.emplace(*this, GridKindPhoneLog, *grid, *panel);
  SetContent(
      Column{Fields{{Label("UserLabel", "User"), UserLookup, Label("CompanyLabel", "Company"),
                     CompanyLookup, Label("PersonLabel", "Person"), PersonLookup},
                    {Label("FromLabel", "From"), DateEdit(FromEdit), Label("ToLabel", "To"),
                     DateEdit(ToEdit), Label(),
                     Row{Stretch(), DefaultButton("FilterBtn", " OK", [this] { ApplyFilters(); }),
                         Button("ResetBtn", "Reset", [this] { ResetClick(); })}}},
             Stretch(), panel, Row{Stretch(), Button("CloseBtn", "Close", [this] { accept(); })}});
  SetPopupMenu({Command("EditGridLayout", "Edit Grid Layout", [this] { layout_->Edit(); }),
                Command("SaveGridSettings", "Save Grid Settings", [this] { layout_->Save(); })});
  resize(1000, 430);
}

void TDialLogForm::FormShow() {
  layout_->Load();
  UserLookup->ShowKey(Context().User.CurrentUserId);
  ApplyUserRange();
}

// User 0 means all users: the log is then ordered by DATETIME, with no range. A range on the user
// id needs the USERDATE index, which must be chosen before the range is set.
void TDialLogForm::ApplyUserRange() {
  const ControlsHold hold(PhoneLogTable);
  const RecordId user = UserLookup->PickedKey().AsInteger();
  PhoneLogTable.SetIndexName(user != 0 ? "USERDATE" : "DATETIME");
  if (user != 0) PhoneLogTable.SetRangeTo({user});
}

void TDialLogForm::ApplyFilters() {
  // An empty value adds no filter. A false result and any error but BadDate both end at the
  // FilterFailed message.
  const auto add = [this](const QString& value, const char* field, Comparison comparison) {
    try {
      if (value.isEmpty() || AddFieldFilter(value, field, comparison, PhoneLogTable)) return;
    } catch (const Error& error) {
      if (error.Kind() == Fault::BadDate) return;
    }
    ShowError(Msg::FilterFailed);
  };
  const ControlsHold hold(PhoneLogTable);
  PhoneLogTable.ClearFilters();
  // The names come from the records that the lookup tables stand on, not from the text in the
  // combos.
  add(CompanyTable["C_NAME"].AsString(), "C_NAME", Comparison::Equal);
  add(PeopleTable["P_L_NAME"].AsString(), "P_L_NAME", Comparison::Equal);
  add(PeopleTable["P_F_NAME"].AsString(), "P_F_NAME", Comparison::Equal);
  add(FromEdit->text().trimmed(), "PL_DATE", Comparison::GreaterOrEqual);
  add(ToEdit->text().trimmed(), "PL_DATE", Comparison::LessOrEqual);
  PhoneLogTable.ActivateFilters();
  PhoneLogTable.First();
}

void TDialLogForm::ResetClick() {
  FromEdit->clear();
  ToEdit->clear();
  CompanyLookup->ShowKey({});
  PersonLookup->ShowKey({});
  PhoneLogTable.ClearFilters();
  PhoneLogTable.First();
}

}  // namespace vantorel
