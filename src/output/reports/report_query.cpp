/*
 * Turns a report definition into query text, opens it and dresses the resulting fields.
 * ComposeQuery takes a column, a table item and possibly a sort key from each chosen entry, while
 * WhereLines collects the conditions by filling values into the entries' templates. RunReport then
 * sets titles, visibility and widths on the opened fields. It matches fields to entries by
 * position alone, so the select list must keep the order of ChosenEntries.
 */
#include "output/reports/report_query.h"

#include "base/code_page.h"
#include "core/failure_text.h"
#include "core/records.h"
#include "dataset/formats.h"
#include "dataset/text.h"
#include "output/text_lines.h"

namespace vantorel {
namespace {

using Entries = std::vector<ReportFieldEntry>;

constexpr int kLastCompanyEntry = 18;  // of "PEOPLE & COMPANIES"
const QString kPersonCountry = "pcountry.COUNTRY_NM";

bool AnyOf(const Entries& entries, const QStringList& columns) {
  return std::ranges::any_of(
      entries, [&](const ReportFieldEntry& entry) { return columns.contains(entry.SelectExpr); });
}

// Only a field of the person himself joins the people to their companies.
bool LacksPersonField(const Entries& chosen) {
  return AnyOf(chosen, {kPersonCountry, "mlist.PMLIST_NM", "comppos.CPOS_NM", "occ.POCC_NM"}) &&
         !AnyOf(chosen,
                {"people.P_L_NAME", "people.P_F_NAME", "people.P_TITLE", "people.P_DOB",
                 "people.P_ADDRESS", "people.P_ADDRESS2", "people.P_ZIP", "people.P_CITY",
                 "people.P_HOMETEL1", "people.P_HOMETEL2", "people.P_PRV_TEL1", "people.P_PRV_FAX1",
                 "people.P_E_MAIL", "people.P_COMENTS", "people.P_USER1"});
}

// Puts a text in place of the "#" as one literal, whether or not the line has quotes for it.
QString WithText(const QString& line, QString text) {
  // The quoted forms are tried before the bare "#", which would otherwise get a second pair of
  // quotes. Quotes of the same kind inside the text are doubled: O'Brien in a line with '#'
  // becomes 'O''Brien'.
  for (const QString quote : {"\"", "'"}) {
    const QString quoted = quote + '#' + quote;
    if (line.contains(quoted))
      return ReplaceFirst(line, quoted, quote + text.replace(quote, quote + quote) + quote);
  }
  return ReplaceFirst(line, "#", '"' + text.replace("\"", "\"\"") + '"');
}

QString Joined(const std::vector<int>& numbers) {
  QStringList texts;
  for (const int number : numbers) texts << QString::number(number);
  return texts.join(',');
}

QString FormatDateString(const QString& typed) {
  const QDate date = ParseDate(typed);
  // The month comes first and the separator fills both %1 places. With "/" as separator, 5 March
  // 2024 becomes 3/5/2024.
  return QString("%2%1%3%1%4")
      .arg(engine::sql::kDateSeparator)
      .arg(date.month())
      .arg(date.day())
      .arg(date.toString("yyyy"));
}

// The least text after all that begin with this one; empty when there is none. The code page has
// gaps, such as the one after the Greek capital rho.
QString TextAfter(const QString& text) {
  // The last byte is raised to the next one that the code page defines, so "AB" gives "AC". If no
  // such byte is left, it is dropped and the one before it is raised instead.
  for (std::string stored = ToStored(text); !stored.empty(); stored.pop_back()) {
    while (stored.back() != '\xFF') {
      stored.back() = static_cast<char>(static_cast<unsigned char>(stored.back()) + 1);
      if (cp1253::ToUnicode(stored.back()) != QChar::ReplacementCharacter)
        return FromStored(stored);
    }
  }
  return {};
}

QStringList RangeLines(const ReportFieldEntry& entry) {
  const bool dates = entry.FilterKind == ReportFilter::DateRange;
  const QString& from = entry.FilterTemplate;
  // The template holds the lower bound, and the upper one is made from it in two steps: ">="
  // becomes "<=" and then "<". A template with a plain ">" ends as "<" after the first step.
  const QString below = ReplaceFirst(ReplaceFirst(from, ">", "<"), "<=", "<");
  QStringList lines;
  if (!entry.FromValue.isEmpty())
    lines << WithText(from, dates ? FormatDateString(entry.FromValue) : entry.FromValue);
  // An empty bound gives no line, so a range may be open at either end.
  if (entry.ToValue.isEmpty()) return lines;
  // For texts the bound is moved past everything that begins with the typed text: up to "M"
  // becomes below "N", which keeps "Miller". If nothing can come after it, the upper line is left
  // out.
  const QString end = dates ? FormatDateString(entry.ToValue) : TextAfter(entry.ToValue);
  if (!end.isEmpty()) lines << WithText(below, end);
  return lines;
}

QStringList FilterLines(const ReportFieldEntry& entry) {
  using enum ReportFilter;
  if (entry.FilterKind == TextRange || entry.FilterKind == DateRange) return RangeLines(entry);
  if (entry.FilterKind == None || entry.ValueList.empty()) return {};
  const QString line = ReplaceFirst(entry.FilterTemplate, "$", entry.NotFlag ? "NOT" : "");
  // Lookup values go in together, so 3, 7 and 12 replace the "#" as "3,7,12".
  if (entry.FilterKind == LookupValues) return {ReplaceFirst(line, "#", Joined(entry.ValueList))};
  const int item = entry.ValueList.front();
  // The other kinds use only the first value, and zero or less means no condition. For YesNo, 1
  // stands for "F" and anything higher for "T".
  if (item <= 0) return {};
  const QString truth = item == 1 ? "F" : "T";
  return {ReplaceFirst(line, "#", entry.FilterKind == YesNo ? truth : QString::number(item))};
}

QStringList WhereLines(const ReportDefinition& report, const Entries& chosen) {
  AppContext& context = report.Context();
  QStringList lines;
  // Only contacts have owners to exclude. An empty list adds no line, as "NOT IN ()" would not be
  // valid SQL.
  if (report.Source() == ReportSource::Contacts) {
    const std::vector<RecordId> ContactsDenyList = UsersRefusingContacts(context);
    if (!ContactsDenyList.empty())
      lines << "((Contacts.N_OWNER_ID NOT IN (" + Joined(ContactsDenyList) + "))) AND";
  }
  for (const ReportFieldEntry& entry : chosen) {
    if (entry.FixedWhere == kNoLine) continue;
    lines << ReplaceFirst(entry.FixedWhere, "#", QString::number(context.User.CurrentUserId));
  }
  for (const ReportFieldEntry& entry : chosen) lines << FilterLines(entry);
  // Just the last line loses its ending, which joins it to nothing. Each template therefore has to
  // end in exactly " AND": "A = 1 AND" becomes "A = 1".
  if (!lines.isEmpty()) lines.last().chop(4);  // its " AND"
  return lines;
}

}  // namespace

QString ComposeQuery(const ReportDefinition& report) {
  const Entries chosen = report.ChosenEntries();
  if (chosen.empty()) report.Context().Refuse(Msg::NoReportFieldChosen);
  const bool PeopleAndCompaniesMode = report.Source() == ReportSource::PeopleAndCompanies;
  if (PeopleAndCompaniesMode && LacksPersonField(chosen))
    report.Context().Refuse(Msg::ReportNeedsPersonField);
  const bool filters_companies = std::ranges::any_of(chosen, [](const ReportFieldEntry& entry) {
    return entry.SlotNumber <= kLastCompanyEntry && entry.HasFilter();
  });

  QStringList columns, tables, order;
  for (const ReportFieldEntry& entry : chosen) {
    // An outer join keeps rows that have no counterpart, while a filtered entry gets an inner one.
    // For people and companies, one filter on a company entry makes the joins of all chosen
    // entries inner.
    const bool inner = PeopleAndCompaniesMode ? filters_companies : entry.HasFilter();
    columns << entry.SelectExpr;
    tables << report.ExpandStr(ReplaceFirst(entry.FromItem, "#", inner ? "" : "left outer"));
    // Sort keys follow the order of the chosen entries, so the first sorted one is the main key.
    if (entry.SortOrder == ReportSorting::Ascending) order << entry.SelectExpr + " ASC";
    if (entry.SortOrder == ReportSorting::Descending) order << entry.SelectExpr + " DESC";
  }
  QStringList lines = {"Select", columns.join(",\n"), "From", tables.join(",\n")};
  if (const QStringList where = WhereLines(report, chosen); !where.isEmpty())
    lines << "Where" << where;
  if (!order.isEmpty()) lines << "Order By" << order.join(',');
  return lines.join('\n');
}

void RunReport(const ReportDefinition& report, const std::vector<int>& widths, Query& query) {
  AppContext& context = report.Context();
  query.Close();
  // Composed outside the try block, so its own refusals and date errors reach the caller without
  // being wrapped as a failure to open.
  const QString text = ComposeQuery(report);
  const ControlsHold hold(query);
  try {
    query.Open(context.Session, context.CurrentDataDir(), text);
  } catch (const Error& cause) {
    // This searches the entries that the report offers, not just the chosen ones, so the message
    // does not depend on the user's choice.
    const bool of_people = AnyOf(report.Entries(), {kPersonCountry});
    context.Refuse(of_people ? Msg::PeopleReportFailed : Msg::ReportFailed,
                   QString("\n\n") + FailureText(context, cause));
  }
  // Only shown entries use up a width. With widths 8 and 12 and the second of three entries
  // hidden, the first gets 8 and the third 12.
  auto width = widths.begin();
  for (size_t column = 0; const ReportFieldEntry& entry : report.ChosenEntries()) {
    Field& field = *query.Fields().at(column++);
    field.SetDisplayLabel(entry.Title);
    field.SetVisible(entry.Shown);
    // A column without a saved width keeps the one that its field defines.
    const int saved = entry.Shown && width != widths.end() ? *width++ : -1;
    if (saved != -1) field.SetDisplayWidth(saved);
  }
}

}  // namespace vantorel
