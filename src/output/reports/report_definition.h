#pragma once

#include "core/app_context.h"
#include "output/reports/description.h"

namespace vantorel {

// What a report can be about. Saved reports keep the number.
enum class ReportSource { PeopleAndCompanies, Companies, People, Contacts, Courier, PTM };

// Whether the user may open every application whose rows a report on the source is made of.
bool MayReportOn(const AppContext& context, ReportSource source);

// A report as the user has put it together: the entries of one description with their filters, and
// those of them that he has chosen. While it lives, the entries' lists lie in his SAVE folder.
class ReportDefinition {
 public:
  explicit ReportDefinition(AppContext& context) : context_(context) {}
  ReportDefinition(const ReportDefinition&) = delete;
  ReportDefinition& operator=(const ReportDefinition&) = delete;
  ~ReportDefinition() { Clear(); }

  AppContext& Context() const { return context_; }

  // Starts afresh. After a failure there are no entries.
  void AssignFromFile(ReportSource source);
  ReportSource Source() const { return source_; }
  const std::vector<ReportFieldEntry>& Entries() const { return entries_; }
  ReportFieldEntry& Entry(int slot) { return entries_.at(slot); }
  // The entry that a saved report means by this column; -1 when there is none.
  int GetLoadIndex(const QString& select_expr) const;

  std::vector<int> Chosen;  // slot numbers, in the order of the columns
  bool IsChosen(int slot) const { return std::ranges::count(Chosen, slot) > 0; }
  std::vector<ReportFieldEntry> ChosenEntries() const;

  // Replaces the macros. In a query they stand between quotes, which they must not close.
  QString ExpandStr(const QString& text) const;

  TableRef LookupTableOf(const ReportFieldEntry& entry) const;
  // The items of a choice, or the names of the chosen lookup values; none when there is no list.
  QStringList ReadList(const ReportFieldEntry& entry) const;
  void WriteList(const ReportFieldEntry& entry, const QStringList& lines) const;

 private:
  void Clear();
  void ProcessFileString(ReportFieldEntry& entry) const;
  void CreateLookupFile(const ReportFieldEntry& entry) const;
  std::optional<Path> ListPath(const ReportFieldEntry& entry) const;

  AppContext& context_;
  ReportSource source_ = ReportSource::PeopleAndCompanies;
  std::vector<ReportFieldEntry> entries_;
  std::map<QChar, QString> macros_;
};

// The name of a lookup's row. `lookup` is open on the entry's table.
std::optional<QString> LookupText(const Table& lookup, const ReportFieldEntry& entry, int key);

}  // namespace vantorel
