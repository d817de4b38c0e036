#include "controls/documents.h"

#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include "controls/look.h"
#include "dataset/text.h"

namespace vantorel {
namespace {

constexpr int kAnswerMilliseconds = 3000;

// Absolute, so that no program can take it for an option or an address.
QString AsArgument(const Path& path) {
  return QFileInfo(FromPath(Resolve(path))).absoluteFilePath();
}

// Nothing when the desktop cannot be asked.
std::optional<QString> AskDesktop(const QString& question, const QString& subject) {
  QProcess query;
  query.start("xdg-mime", {"query", question, subject});
  if (!query.waitForFinished(kAnswerMilliseconds) || query.exitCode() != 0) return {};
  return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

// The name of the program's desktop entry; empty when there is no such program.
std::optional<QString> AssociatedProgram(const Path& document) {
  const std::optional<QString> type = AskDesktop("filetype", AsArgument(document));
  return type ? AskDesktop("default", type->section(';', 0, 0)) : std::nullopt;
}

}  // namespace

OpenResult OpenDocument(const Path& document) {
  if (!Exists(document)) return OpenResult::NotFound;
  const QString opener = QStandardPaths::findExecutable("xdg-open");
  if (opener.isEmpty() || AssociatedProgram(document) == "") return OpenResult::NoAssociation;
  return OpenDocumentWith(ToPath(opener), document);
}

OpenResult OpenDocumentWith(const Path& viewer, const Path& document) {
  if (!Exists(document)) return OpenResult::NotFound;
  return QProcess::startDetached(AsArgument(viewer), {AsArgument(document)}) ? OpenResult::Opened
                                                                             : OpenResult::Failed;
}

QIcon DocumentIcon(const Path& document) {
  const QIcon plain = Icon("document");
  const QString program = Exists(document) ? AssociatedProgram(document).value_or("") : "";
  if (program.isEmpty()) return plain;
  const QSettings entry(QStandardPaths::locate(QStandardPaths::ApplicationsLocation, program),
                        QSettings::IniFormat);
  return QIcon::fromTheme(entry.value("Desktop Entry/Icon").toString(), plain);
}

}  // namespace vantorel
