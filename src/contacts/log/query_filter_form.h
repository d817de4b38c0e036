/*
 * Keeps the user's choices in the controls themselves, which live as long as the dialog object,
 * and hands them out together through Values.
 */
#pragma once

#include "contacts/log/contact_view.h"
#include "controls/form.h"
#include "controls/lookup_combo.h"
#include "controls/radio_group.h"

namespace vantorel {

// Holds the values by which the Contacts window narrows its contacts, from one showing to the next.
class TQueryFilterForm : public TDialog {
 public:
  TQueryFilterForm(QWidget* parent, AppContext& context);

  ContactFilter Values() const;

 private:
  // The tables stand before the combos because members are initialized in this order and the
  // combos' lookups refer to them.
  Table& MediumTable = AddTable("MediumTable", Context().Resource("NMED.DBF"), "NMED_ID");
  Table& SubjectTable = AddTable("SubjectTable", Context().Resource("NSUBJ.DBF"), "NSUBJ_ID");
  TKVDBLookupCombo* MediumCombo = ChoiceCombo("MediumCombo", Lookup::OfList(MediumTable, "NMED"));
  TKVDBLookupCombo* SubjectCombo =
      ChoiceCombo("SubjectCombo", Lookup::OfList(SubjectTable, "NSUBJ"));
  // The order of the captions fixes the indexes that the constructor and Values work with, so a
  // moved or added choice has to be matched in both.
  TRadioGroup* TypeGroup = new TRadioGroup("TypeGroup", "Type", {"In", "Out", "All"});
  TRadioGroup* PendingGroup = new TRadioGroup("PendingGroup", "Pending", {"Yes", "No", "All"});
  TEdit* FromEdit = new TEdit("FromEdit");
  TEdit* ToEdit = new TEdit("ToEdit");
};

}  // namespace vantorel
