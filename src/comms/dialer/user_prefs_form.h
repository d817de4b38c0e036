#pragma once

#include "controls/editors.h"
#include "controls/form.h"
#include "controls/radio_group.h"

namespace vantorel {

// The current user's modem type, port and way of dialling. Nothing is written without OK.
class TUserPrefsForm : public TDialog {
 public:
  TUserPrefsForm(QWidget* parent, AppContext& context);

 private:
  // A piece of the port text. The items are what is stored, whatever the language shows.
  struct PortChoice {
    QStringList items;
    QComboBox* combo;
  };

  void BuildControls();
  QComboBox* PortCombo(const QString& name, const QStringList& items);
  TEdit* RedialEdit(const QString& name, int digits);

  void FormShow() override;
  void WriteDialPrefix();
  void OkClick();

  Table& SetupTable = AddTable("SetupTable", Context().Users(), "S_LOGIN");
  Table& ModemTable = AddTable("ModemTable", Context().Common("MODEM.DBF"), "MO_ID");

  // Each in the order of the pieces of its stored text.
  std::vector<PortChoice> port_choices_;
  std::vector<TEdit*> redial_edits_;
  TRadioGroup* ToneGroup = new TRadioGroup("ToneGroup", {}, {"Tone", "Pulse"}, 2);
  TEdit* DialOutEdit = new TEdit("DialOutEdit", CharCase::ecUpperCase, 2);
};

}  // namespace vantorel
