/*
 * Loads the entries of a report from its description and looks after the text lists that belong to
 * their filters. AssignFromFile drops the old report, sets the macros for the new source, and
 * gives each entry a clean start through ProcessFileString. ListPath decides which file is an
 * entry's own, and reading, writing and removing all go through it. The list of a choice is made
 * on loading, that of a lookup only when ReadList first needs it.
 */
#include "output/reports/report_definition.h"

#include "dataset/text.h"
#include "output/text_lines.h"

namespace vantorel {
namespace {

// The description of a source and its tables, in the order in which the macros '@', '%' and '*'
// name them. Tables that a source does not give stay empty paths.
struct Family {
  const char* description;
  Path first, second, third;
};

Family FamilyOf(ReportSource source, const DatabaseFileSet& files) {
  const Path& companies = files.CompaniesFileName;
  const Path& people = files.PeopleFileName;
  switch (source) {
    case ReportSource::PeopleAndCompanies:
      return {"cpdesc.rpt", companies, people};
    case ReportSource::Companies:
      return {"codesc.rpt", companies};
    case ReportSource::People:
      return {"pedesc.rpt", people, companies};
    case ReportSource::Contacts:
      return {"cndesc.rpt", files.ContactsFileName, companies, people};
    case ReportSource::Courier:
      return {"crdesc.rpt", files.CourrierFileName, companies, people};
    default:
      return {"ptdesc.rpt", "ptm.dbf", companies, people};
  }
}

}  // namespace

bool MayReportOn(const AppContext& context, ReportSource source) {
  using enum Application;
  const auto may = [&](Application application) {
    return context.MainWindow->MayOpen(application);
  };
  switch (source) {
    case ReportSource::PeopleAndCompanies:
      return may(People) && may(Companies);
    case ReportSource::Companies:
      return may(Companies);
    case ReportSource::People:
      return may(People);
    case ReportSource::Contacts:
      return may(Contacts);
    case ReportSource::Courier:
      return may(Courrier);
    default:
      return may(PTM);
  }
}

void ReportDefinition::AssignFromFile(ReportSource source) {
  Clear();
  source_ = source;
  const Family family = FamilyOf(source, context_.Database());
  // The same macro means another table for each source: '@' is the people's file for People, but
  // the companies' file for Companies. Joining "" to the common folder ends it with a separator,
  // so a file name can follow the macro directly.
  macros_ = {{'@', FromPath(family.first.filename())},
             {'%', FromPath(family.second.filename())},
             {'*', FromPath(family.third.filename())},
             {'^', FromPath(context_.Folders.CommonDataDir / "")},
             {'&', FromPath(context_.Resource("").path)}};
  std::vector<ReportFieldEntry> entries = ReadDescription(
      context_.Folders.ReportsDir / family.description, context_.CurrentLanguageCode());
  for (ReportFieldEntry& entry : entries) ProcessFileString(entry);
  // Taken over last, so that an error while reading or processing leaves the report empty and not
  // half loaded.
  entries_ = std::move(entries);
}

void ReportDefinition::Clear() {
  for (const ReportFieldEntry& entry : entries_) {
    // A list that is left behind does no harm.
    std::error_code ignored;
    // The paths come from the entries, so the files go before the entries do. The destructor also
    // comes through here, hence the form of remove that reports errors by code and does not throw.
    if (const std::optional<Path> list = ListPath(entry)) std::filesystem::remove(*list, ignored);
  }
  entries_.clear();
  Chosen.clear();
}

void ReportDefinition::ProcessFileString(ReportFieldEntry& entry) const {
  // The order of ReportFilter matters here: kinds before LookupValues have no list.
  if (entry.FilterKind < ReportFilter::LookupValues || entry.ListFile == kNoLine ||
      !IsPlainFileName(entry.ListFile.toStdString())) {
    return;
  }
  const Path source = context_.Folders.ReportsDir / ToPath(entry.ListFile);
  if (entry.FilterKind == ReportFilter::LookupValues || !Exists(source)) {
    if (const std::optional<Path> list = ListPath(entry)) RemoveFile(*list);  // since a crash
    return;
  }
  QStringList items = {""};
  for (const QString& line : ReadLines(source)) {
    if (const auto item = LanguageCodedText(line, context_.CurrentLanguageCode())) items << *item;
  }
  // The new name must be set before WriteList, since ListPath knows no file for a choice whose
  // name does not end in txt, and nothing would be written. A three-letter extension is taken for
  // granted: status.lst becomes status.txt.
  entry.ListFile.chop(3);
  entry.ListFile += "txt";
  WriteList(entry, items);
}

int ReportDefinition::GetLoadIndex(const QString& select_expr) const {
  auto found = std::ranges::find(entries_, select_expr, &ReportFieldEntry::SelectExpr);
  // An exact match wins over an earlier entry that merely contains the text. Empty text is kept
  // out of this second search, because every string contains it.
  if (found == entries_.end() && !select_expr.isEmpty()) {
    found = std::ranges::find_if(entries_, [&](const ReportFieldEntry& entry) {
      return entry.LoadKey().contains(select_expr);
    });
  }
  return found == entries_.end() ? -1 : found->SlotNumber;
}

std::vector<ReportFieldEntry> ReportDefinition::ChosenEntries() const {
  std::vector<ReportFieldEntry> chosen;
  chosen.reserve(Chosen.size());
  // These are copies, so they stay valid when the report is loaded anew. A slot number without an
  // entry throws.
  for (const int slot : Chosen) chosen.push_back(entries_.at(slot));
  return chosen;
}

// Follows the quotes of the text alone, never those inside a macro's value. A value that holds the
// open quote gets it doubled: it's becomes it''s between single quotes, and stays as it is between
// double quotes or outside any.
QString ReportDefinition::ExpandStr(const QString& text) const {
  QString expanded;
  QChar open_quote;
  for (const QChar character : text) {
    if (open_quote.isNull() ? character == '"' || character == '\'' : character == open_quote) {
      open_quote = open_quote.isNull() ? character : QChar();
    }
    const auto macro = macros_.find(character);
    expanded += macro == macros_.end()
                    ? QString(character)
                    : QString(macro->second).replace(open_quote, QString(2, open_quote));
  }
  return expanded;
}

TableRef ReportDefinition::LookupTableOf(const ReportFieldEntry& entry) const {
  const Path table = ToPath(ExpandStr(entry.LookupTable));
  const QString alias = entry.LookupAlias.toUpper();
  if (alias == "RESOURCE") return context_.Resource(table);
  return alias == "COMMON" ? context_.Common(table) : context_.Main(table);
}

// Gives nothing for an entry that has no list of its own, which callers treat as nothing to read,
// write or remove. Only a plain file name is joined to the SAVE folder.
std::optional<Path> ReportDefinition::ListPath(const ReportFieldEntry& entry) const {
  if (entry.FilterKind < ReportFilter::LookupValues || entry.ListFile == kNoLine ||
      !IsPlainFileName(entry.ListFile.toStdString())) {
    return {};
  }
  // A choice has a list of ours once it is made from the installation's. Until then its name is
  // the installation's, which may well be that of a report that the user has saved.
  if (entry.FilterKind > ReportFilter::LookupValues &&
      !entry.ListFile.endsWith("txt", Qt::CaseInsensitive)) {
    return {};
  }
  return Resolve(context_.User.PrivateDir / "SAVE" / ToPath(entry.ListFile));
}

QStringList ReportDefinition::ReadList(const ReportFieldEntry& entry) const {
  const std::optional<Path> list = ListPath(entry);
  if (!list) return {};
  // The names are looked up once and then read from the file, until it is written again or
  // removed.
  if (entry.FilterKind == ReportFilter::LookupValues && !entry.ValueList.empty() && !Exists(*list))
    CreateLookupFile(entry);
  return Exists(*list) ? ReadLines(*list) : QStringList();
}

void ReportDefinition::WriteList(const ReportFieldEntry& entry, const QStringList& lines) const {
  if (const std::optional<Path> list = ListPath(entry)) WriteLines(*list, lines);
}

void ReportDefinition::CreateLookupFile(const ReportFieldEntry& entry) const {
  const Table lookup(LookupTableOf(entry));
  QStringList names;
  for (const int key : entry.ValueList) {
    // Keys without a row are skipped and equal names are merged, so the lines do not match
    // ValueList by position. Of keys 3, 7 and 9, where 7 has no row and the others share a name,
    // one line remains.
    if (const std::optional<QString> name = LookupText(lookup, entry, key)) names << *name;
  }
  names.removeDuplicates();
  WriteList(entry, names);
}

std::optional<QString> LookupText(const Table& lookup, const ReportFieldEntry& entry, int key) {
  const Record row = lookup.Lookup(ToStored(entry.KeyField), {key});
  // No row gives no value, which differs from a row whose name is empty.
  if (!row) return {};
  return row[ToStored(entry.DisplayField)].AsString();
}

}  // namespace vantorel
