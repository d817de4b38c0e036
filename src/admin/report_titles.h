#pragma once

#include <QString>
#include <optional>

#include "core/app_context.h"

// The column titles in the report description files, which install/README.md explains.
namespace vantorel {

// A field's entry in a description file.
struct ReportTitle {
  Path file;
  QString key;   // "alias.FIELD"
  QString text;  // in the user's language
};

// The entry in the window's own description file, and that in the one of people with their
// companies. Nothing where the window has no such file, or the file no such entry.
std::optional<ReportTitle> MainReportTitle(AppContext& context, const QString& form,
                                           const QString& field);
std::optional<ReportTitle> JointReportTitle(AppContext& context, const QString& form,
                                            const QString& field);

// Replaces the file in one step. A title that lacks the user's language stays as it is.
void UpdateString(AppContext& context, const ReportTitle& title, const QString& text);

}  // namespace vantorel
