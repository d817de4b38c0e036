/*
 * Edits the current user's modem settings in that user's row of the user table. Some controls are
 * bound to the row, while the port and redial settings are each packed into one text with commas.
 * FormShow splits those texts over the controls and OkClick joins them again, both relying on the
 * order in which BuildControls created the controls.
 */
#include "comms/dialer/user_prefs_form.h"

#include <QRegularExpressionValidator>

#include "comms/dialer/dial_settings.h"
#include "controls/lookup_combo.h"

namespace vantorel {

TUserPrefsForm::TUserPrefsForm(QWidget* parent, AppContext& context)
    : TDialog(parent, context, "UserPrefsForm", "User Preferences") {
  BuildControls();
  ToneGroup->SetFrameless();
  ToneGroup->SetItemIndex(0);
  // The handlers come after the preset choice, so presetting Tone cannot overwrite the stored
  // prefix. For the same reason the edit uses textEdited, which Qt emits for the user's typing but
  // not for setText.
  ToneGroup->OnClick = [this] { WriteDialPrefix(); };
  On(DialOutEdit, &QLineEdit::textEdited, [this] { WriteDialPrefix(); });
}

void TUserPrefsForm::BuildControls() {
  TKVDBLookupCombo* modem =
      LookupCombo(SetupTable, "MO_ID", {&ModemTable, "MO_ID", "MO_NAME", "MO_NAMEID"});
  modem->setObjectName("ModemLookupCombo");
  // PortCombo also appends to port_choices_. A braced list is evaluated from left to right, so the
  // rows' order here is the order of the pieces in S_MO_PORT; moving a row would change the
  // meaning of stored texts.
  const Fields port{
      {Label("PortLabel", "Port"),
       Untranslated(PortCombo("PortCombo", {"Com1", "Com2", "Com3", "Com4"}))},
      {Label("SpeedLabel", "Speed"),
       PortCombo("SpeedCombo", {"300", "1200", "2400", "4800", "9600", "19200", "38400"})},
      {Label("ParityLabel", "Parity"), PortCombo("ParityCombo", kParityNames)},
      {Label("DataBitsLabel", "Data Bits"), PortCombo("DataBitsCombo", {"7", "8"})},
      {Label("StopBitsLabel", "Stop Bits"), PortCombo("StopBitsCombo", {"1", "1.5", "2"})}};
  // The same holds for S_MO_RDIAL: "2,45,10,5" means 2 rings, dial time 45, pause 10 and 5
  // attempts.
  const Fields redial{{Label("RingsLabel", "Rings To Answer"), RedialEdit("RingsEdit", 2)},
                      {Label("DialTimeLabel", "Dial Time"), RedialEdit("DialTimeEdit", 3)},
                      {Label("PauseLabel", "Redial Pause"), RedialEdit("PauseEdit", 2)},
                      {Label("AttemptsLabel", "Redial Attempts"), RedialEdit("AttemptsEdit", 2)}};
  const Fields dialling{{ToneGroup},
                        {Label("DialOutLabel", "Dial Out"), Narrow(DialOutEdit, 5)},
                        {Label("PrefixLabel", "Dial Prefix"), UpperEdit(SetupTable, "S_MO_DIALP")}};
  TDBRadioGroup* treatment = Bound(
      new TDBRadioGroup("TreatmentGroup", {}, {"Ignore", "Add", "Remove"}, {"I", "A", "R"}, 3),
      SetupTable, "S_MO_DCODE");
  treatment->SetFrameless();
  const Fields area{
      {treatment},
      {Label("InternationalLabel", "International Prefix"), Edit(SetupTable, "S_MO_ICODE")},
      {Label("AreaCodeLabel", "Area Code"), Edit(SetupTable, "S_MO_ACODE")}};

  SetContent(Column{Fields{{Label("ModemLabel", "Modem"), modem}},
                    Row{Grow(Group("PortGroup", "Serial Port", port)),
                        Grow(Group("RedialGroup", "Redial", Column{redial, Stretch()}))},
                    Row{Grow(Group("DiallingGroup", "Dialling", dialling)),
                        Grow(Group("AreaGroup", "Local Area Code", area))},
                    Row{Stretch(), DefaultButton("OkBtn", "OK", [this] { OkClick(); }),
                        Button("CancelBtn", "Cancel", [this] { reject(); })}});
  setMinimumWidth(600);
}

QComboBox* TUserPrefsForm::PortCombo(const QString& name, const QStringList& items) {
  return port_choices_.emplace_back(PortChoice{items, Choice(name, items)}).combo;
}

// With their commas, the longest four numbers just fill their field.
TEdit* TUserPrefsForm::RedialEdit(const QString& name, int digits) {
  // Lengths of 2, 3, 2 and 2 digits with three commas make at most 12 characters.
  auto* edit = new TEdit(name, CharCase::ecNormal, digits);
  // The pattern also accepts an empty edit, which OkClick stores as an empty piece so that the
  // others keep their places.
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
  return redial_edits_.emplace_back(Narrow(edit, 5));
}

void TUserPrefsForm::FormShow() {
  if (!SetupTable.FindKey({Context().User.CurrentLogin})) {
    Inform(Msg::OwnUserRowMissing);
    return reject();
  }
  const QStringList redial = SetupTable["S_MO_RDIAL"].AsString().split(',');
  int piece = 0;
  // value() gives an empty text for a missing piece, so a short or empty setting leaves the
  // remaining edits blank.
  for (TEdit* edit : redial_edits_) edit->setText(redial.value(piece++));

  const QStringList port = SetupTable["S_MO_PORT"].AsString().toUpper().split(',');
  piece = 0;
  for (const auto& [items, combo] : port_choices_) {
    // Both sides are compared in capitals, so "COM2" finds "Com2". An unknown piece selects
    // nothing (-1), and OkClick then stores an empty piece for it, since items.value(-1) is empty.
    const QString stored = port.value(piece++);
    const auto found =
        std::ranges::find(items, stored, [](const QString& item) { return item.toUpper(); });
    combo->setCurrentIndex(found == items.end() ? -1 : static_cast<int>(found - items.begin()));
  }
}

// Builds the whole prefix anew, replacing one typed by hand. Tone with "9" gives "ATDT9,", where
// the comma makes the modem pause for the outside line; with an empty dial-out it is just "ATDT".
void TUserPrefsForm::WriteDialPrefix() {
  const QString dial_out = DialOutEdit->text();
  SetupTable.Edit();
  SetupTable["S_MO_DIALP"].Set((ToneGroup->ItemIndex() == 0 ? "ATDT" : "ATDP") +
                               (dial_out.isEmpty() ? QString() : dial_out + ','));
}

void TUserPrefsForm::OkClick() {
  QStringList redial;
  for (const TEdit* edit : redial_edits_) redial << edit->text();
  QStringList port;
  for (const auto& [items, combo] : port_choices_) port << items.value(combo->currentIndex());
  // The port combos and redial edits are not bound to the table, so a change to them alone has not
  // yet started an edit.
  SetupTable.Edit();
  SetupTable["S_MO_RDIAL"].Set(redial.join(','));
  SetupTable["S_MO_PORT"].Set(port.join(','));
  SetupTable.Post();
  accept();
}

}  // namespace vantorel
