/*
 * Appends companies and persons to the user's dial list, one numbered row for each, with their
 * names, phone numbers and IDs.
 */
#include "comms/dialer/dial_info.h"

#include "comms/dialer/number_slots.h"
#include "core/dial_list.h"
#include "core/records.h"

namespace vantorel {

void AddToDialList(AppContext& context, const std::vector<DialInfo>& parties) {
  Table list(DialListFile(context));
  NumberNewDialRows(list);
  for (const DialInfo& party : parties) {
    // A party with neither a company nor a person is skipped; one of the two is enough.
    if (party.DialCompanyID() <= kNoCompany && party.DialPersonID() == 0) continue;
    list.Add([&] {
      for (const char* name : {"P_L_NAME", "P_F_NAME", "C_NAME"}) list[name].Set(party[name]);
      for (const std::string_view number : {kHome1, kHome2, kOffice, kCompany1, kCompany2})
        list[number].Set(party[number]);
      for (const char* id : {"C_ID", "P_ID"}) list[id].Set(party[id]);
    });
  }
}

}  // namespace vantorel
