/*
 * Edits the records of modem types: the commands sent to a modem and the replies expected from it.
 * The base class is given the table and its lookup, and this form adds the fields.
 * ReadDialSettings reads the same table, so a saved change counts from the next time a dialer is
 * opened.
 */
#include "comms/dialer/modem_setup_form.h"

namespace vantorel {
namespace {

// By their codes.
const char* const kControlCharacters =
    "NUL SOH STX ETX EOT ENQ ACK BEL BS HT LF VT FF CR S0 SI "
    "DLE DC1 DC2 DC3 DC4 NAK SYN ETB CAN EM SUB ESC FS GS RS US";

}  // namespace

TModemSetupForm::TModemSetupForm(QWidget* parent, AppContext& context)
    : TTableEditor(parent, context,
                   {"ModemSetupForm",
                    "Modem Setup",
                    "ModemTable",
                    "ModemLookupCombo",
                    {context.Common("MODEM.DBF"), "MO_NAME", "MO_ID", "MO_NAME"},
                    context.CommonCounters()}) {
  Table& modem = EditedTable;
  modem["MO_NAME"].Required = true;
  modem["MO_NAME"].SetDisplayLabel("Name");
  // The position of a name in the list is its character code, so the order must not change; CR,
  // for example, is item 13.
  AsciiCombo = Untranslated(
      Choice("AsciiCombo", QString(kControlCharacters).split(' '), [this] { AsciiComboChange(); }));
  // Starts with nothing chosen, as the combo only writes the suffix and does not show the stored
  // one.
  AsciiCombo->setCurrentIndex(-1);

  TDBEdit* name = UpperEdit(modem, "MO_NAME");
  const Fields commands{{Label("InitLabel", "Init String"), Edit(modem, "MO_INIT")},
                        {Label("HangupLabel", "Hangup"), Edit(modem, "MO_HANGUP")},
                        {Label("RingsLabel", "Rings To Answer"), Edit(modem, "MO_AA_RING"),
                         Label("DialTimeLabel", "Dial Time"), Edit(modem, "MO_DL_TIME")},
                        {Label("SuffixLabel", "Command Suffix"), Edit(modem, "MO_DLSUFIX"),
                         Label("AsciiLabel", "Ascii"), AsciiCombo}};
  // MO_DISCONC takes several replies separated by commas; the other three hold one reply each.
  const Fields replies{
      {Label("ConnectLabel", "Connect"), Edit(modem, "MO_CONNECT"), Label("BusyLabel", "Busy"),
       Edit(modem, "MO_BUSY"), Label("ErrorLabel", "Error"), Edit(modem, "MO_ERROR")},
      {Label("DisconnectLabel", "Disconnect"), Edit(modem, "MO_DISCONC")}};
  SetEditor(Column{UnderSelect(Fields{{Label("NameLabel", "Name"), name}}),
                   Group("CommandsGroup", "Commands", LinedUp("ModemGroups", commands)),
                   Group("RepliesGroup", "Replies", LinedUp("ModemGroups", replies)), Stretch()},
            name);
}

void TModemSetupForm::AsciiComboChange() {
  EditedTable.Edit();
  // Choosing CR stores [A13], which replaces the whole suffix.
  EditedTable["MO_DLSUFIX"].Set(QString("[A%1]").arg(AsciiCombo->currentIndex()));
}

}  // namespace vantorel
