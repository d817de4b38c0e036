#pragma once

#include <QString>
#include <vector>

#include "base/paths.h"

// The report description files, which install/README.md explains line by line.
namespace vantorel {

inline constexpr int kMostReportEntries = 39;
inline constexpr const char* kNoLine = "<NONE>";  // stands for a line that does not apply

enum class ReportFilter { None, TextRange, DateRange, LookupValues, MultipleChoice, YesNo };
enum class ReportSorting { Unset = -1, None, Ascending, Descending };

struct ReportFieldEntry {
  // The description's lines, with their macros unexpanded.
  QString Title;  // in one language
  int SlotNumber = 0;
  QString SelectExpr;
  QString FromItem;
  QString FixedWhere;
  QString FilterTemplate;
  QString LookupAlias;
  QString LookupTable;
  QString LookupIndex;
  QString KeyField;
  QString DisplayField;
  ReportFilter FilterKind = ReportFilter::None;
  QString ListFile;

  // What the user has set.
  bool NotFlag = false;
  ReportSorting SortOrder = ReportSorting::Unset;
  QString FromValue;
  QString ToValue;
  bool Shown = true;
  std::vector<int> ValueList;  // the keys of a lookup, or the index of the one item of a choice

  bool HasFilter() const {
    return !FromValue.isEmpty() || !ToValue.isEmpty() || !ValueList.empty();
  }
  QString LoadKey() const { return (SelectExpr + '@' + QString::number(SlotNumber)).left(25); }
};

// Lines 3 to 11 of an entry, which saved reports repeat in the same order.
inline constexpr QString ReportFieldEntry::*kQueryLines[] = {
    &ReportFieldEntry::SelectExpr,  &ReportFieldEntry::FromItem,
    &ReportFieldEntry::FixedWhere,  &ReportFieldEntry::FilterTemplate,
    &ReportFieldEntry::LookupAlias, &ReportFieldEntry::LookupTable,
    &ReportFieldEntry::LookupIndex, &ReportFieldEntry::KeyField,
    &ReportFieldEntry::DisplayField};

// The first `most` entries. A file that is missing or damaged is an Error that names it.
std::vector<ReportFieldEntry> ReadDescription(const Path& file, const QString& language_code,
                                              int most = kMostReportEntries);

// One language's text of a title line, without the "!" that marks it; empty when there is none.
QString ProcessString(const QString& line, const QString& language_code);

}  // namespace vantorel
