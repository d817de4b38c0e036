#include "app/defaults_form.h"

#include <QColorDialog>
#include <QFontDialog>

#include "app/startup_list.h"
#include "app/subsystems.h"
#include "controls/counted.h"
#include "controls/lookup_combo.h"
#include "controls/time_edit.h"
#include "dataset/formats.h"

namespace vantorel {
namespace {

// The groups on the left, one above the other, whose fields line up.
const char* const kStackedGroups = "LeftGroups";

}  // namespace

TDefaultsForm::TDefaultsForm(QWidget* parent, AppContext& context)
    : TOwnRowDialog(parent, context, "DefaultsForm", "Defaults") {
  BuildControls();
  SetupTable.BeforePost = [this] { CheckValues(); };
}

void TDefaultsForm::BuildControls() {
  SetContent(Column{
      Row{Grow(Column{Grow(GeneralGroup()), NewRecordsGroup()}),
          Column{ScheduleGroup(), Grow(StartupGroup())}},
      Row{Button("RightsBtn", "Access Rights", [this] { subsystems::EditGrantedRights(*this); }),
          Stretch(), Button("CloseBtn", "Close", [this] { accept(); })}});
}

Item TDefaultsForm::GeneralGroup() {
  LanguageCombo =
      Choice("LanguageCombo", {"Hard Coded", "Greek", "English"}, [this] { LanguageChange(); });
  return Group(
      "GeneralGroup", "General",
      Column{LinedUp(kStackedGroups,
                     Fields{{Label("LanguageLabel", "Language"), LanguageCombo},
                            {Label("ColorLabel", "Window color"),
                             Row{Button("SetColorBtn", "Set Color", [this] { SetColorClick(); }),
                                 Button("ResetColorBtn", "Reset to Default Color",
                                        [this] { SetFormColor(kTeal); })}},
                            {Label("FontLabel", "Report font"),
                             Row{Grow(Edit(SetupTable, "S_REP_FONT")),
                                 Button("FontBtn", "Choose", [this] { ReportFontClick(); })}},
                            {Label("MailLabel", "Check mail every"), MailTimerRow()}}),
             CheckBox("QuickEditCheck", "Quick Edit", SetupTable, "S_AUTOEDIT"), Stretch()});
}

Item TDefaultsForm::NewRecordsGroup() {
  const auto choice = [this](const char* field, Lookup lookup) {
    TKVDBLookupCombo* combo = LookupCombo(SetupTable, field, std::move(lookup));
    combo->SetShowButton(true);
    return combo;
  };
  return Group(
      "NewRecordsGroup", "New Records",
      LinedUp(
          kStackedGroups,
          Fields{{Label("CountryLabel", "Country"),
                  choice("S_COUNTRY", Lookup::OfList(CountryTable, "COUNTRY"))},
                 {Label("CourierLabel", "Courier"),
                  choice("S_COU_ID", {&CourierTable, "S_USER_ID", "S_USERNAME", "COU_NAME"})}}));
}

Item TDefaultsForm::ScheduleGroup() {
  IntervalCombo = Choice("IntervalCombo", {"  1 Hour", "30 Mins", "15 Mins", "10 Mins", "  5 Mins"},
                         [this] { Change("S_T_TIMEIN", IntervalCombo->currentIndex()); });
  BatchReminders = CheckBox("BatchReminders", "Batch Reminders", [this] { BatchRemindersClick(); });
  return Group("ScheduleGroup", "Schedule",
               Column{Fields{{Label("HoursLabel", "Business hours"),
                              Row{TimeEdit(SetupTable, "S_T_HSTART", T30, "09:00"), Label({}, "-"),
                                  TimeEdit(SetupTable, "S_T_HEND", T30, "17:00"), Stretch()}},
                             {Label("IntervalLabel", "Interval"), IntervalCombo}},
                      BatchReminders});
}

Item TDefaultsForm::StartupGroup() {
  AllApps->setObjectName("AllApps");
  AllApps->addItems({"MAIL", "PEOPLE", "COMPANIES", "CONTACTS", "COURIER", "PTM"});
  StartApps->setObjectName("StartApps");
  for (QListWidget* list : {AllApps, StartApps}) {
    list->setFixedHeight(AllApps->sizeHintForRow(0) * AllApps->count() + 12);
    SetCharacterWidth(list, 22);
  }
  On(AllApps, &QListWidget::itemActivated, [this] { AddStartupApplication(); });
  On(StartApps, &QListWidget::itemActivated, [this] { RemoveStartupApplication(); });
  return Group("StartupGroup", "Start Up",
               Column{Row{Column{Label("AllAppsLabel", "All Applications"), AllApps},
                          Column{Label("StartAppsLabel", "Start Up Applications"), StartApps}},
                      Label("StartupHint", "Double-click to add or remove.")});
}

void TDefaultsForm::ShowOwnRow() {
  ShowValuesInEffect();
  ShowStartupList();
  LanguageCombo->setCurrentIndex(Context().User.LanguageIndex);
  IntervalCombo->setCurrentIndex(Context().User.TimeSlotIndex);
  BatchReminders->setEnabled(Guard(this, [this] {
    BatchReminders->setChecked(Context().Settings().ReadBool(settings::kBatchReminder, false));
  }));
}

// A field left empty is read with a default at login; the dialog shows that value and keeps it, so
// that what the user sees is what stays in effect.
void TDefaultsForm::ShowValuesInEffect() {
  const CurrentUser& user = Context().User;
  const std::pair<std::string_view, Datum> in_effect[] = {
      {"S_M_TIMER", QString::number(user.MailTimerMinutes)},
      {"S_AUTOEDIT", user.AutoEdit},
      {"S_T_HSTART", ToHourMinuteText(user.DayStart)},
      {"S_T_HEND", ToHourMinuteText(user.DayEnd)},
      {"S_REP_FONT", user.ReportFontName}};
  for (const auto& [field, value] : in_effect) {
    if (SetupTable[field].IsNull()) Change(field, value);
  }
}

// An interval that is no number would stop the user's next login, and a working day that ends
// before it starts would leave the schedule a single slot.
void TDefaultsForm::CheckValues() {
  Field& minutes = SetupTable["S_M_TIMER"];
  if (!std::ranges::all_of(minutes.AsString().trimmed(), [](QChar c) { return c.isDigit(); })) {
    SetupTable.FocusControl(minutes);
    Context().Refuse(Msg::BadMailInterval);
  }
  // An empty time is read at login as the default.
  const auto time_in_effect = [this](const char* field, QTime otherwise) {
    const Field& time = SetupTable[field];
    return time.IsNull() ? otherwise : FromHourMinuteText(time.AsString());
  };
  const QTime start = time_in_effect("S_T_HSTART", CurrentUser().DayStart);
  const QTime end = time_in_effect("S_T_HEND", CurrentUser().DayEnd);
  if (start.isValid() && end.isValid() && end <= start) {
    SetupTable.FocusControl(SetupTable["S_T_HEND"]);
    Context().Refuse(Msg::BusinessHoursOutOfOrder);
  }
}

void TDefaultsForm::FormClose() {
  SetupTable.PostIfEditing();
  Context().User.TakePreferences(SetupTable.Current());
  if (AppsChanged) Inform(Msg::TakesEffectAtNextStart);
}

void TDefaultsForm::Change(std::string_view field, const Datum& value) {
  if (!SetupTable.IsEditing()) SetupTable.Edit();
  SetupTable[field].Set(value);
}

Item TDefaultsForm::MailTimerRow() {
  TDBEdit* timer = Edit(SetupTable, "S_M_TIMER");
  QLabel* minutes = Label("MinutesLabel", "minutes");
  FollowNumber(*timer, *minutes, Context().GetLangMessage(Msg::OneMinute));
  return Row{Narrow(timer, 4), minutes, Stretch()};
}

void TDefaultsForm::LanguageChange() {
  const int language = LanguageCombo->currentIndex();
  Change("S_LANG", language);
  Context().User.LanguageIndex = language;
}

void TDefaultsForm::SetColorClick() {
  QColorDialog dialog(ToQColor(Context().User.FormColor), this);
  if (RunModal(dialog)) SetFormColor(ToColorValue(dialog.selectedColor()));
}

void TDefaultsForm::SetFormColor(ColorValue color) {
  Change("S_FRMCOLOR", static_cast<int>(color));
  Context().User.FormColor = color;
  ApplyFormColor();
}

void TDefaultsForm::ReportFontClick() {
  const QString stored = SetupTable["S_REP_FONT"].AsString();
  QFontDialog dialog(QFont(stored.isEmpty() ? Context().User.ReportFontName : stored), this);
  if (RunModal(dialog)) Change("S_REP_FONT", dialog.selectedFont().family());
}

void TDefaultsForm::BatchRemindersClick() {
  const bool wanted = BatchReminders->isChecked();
  BatchReminders->setChecked(!wanted);  // until it is stored
  Context().Settings().WriteBool(settings::kBatchReminder, wanted);
  BatchReminders->setChecked(wanted);
  AppsChanged = true;
}

void TDefaultsForm::AddStartupApplication() {
  std::vector<int> codes = StartupCodes();
  if (std::ranges::count(codes, AllApps->currentRow()) > 0) return;
  codes.push_back(AllApps->currentRow());
  SetStartupList(codes);
}

void TDefaultsForm::RemoveStartupApplication() {
  std::vector<int> codes = StartupCodes();
  if (StartApps->currentRow() >= std::ssize(codes)) return ShowStartupList();
  codes.erase(codes.begin() + StartApps->currentRow());
  SetStartupList(codes);
}

void TDefaultsForm::SetStartupList(const std::vector<int>& codes) {
  Change("S_APPLICAT", FormatStartupList(codes));
  AppsChanged = true;
  ShowStartupList();
}

void TDefaultsForm::ShowStartupList() {
  StartApps->clear();
  for (const int code : StartupCodes()) StartApps->addItem(AllApps->item(code)->text());
}

std::vector<int> TDefaultsForm::StartupCodes() const {
  return ParseStartupList(SetupTable["S_APPLICAT"].AsString());
}

}  // namespace vantorel
