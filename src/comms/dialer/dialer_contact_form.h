/*
 * Declares the dialog with its callee, the three lookup tables and the boxes that choose from
 * them. The callee is kept for the whole life of the dialog, since building, showing and saving
 * each read it. The tables come before the combos, whose initializers refer to them.
 */
#pragma once

#include "comms/dialer/call_records.h"
#include "controls/form.h"
#include "controls/lookup_combo.h"

namespace vantorel {

// Records a contact right after a call. It is accepted when the contact has been saved.
class TDialerContactForm : public TDialog {
 public:
  TDialerContactForm(QWidget* parent, AppContext& context, Callee callee);

 private:
  void FormShow() override;
  void OkClick();

  const Callee callee_;
  Table& PeopleTable = AddTable("PeopleTable", Context().People(), "PCOMPID");
  Table& SubjectTable = AddTable("SubjectTable", Context().Resource("NSUBJ.DBF"), "NSUBJ_ID");
  Table& MediumTable = AddTable("MediumTable", Context().Resource("NMED.DBF"), "NMED_ID");

  // Looks people up by id and shows both names with a space between them.
  TKVDBLookupCombo* PersonLookupCombo =
      ChoiceCombo("PersonLookupCombo", {&PeopleTable, "P_ID", "P_L_NAME;P_F_NAME", {}, ' '});
  TKVDBLookupCombo* SubjectLookupCombo =
      ChoiceCombo("SubjectLookupCombo", Lookup::OfList(SubjectTable, "NSUBJ"));
  TKVDBLookupCombo* MediumLookupCombo =
      ChoiceCombo("MediumLookupCombo", Lookup::OfList(MediumTable, "NMED"));
  TMemo* ContactNotes = new TMemo("ContactNotes", 5);
};

}  // namespace vantorel
