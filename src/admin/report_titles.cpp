#include "admin/report_titles.h"

#include <QRegularExpression>

#include "admin/text_corrections.h"
#include "base/name_lock.h"
#include "core/text_file.h"

namespace vantorel {
namespace {

constexpr struct Description {
  const char* form;
  const char* file;
  const char* alias;
  bool joint;  // its fields are in cpdesc.rpt too
} kDescriptions[] = {{"PeopleForm", "pedesc.rpt", "people", true},
                     {"CompaniesForm", "codesc.rpt", "company", true},
                     {"ContactsForm", "cndesc.rpt", "contacts", false},
                     {"CourrierForm", "crdesc.rpt", "courrier", false}};

// Lines of an entry, counted from that of its title.
constexpr int kPositionLine = 1;
constexpr int kColumnLine = 2;
constexpr int kFilterLine = 5;

QString EntryKey(const Description& description, const QString& field) {
  const std::map<QString, QString> shown_by_name = {{"C_ID", "company.C_NAME"},
                                                    {"NSUBJ_ID", "subject.NSUBJ_NM"},
                                                    {"NMED_ID", "medium.NMED_NM"},
                                                    {"RTASK_ID", "subject.RTASK_NM"}};
  if (!description.joint && shown_by_name.contains(field)) return shown_by_name.at(field);
  return description.alias + ('.' + field);
}

// The index of the entry's title line, or -1. An entry is that of the field in its column; one that
// shows a name in place of an id is that of the id which its filter tests.
qsizetype SearchReportFile(const QStringList& lines, const QString& key) {
  const QRegularExpression whole_key("\\b" + QRegularExpression::escape(key) + "\\b");
  for (const int line : {kColumnLine, kFilterLine}) {
    for (qsizetype title = 0; title + line < lines.size(); ++title) {
      if (lines[title].startsWith('!') && lines[title + line].contains(whole_key)) return title;
    }
  }
  return -1;
}

std::optional<ReportTitle> FindTitle(AppContext& context, const char* file, const QString& key) {
  const Path path = context.Folders.ReportsDir / file;
  if (!Exists(path)) return {};
  const QStringList lines = ReadLines(path);
  const qsizetype title = SearchReportFile(lines, key);
  if (title < 0) return {};
  return ReportTitle{path, key,
                     LanguageCodedText(lines[title], context.CurrentLanguageCode()).value_or("")};
}

}  // namespace

std::optional<ReportTitle> MainReportTitle(AppContext& context, const QString& form,
                                           const QString& field) {
  for (const Description& each : kDescriptions) {
    if (form == each.form) return FindTitle(context, each.file, EntryKey(each, field));
  }
  return {};
}

std::optional<ReportTitle> JointReportTitle(AppContext& context, const QString& form,
                                            const QString& field) {
  for (const Description& each : kDescriptions) {
    if (form == each.form && each.joint)
      return FindTitle(context, "cpdesc.rpt", EntryKey(each, field));
  }
  return {};
}

void UpdateString(AppContext& context, const ReportTitle& title, const QString& text) {
  const std::string name = title.file.filename().string();
  NameLock lock(Resolve(title.file));
  if (!lock.Take(LockKind::Exclusive, std::chrono::seconds(5)))
    throw Error(name + " is in use by another user.", Fault::InUse);
  QStringList lines = ReadLines(title.file);
  const qsizetype at = SearchReportFile(lines, title.key);
  if (at < 0) ThrowDamaged(title.file, "it has lost the entry " + title.key.toStdString());
  lines[at] = WithLanguageCodedText(lines[at], context.CurrentLanguageCode(), text);
  WriteLines(title.file, lines);
  TextCorrections(context).MarkReportEntry(name.c_str(), lines[at + kPositionLine]);
}

}  // namespace vantorel
