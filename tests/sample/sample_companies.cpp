/*
 * Builds companies and the people who work there from word lists for two regions. A company's
 * index alone decides its region, so the second pass can work out the same region for its people
 * without reading the company back. The people pass depends on the first id returned by the
 * company pass. Staff, lookup lists and the country table have to be there before either runs.
 */
#include "sample/sample_data.h"

namespace vantorel::sample {
namespace {

struct Region {
  QString country, dial_code;
  QStringList brands, trades, forms, streets, cities, surnames, first_names;
};

const Region kRegions[] = {
    {"UNITED KINGDOM",
     "020 ",
     {"ALDER",   "BEACON",    "CALDER",  "DUNMORE", "ELMWOOD",   "FAIRWAY",   "GRANITE",
      "HARBOUR", "IVYBRIDGE", "KESTREL", "LANTERN", "MERIDIAN",  "NORTHGATE", "O'BRIEN",
      "PENNINE", "QUAYSIDE",  "ROWAN",   "SUMMIT",  "TIDEWATER", "WILLOW"},
     {"FOODS", "PRINTING", "LOGISTICS", "TEXTILES", "OPTICS", "MARINE", "SUPPLIES", "ENGINEERING"},
     {"LTD", "PLC", "& SONS", "GROUP"},
     {"HIGH STREET", "STATION ROAD", "MILL LANE", "CANAL WHARF"},
     {"LONDON", "LEEDS", "BRISTOL", "GLASGOW"},
     {"ADAMS", "BAKER", "CLARKE", "EVANS", "FRASER", "HUGHES", "MURPHY", "PATEL", "TURNER",
      "WRIGHT"},
     {"ALICE", "DAVID", "EMMA", "JAMES", "OLIVER", "PRIYA", "SARAH", "THOMAS"}},
    {"GREECE",
     "210 ",
     {"ΑΙΓΑΙΟΝ", "ΒΟΡΕΑΣ", "ΓΑΛΗΝΗ", "ΔΕΛΦΟΙ", "ΕΡΜΗΣ", "ΖΕΦΥΡΟΣ", "ΗΛΙΟΣ", "ΚΡΟΝΟΣ", "ΟΛΥΜΠΟΣ",
      "ΦΟΙΝΙΞ"},
     {"ΤΡΟΦΙΜΑ", "ΕΚΔΟΤΙΚΗ", "ΜΕΤΑΦΟΡΙΚΗ", "ΝΑΥΤΙΛΙΑΚΗ", "ΤΕΧΝΙΚΗ", "ΕΜΠΟΡΙΚΗ"},
     {"Α.Ε.", "Ε.Π.Ε.", "Ο.Ε."},
     {"ΑΚΑΔΗΜΙΑΣ", "ΕΡΜΟΥ", "ΠΑΤΗΣΙΩΝ", "ΤΣΙΜΙΣΚΗ"},
     {"ΑΘΗΝΑ", "ΠΕΙΡΑΙΑΣ", "ΘΕΣΣΑΛΟΝΙΚΗ", "ΠΑΤΡΑ"},
     {"ΑΛΕΞΙΟΥ", "ΓΕΩΡΓΙΟΥ", "ΔΗΜΗΤΡΙΟΥ", "ΙΩΑΝΝΟΥ", "ΝΙΚΟΛΑΟΥ", "ΟΙΚΟΝΟΜΟΥ", "ΧΡΗΣΤΟΥ"},
     {"ΑΝΝΑ", "ΓΙΩΡΓΟΣ", "ΕΛΕΝΗ", "ΚΩΣΤΑΣ", "ΜΑΡΙΑ", "ΠΕΤΡΟΣ"}}};

// Every third company is Greek: indexes 2, 5 and 8 give region 1, the others region 0.
const Region& RegionOf(int company_index) { return kRegions[company_index % 3 == 2 ? 1 : 0]; }

QString Phone(Dice& dice, const Region& region) { return region.dial_code + dice.Digits(7); }

// The prefix selects the address columns of either table, but COUNTRY_ID has none and is shared by
// name. The region's country must be spelt as in COUNTRY_NM, because the id is looked up by that
// text.
void SetPlace(Table& table, const std::string& prefix, Dice& dice, const Region& region,
              const Table& countries) {
  table[prefix + "ADDRESS"].Set(
      QString("%1 %2").arg(1 + dice.Below(180)).arg(dice.Pick(region.streets)));
  table[prefix + "CITY"].Set(dice.Pick(region.cities));
  // A leading 1 and four digits give a code from 10000 to 19999.
  table[prefix + "ZIP"].Set("1" + dice.Digits(4));
  table["COUNTRY_ID"].Set(
      countries.Lookup("COUNTRY_NM", {region.country})["COUNTRY_ID"].AsInteger());
}

}  // namespace

void FillCompanies(AppContext& user, int count, unsigned seed) {
  Dice dice(seed);
  const Table countries(user.Resource("COUNTRY.DBF"));
  const std::vector<Record> salespersons = Table(user.Users()).Select("SMAN", {});
  Table companies(user.Companies());
  const RecordId first =
      AddRows(user, companies, user.DatabaseCounters(), "C_ID", count, [&](int index) {
        const Region& region = RegionOf(index);
        // A braced list evaluates its elements from left to right, so brand, trade and form are
        // drawn in a fixed order and a seed keeps giving the same name.
        QString name =
            QStringList{dice.Pick(region.brands), dice.Pick(region.trades), dice.Pick(region.forms)}
                .join(' ');
        if (index >= 100) name += " " + QString::number(index);  // the words run out
        companies["C_NAME"].Set(name);
        SetPlace(companies, "C_", dice, region, countries);
        for (const char* phone : {"C_TEL1", "C_TEL2", "C_FAX1"})
          companies[phone].Set(Phone(dice, region));
        companies["C_E_MAIL"].Set(QString("info@firm%1.example").arg(index + 1));
        if (dice.OneIn(2)) companies["C_NOTES"].Set("Deliveries at the rear entrance, before noon");
        // Ids 1 to 3 fit the three entries that FillStaffAndLists adds to each of these lists,
        // provided their ids start at 1.
        for (const char* list : {"CCAT_ID", "CCAT2_ID", "COCC_ID", "PAYTERM_ID", "SHIPBY_ID"})
          companies[list].Set(1 + dice.Below(3));
        // Salespersons take turns, starting with the second when there are several. At least one
        // must exist, as the list's size is the divisor.
        companies["C_SMAN_ID"].Set(salespersons[(index + 1) % salespersons.size()]["S_USER_ID"]);
        WriteChangeStamp(user, companies, "C_");
      });

  Table people(user.People());
  AddRows(user, people, user.DatabaseCounters(), "P_ID", 2 * count, [&](int index) {
    // The first `count` people go one to each company, so none is left empty; the other `count`
    // land at random. With 10 companies, person 3 belongs to company 3 and person 12 to any of the
    // ten.
    const int company = index < count ? index : dice.Below(count);
    const Region& region = RegionOf(company);
    // Works because AddRows numbers its rows consecutively from `first`.
    people["C_ID"].Set(first + company);
    people["P_L_NAME"].Set(dice.Pick(region.surnames));
    people["P_F_NAME"].Set(dice.Pick(region.first_names));
    // Birth dates run from 1 January 1960 to 13999 days later, 30 April 1998.
    people["P_DOB"].Set(QDate(1960, 1, 1).addDays(dice.Below(14000)));
    SetPlace(people, "P_", dice, region, countries);
    for (const char* phone : {"P_PRV_TEL1", "P_PRV_FAX1", "P_HOMETEL1"})
      people[phone].Set(Phone(dice, region));
    // company + 1 matches the firm number in the company's own address.
    people["P_E_MAIL"].Set(QString("desk%1@firm%2.example").arg(index % 9 + 1).arg(company + 1));
    for (const char* list : {"CPOS_ID", "POCC_ID", "PMLIST_ID"})
      people[list].Set(1 + dice.Below(3));
    WriteChangeStamp(user, people, "P_");
  });
}

}  // namespace vantorel::sample
