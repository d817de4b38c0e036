/*
 * Shows a tick box for each application and keeps one user's settings in step with the boxes. The
 * constructor creates the boxes and enters them in `boxes_`, FormShow fills them from the
 * settings, and CheckBoxClick writes a change straight away. There is nothing to confirm or
 * cancel, so Exit merely closes the dialog.
 */
#include "admin/global_access_form.h"

#include "controls/editors.h"

namespace vantorel {

TGlobalAccessForm::TGlobalAccessForm(QWidget* parent, AppContext& context, RecordId user,
                                     const QString& user_name)
    : TDialog(parent, context, "GlobalAccessForm", "Application Access Rights"),
      AccessIni(context.SettingsOf(user)) {
  using enum Application;
  auto* UserEdit = new TEdit("UserEdit");
  UserEdit->setText(user_name);
  UserEdit->setReadOnly(true);
  UserEdit->setFocusPolicy(Qt::NoFocus);
  const Column boxes{AccessCheckBox(People, "PeopleCheckBox", "People"),
                     AccessCheckBox(Companies, "CompaniesCheckBox", "Companies"),
                     AccessCheckBox(Contacts, "ContactsCheckBox", "Contacts"),
                     AccessCheckBox(Courrier, "CourrierCheckBox", "Courier"),
                     AccessCheckBox(PTM, "PTMCheckBox", "PTM"),
                     AccessCheckBox(Mail, "MailCheckBox", "Mail"),
                     AccessCheckBox(Reports, "ReportsCheckBox", "Reports")};
  SetContent(Column{Fields{{Label("UserLabel", "User"), UserEdit}},
                    Group("RightsGroup", "Access Rights", boxes),
                    Row{Stretch(), DefaultButton("ExitBtn", "Exit", [this] { accept(); })}});
  setMinimumWidth(340);
}

QCheckBox* TGlobalAccessForm::AccessCheckBox(Application application, const QString& name,
                                             const QString& caption) {
  // The assignment yields the new box, which is thus entered in the map and returned for the
  // layout at once. FormShow and CheckBoxClick reach only boxes entered here.
  return boxes_[application] = CheckBox(name, caption, [=, this] { CheckBoxClick(application); });
}

void TGlobalAccessForm::FormShow() {
  // Must precede the reading below, so that the ticks reflect the settings with the defaults in
  // place.
  AccessIni.CreateDefaultUserIni();
  for (const auto& [application, box] : boxes_) box->setChecked(AccessIni.MayOpen(application));
}

void TGlobalAccessForm::CheckBoxClick(Application application) {
  QCheckBox* box = boxes_.at(application);
  if (Guard(this,
            [&] { AccessIni.WriteBool(settings::AccessTo(application), box->isChecked()); })) {
    AccessChanged = true;
  } else {
    // The box has already changed when the click arrives. If the write fails, it is turned back,
    // so a tick that could not be stored disappears again.
    box->setChecked(!box->isChecked());
  }
}

void TGlobalAccessForm::FormClose() {
  // Told once on closing, however many boxes were clicked, and even if a second click has undone
  // the first.
  if (AccessChanged) Inform(Msg::TakesEffectAtNextStart);
}

}  // namespace vantorel
