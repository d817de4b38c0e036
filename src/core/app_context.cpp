/*
 * Ties together one user's folders, open database and message texts. AssignFiles picks the
 * database, on which many table paths depend, and Refuse turns a numbered message into an
 * exception.
 */
#include "core/app_context.h"

#include "core/table_copies.h"

namespace vantorel {

// The members' order counts: Common needs Session and Folders, so both have to be declared before
// Translations.
AppContext::AppContext(const Path& base_dir)
    : Folders(base_dir),
      Translations(Common("LANGS.DBF")),
      CopiesCutShort(FinishInterruptedCopies(Folders.CommonDataDir)) {}

void AppContext::AssignFiles(DatabaseKind kind) {
  const QString& name = kind == DatabaseKind::Shared ? User.SharedDbName : User.PrivateDbName;
  // DataDirOf gets the new kind, since open_kind_ still names the old one here.
  database_ = DatabaseFileSet(DataDirOf(kind), name);
  database_name_ = name;
  open_kind_ = kind;
}

Path AppContext::DataDirOf(DatabaseKind kind) const {
  return kind == DatabaseKind::Shared ? Folders.SharedDataDir : User.PrivateDir;
}

QString AppContext::GetLangMessage(Msg number) {
  try {
    return Translations.Message(CurrentLanguageCode(), number);
  } catch (const Error& error) {
    // A damaged translation table must not keep the administrator from restoring it.
    return QString("Message %1 (%2)").arg(static_cast<int>(number)).arg(error.what());
  }
}

void AppContext::Refuse(Msg number, const QString& after) {
  throw Refusal(number, GetLangMessage(number) + after);
}

void AppContext::RequireFreeResources() {
  constexpr int MinFreeResources = 35;
  // 35 is still enough, 34 is refused.
  if (FreeResources() < MinFreeResources) Refuse(Msg::LowResources);
}

}  // namespace vantorel
