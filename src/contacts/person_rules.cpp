/*
 * Sets and clears fields of the caller's current record without posting it, which suits calls from
 * table events such as AfterInsert and BeforePost.
 */
#include "contacts/person_rules.h"

namespace vantorel {

void StartPerson(const AppContext& context, Table& person) {
  person["COUNTRY_ID"].Set(context.User.DefaultCountryId);
  for (const char* field : {"C_ID", "CPOS_ID", "POCC_ID", "PMLIST_ID"}) person[field].Set(0);
}

void ForgetOfficeWithoutCompany(Table& person) {
  if (person["C_ID"].AsInteger() != 0) return;
  person["CPOS_ID"].Set(0);
  person["P_PRV_TEL1"].Clear();
  person["P_PRV_FAX1"].Clear();
}

void FinishPerson(AppContext& context, Table& person, IdCounterTable& ids) {
  // Only an insert draws an id; an edited person keeps his own.
  if (person.IsInserting()) person["P_ID"].Set(ids.GetNewID(person));
  WriteChangeStamp(context, person, "P_");
}

}  // namespace vantorel
