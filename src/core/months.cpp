#include "core/months.h"

#include <QLocale>

#include "base/replacement.h"
#include "dataset/text.h"

namespace vantorel {
namespace {

constexpr int kMonths = 12;

QStringList LinesOf(const Path& file) {
  return FromStored(ReadWholeFile(Resolve(file))).remove('\r').split('\n', Qt::SkipEmptyParts);
}

QStringList BuiltInNames() {
  QStringList names;
  for (int month = 1; month <= kMonths; ++month) names << QLocale::c().monthName(month);
  return names;
}

}  // namespace

Path MonthFile(const AppContext& context) {
  return Resolve(context.User.PrivateDir / "SAVE" / "months.txt");
}

void ProcessMonthFile(const AppContext& context) {
  const Path source = context.Folders.ResDir / "months.res";
  if (!Exists(source)) return;
  QString names;
  for (const QString& line : LinesOf(source)) {
    if (const auto name = LanguageCodedText(line, context.CurrentLanguageCode()))
      names += *name + "\r\n";
  }
  CreateFolders(MonthFile(context).parent_path());
  ReplaceFile(MonthFile(context), ToStored(names));
}

QStringList MonthNames(const AppContext& context) {
  try {
    const QStringList names = LinesOf(MonthFile(context));
    return names.size() >= kMonths ? names.first(kMonths) : BuiltInNames();
  } catch (const Error&) {
    return BuiltInNames();
  }
}

}  // namespace vantorel
