/*
 * Reads report descriptions, in which a line's place gives its meaning, so the reads must keep the
 * order of the file.
 */
#include "output/reports/description.h"

#include "core/translations.h"
#include "output/text_lines.h"

namespace vantorel {

std::vector<ReportFieldEntry> ReadDescription(const Path& file, const QString& language_code,
                                              int most) {
  LineReader lines(file);
  // The file gives the last slot, not the count: 4 means five entries, 0 to 4, and -1 means none.
  const int last = std::min(lines.Integer(-1), most - 1);
  std::vector<ReportFieldEntry> entries;
  for (int slot = 0; slot <= last; ++slot) {
    ReportFieldEntry& entry = entries.emplace_back();
    entry.Title = ProcessString(lines.Text(), language_code);
    // With the slot as both bounds, the number is tied to the entry's place.
    entry.SlotNumber = lines.Integer(slot, slot);
    for (const auto line : kQueryLines) entry.*line = lines.Text().trimmed();
    entry.FilterKind =
        static_cast<ReportFilter>(lines.Integer(0, static_cast<int>(ReportFilter::YesNo)));
    entry.ListFile = lines.Text().trimmed();
  }
  return entries;
}

QString ProcessString(const QString& line, const QString& language_code) {
  const QString text = LanguageCodedText(line, language_code).value_or(QString());
  return text.startsWith('!') ? text.mid(1) : text;
}

}  // namespace vantorel
