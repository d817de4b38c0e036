/*
 * Stores a report's settings as a text file with one value to a line and no names, and reads them
 * back. A value is known only by its place, so Write and Read, like the helpers for fonts and
 * fields, must go through the same sequence. Separator lines between the sections let the reader
 * notice a file that is out of step. Read only fills a SavedReportFile; Restore later carries its
 * choices into a report definition.
 */
#include "output/reports/saved_report.h"

#include "output/text_lines.h"

namespace vantorel {
namespace {

const QString kSeparator(24, '=');
constexpr int kLargestFont = 1000;

// The cast lets flags, enumerators and sizes share one form; true is written as 1.
template <typename Integer>
QString Number(Integer value) {
  return QString::number(static_cast<int>(value));
}

// The count goes first so that the reader knows where the lines end. An empty list is the single
// line "0".
QStringList Counted(const QStringList& lines) { return QStringList{Number(lines.size())} + lines; }

QStringList SaveFont(const ReportFont& area) {
  const QFont& font = area.font;
  // The style is one line of four digits for bold, italic, underline and strikeout, so bold with
  // underline is "1010".
  return {font.family(), Number(area.color), Number(font.pointSize()),
          Number(font.bold()) + Number(font.italic()) + Number(font.underline()) +
              Number(font.strikeOut())};
}

ReportFont LoadFont(LineReader& lines) {
  ReportFont area;
  area.font.setFamily(lines.Text());
  area.color = lines.Integer();
  area.font.setPointSize(lines.Integer(1, kLargestFont));
  // Padding to four characters keeps the indexes below in range when the line is shorter; missing
  // digits count as off.
  const QString style = lines.Text().leftJustified(4);
  area.font.setBold(style[0] == '1');
  area.font.setItalic(style[1] == '1');
  area.font.setUnderline(style[2] == '1');
  area.font.setStrikeOut(style[3] == '1');
  return area;
}

QStringList SaveField(const ReportFieldEntry& field) {
  // The values share one line with their number in front, so 4, 7 and 9 are written as "3 4 7 9 ".
  QString values = Number(field.ValueList.size()) + ' ';
  for (const int value : field.ValueList) values += Number(value) + ' ';
  QStringList lines;
  // Saving and loading both walk kQueryLines, which keeps the order of these lines the same in
  // both.
  for (const auto line : kQueryLines) lines << field.*line;
  return lines << Number(field.SlotNumber) << Number(field.FilterKind) << field.Title
               << field.ListFile << Number(field.NotFlag) << Number(field.SortOrder)
               << field.FromValue << field.ToValue << Number(field.Shown) << values << kSeparator;
}

void SkipSeparator(LineReader& lines) {
  if (lines.Text() != kSeparator) lines.Reject();
}

ReportFieldEntry LoadField(LineReader& lines) {
  ReportFieldEntry field;
  for (const auto line : kQueryLines) field.*line = lines.Text();
  field.SlotNumber = lines.Integer();
  field.FilterKind = static_cast<ReportFilter>(lines.Integer());
  field.Title = lines.Text();
  field.ListFile = lines.Text();
  field.NotFlag = lines.Flag();
  field.SortOrder = static_cast<ReportSorting>(lines.Integer(-1, 2));
  field.FromValue = lines.Text();
  field.ToValue = lines.Text();
  field.Shown = lines.Flag();
  const std::vector<int> counted = lines.Integers();
  // The first number must equal the count of those after it: "3 4 7 9" has four numbers, and 4 - 1
  // = 3. A line without numbers is rejected before front() is used.
  if (counted.empty() || counted.front() != std::ssize(counted) - 1) lines.Reject();
  field.ValueList.assign(counted.begin() + 1, counted.end());
  SkipSeparator(lines);
  return field;
}

constexpr bool PageSettings::*kPageFlags[] = {
    &PageSettings::first_page_header, &PageSettings::first_page_footer,
    &PageSettings::rest_pages_header, &PageSettings::rest_pages_footer};

}  // namespace

SavedReportFile SavedReportFile::Read(const Path& file) {
  LineReader lines(file);
  SavedReportFile saved;
  for (ReportFont& area : saved.fonts) area = LoadFont(lines);
  saved.page.in_centimeters = lines.Flag();
  for (QString& margin : saved.page.margins) margin = lines.Text();
  for (const auto flag : kPageFlags) saved.page.*flag = lines.Flag();
  saved.page.spacing = lines.Text();
  saved.landscape = lines.Flag();
  for (int left = lines.Integer(0); left > 0; --left)
    saved.column_widths.push_back(lines.Integer());
  // PTM is the upper limit here, so a source added after it would be rejected until the limit is
  // moved.
  saved.source = static_cast<ReportSource>(lines.Integer(0, static_cast<int>(ReportSource::PTM)));
  SkipSeparator(lines);
  // The number of columns also tells how many field blocks follow, as they have no count of their
  // own.
  saved.columns = lines.CountedLines();
  SkipSeparator(lines);
  while (std::ssize(saved.fields) < saved.columns.size()) saved.fields.push_back(LoadField(lines));
  for (QStringList* text : {&saved.header, &saved.footer}) {
    *text = lines.CountedLines();
    SkipSeparator(lines);
  }
  return saved;
}

void SavedReportFile::Write(const Path& file) const {
  QStringList lines;
  for (const ReportFont& area : fonts) lines << SaveFont(area);
  lines << Number(page.in_centimeters);
  for (const QString& margin : page.margins) lines << margin;
  for (const auto flag : kPageFlags) lines << Number(page.*flag);
  lines << page.spacing << Number(landscape) << Number(column_widths.size());
  for (const int width : column_widths) lines << Number(width);
  lines << Number(source) << kSeparator << Counted(columns) << kSeparator;
  for (const ReportFieldEntry& field : fields) lines << SaveField(field);
  lines << Counted(header) << kSeparator << Counted(footer) << kSeparator;
  WriteLines(file, lines);
}

void SavedReportFile::Restore(ReportDefinition& report) const {
  report.AssignFromFile(source);
  for (const QString& column : columns) {
    // Columns that the report does not know are passed over, and one listed twice is chosen once.
    // The others are appended in the order of the file.
    const int slot = report.GetLoadIndex(column);
    if (slot >= 0 && !report.IsChosen(slot)) report.Chosen.push_back(slot);
  }
  for (const ReportFieldEntry& field : fields) {
    const int slot = report.GetLoadIndex(field.SelectExpr);
    if (slot < 0) continue;
    ReportFieldEntry& entry = report.Entry(slot);
    // Only the user's choices are copied. The entry keeps its own query lines, filter kind and
    // list file, whatever the file holds for them; SelectExpr serves just to find the slot.
    entry.Title = field.Title;
    entry.SortOrder = field.SortOrder;
    entry.Shown = field.Shown;
    entry.NotFlag = field.NotFlag;
    entry.FromValue = field.FromValue;
    entry.ToValue = field.ToValue;
    entry.ValueList = field.ValueList;
  }
}

}  // namespace vantorel
