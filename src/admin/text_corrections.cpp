#include "admin/text_corrections.h"

#include "admin/lookup_lists.h"

namespace vantorel {
namespace {

struct TextRow {
  QString form;
  QString object;
  TextKind kind = TextKind::Caption;
};
using TextRows = std::vector<TextRow>;

TextRow CompanyTitle(const QString& field) {
  return {"CompaniesForm", "CompanyTable" + field, TextKind::Title};
}
TextRow DialerTitle(const QString& field) {
  return {"BDialerForm", "DialerTable" + field, TextKind::Title};
}

TextRows RelatedToCompanyField(const QString& field) {
  const QString quick = "SmallCompanyForm";
  const QString people = "PeopleForm";
  std::map<QString, TextRows> related = {
      {"C_NAME",
       {{quick, "CompanyNameLabel"},
        {people, "CompanyLabel"},
        {"ContactsForm", "CompanyNameLabel"},
        {"CourrierForm", "LabelCompanyName"},
        DialerTitle(field),
        CompanyTitle(field)}},
      {"C_ADDRESS", {{quick, "CompanyAddressLabel"}, CompanyTitle(field)}},
      {"C_ZIP", {{quick, "CompanyTKLabel"}, CompanyTitle(field)}},
      {"C_CITY", {{quick, "CompanyCityLabel"}, CompanyTitle(field)}},
      {"C_E_MAIL", {{quick, "LabelCompanyEMail"}, CompanyTitle(field)}},
      {"C_NOTES", {{quick, "CompanyNotesLabel"}, CompanyTitle(field)}},
      {"C_TEL1", {{quick, "CompanyTel1Label"}, {people, "CompanyTel1Label"}, DialerTitle(field)}},
      {"C_TEL2", {{quick, "CompanyTel2Label"}, {people, "CompanyTel2Label"}, DialerTitle(field)}},
      {"C_FAX1", {{quick, "CompanyFaxLabel"}, {people, "CompanyFaxLabel"}}},
      {"COUNTRY_ID", {{people, "LabelCountry"}}}};
  return related[field];
}

TextRows RelatedToPersonField(const QString& field) {
  if (field == "COUNTRY_ID") return {{"CompaniesForm", "LabelCompanyCountry"}};
  constexpr struct {
    const char* field;
    const char* quick_label;  // on the quick entry form
    bool dialled = false;
    const char* column = nullptr;  // where it is not the field itself
  } kFields[] = {{"P_L_NAME", "LastNameLabel", true},
                 {"P_F_NAME", "FirstNameLabel", true},
                 {"P_PRV_TEL1", "OfficeTelLabel", true},
                 {"P_HOMETEL1", "HomeTel1Label", true},
                 {"P_HOMETEL2", "HomeTel2Label", true},
                 {"P_PRV_FAX1", "OfficeFaxLabel"},
                 {"P_E_MAIL", "LabelPersonEMail"},
                 {"CPOS_ID", "CompanyPositionLabel", false, "P_POSITION"},
                 {"PMLIST_ID", "MailListLabel", false, "P_MLIST"},
                 {"P_COMENTS", "NotesLabel"},
                 {"P_ADDRESS", nullptr},
                 {"P_ZIP", nullptr}};
  TextRows rows;
  for (const auto& each : kFields) {
    if (field != each.field) continue;
    if (each.quick_label != nullptr) rows.push_back({"SmallPeopleForm", each.quick_label});
    if (each.dialled) rows.push_back(DialerTitle(field));
    for (const char* form : {"CompaniesForm", "PeopleForm"})
      rows.push_back({form, "PeopleTable" + (each.column != nullptr ? QString(each.column) : field),
                      TextKind::Title});
  }
  return rows;
}

TextRows RelatedRows(const QString& form, const QString& field) {
  if (form == "CompaniesForm") return RelatedToCompanyField(field);
  if (form == "PeopleForm") return RelatedToPersonField(field);
  if (field != "C_ID") return {};
  TextRows rows = RelatedToCompanyField("C_NAME");
  rows.push_back({"CompaniesForm", "LabelCompanyName"});
  return rows;
}

Key KeyOf(const QString& language_code, const TextRow& row) {
  return {language_code, row.form, row.object, static_cast<int>(row.kind)};
}

TextRow ListNamesRow() { return {"ResourceForm", "FileCombo", TextKind::Items}; }

}  // namespace

TextCorrections::TextCorrections(AppContext& context)
    : context_(context), LangsTable(context.Common("LANGS.DBF"), "ALL") {}

bool TextCorrections::Change(const Key& key, const Handler& change) {
  if (!LangsTable.FindKey(key)) return false;
  LangsTable.Update([&] {
    Fire(change);
    LangsTable["LA_UCHANGE"].Set(true);
  });
  return true;
}

bool TextCorrections::Correct(const QString& form, const QString& object, TextKind kind,
                              const QString& text) {
  return Change(KeyOf(context_.CurrentLanguageCode(), {form, object, kind}),
                [&] { LangsTable["LA_TEXT"].Set(text); });
}

void TextCorrections::CorrectRelatedRows(const QString& form, const QString& field,
                                         const QString& text) {
  for (const TextRow& row : RelatedRows(form, field)) Correct(row.form, row.object, row.kind, text);
}

QStringList TextCorrections::LookupListNames() const {
  const Record row =
      LangsTable.Lookup("ALL", KeyOf(context_.CurrentLanguageCode(), ListNamesRow()));
  QStringList names = SplitList(row["LA_TEXT"].AsString());
  while (names.size() < std::ssize(kLookupLists)) names << QString();
  return names;
}

void TextCorrections::StoreLookupListNames(const QStringList& names) {
  const QString text = names.join('|');
  if (text.size() > LangsTable["LA_TEXT"].Size()) context_.Refuse(Msg::ListNamesTooLong);
  const TextRow row = ListNamesRow();
  Correct(row.form, row.object, row.kind, text);
}

void TextCorrections::MarkReportEntry(const QString& file, const QString& entry_line) {
  Change(KeyOf("99", {file, entry_line, TextKind::Hint}), {});
}

}  // namespace vantorel
