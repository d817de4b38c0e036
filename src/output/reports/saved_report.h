#pragma once

#include <QStringList>

#include "output/reports/page_settings.h"
#include "output/reports/report_definition.h"

namespace vantorel {

// A report that the user has put by, as docs/file-formats.md describes it.
struct SavedReportFile {
  // Reads all of the file, so that a damaged one changes nothing.
  static SavedReportFile Read(const Path& file);
  // A failure leaves the old file whole.
  void Write(const Path& file) const;

  // Loads the installed description and chooses these fields of it, as far as it still has them.
  // The file decides titles, sorting, visibility and filter values only: the lines that reach the
  // query or name a file are always the description's.
  void Restore(ReportDefinition& report) const;

  ReportFonts fonts;
  PageSettings page;
  bool landscape = false;
  std::vector<int> column_widths;  // of the shown columns
  ReportSource source = ReportSource::PeopleAndCompanies;
  QStringList columns;
  std::vector<ReportFieldEntry> fields;
  QStringList header, footer;
};

}  // namespace vantorel
