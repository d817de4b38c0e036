/*
 * Works out which table files go where for a backup or a restore, either for the tables a user has
 * chosen in one folder or for all data folders. Both directions share the same pairs of live and
 * backup folders and differ in which side is the source. The result is a TableCopies for the
 * caller.
 */
#include "admin/backup.h"

#include "admin/lookup_lists.h"
#include "base/replacement.h"
#include "dataset/text.h"

namespace vantorel {
namespace {

struct FolderPair {
  Path live;
  Path backup;
};

FolderPair TablesOf(const Path& folder) { return {folder, BackupFolderOf(folder)}; }
FolderPair ListsOf(const Path& folder) {
  return {folder / "RESOURCE", BackupFolderOf(folder) / "RESOURCE"};
}

// Lists are paired for the shared and the private folder, not for the common one.
std::vector<FolderPair> AllFolders(const AppContext& context) {
  const Path& shared = context.Folders.SharedDataDir;
  const Path& own = context.User.PrivateDir;
  return {TablesOf(context.Folders.CommonDataDir), TablesOf(own), TablesOf(shared), ListsOf(shared),
          ListsOf(own)};
}

TableCopies ChosenTables(TableCopies::Kind kind, WorkMode mode, const QStringList& chosen,
                         const Path& from, const Path& to) {
  TableCopies copies(kind);
  for (const QString& name : chosen) {
    // In Databases mode a chosen name stands for a set of tables, looked up in the source folder;
    // in the other modes it is itself a file name.
    const std::vector<Path> tables = mode == WorkMode::Databases
                                         ? DatabaseFileSet(from, name).Tables()
                                         : std::vector{from / ToPath(name)};
    for (const Path& table : tables) copies.AddTable(table, to);
  }
  return copies;
}

}  // namespace

TableCopies BackupOf(const WorkFolder& folder, const QStringList& chosen) {
  const FolderPair tables = TablesOf(folder.SourceFolder);
  TableCopies copies =
      ChosenTables(TableCopies::Kind::Backup, folder.mode, chosen, tables.live, tables.backup);
  // The lookup lists accompany databases only.
  if (folder.mode != WorkMode::Databases) return copies;
  const FolderPair lists = ListsOf(folder.SourceFolder);
  for (const LookupList& list : kLookupLists)
    copies.AddTable(lists.live / list.File(), lists.backup);
  copies.AddTable(lists.live / "SYSTEM.DBF", lists.backup);
  return copies;
}

TableCopies RestoreOf(const WorkFolder& folder, const QStringList& chosen) {
  const FolderPair tables = TablesOf(folder.SourceFolder);
  TableCopies copies =
      ChosenTables(TableCopies::Kind::Restore, folder.mode, chosen, tables.backup, tables.live);
  const FolderPair lists = ListsOf(folder.SourceFolder);
  // Takes the whole backup folder of lists, whereas BackupOf names its files one by one.
  if (folder.mode == WorkMode::Databases) copies.AddFolder(lists.backup, lists.live);
  return copies;
}

TableCopies BackupOfAll(const AppContext& context) {
  TableCopies copies(TableCopies::Kind::Backup);
  for (const FolderPair& pair : AllFolders(context)) copies.AddFolder(pair.live, pair.backup);
  return copies;
}

TableCopies RestoreOfAll(const AppContext& context) {
  TableCopies copies(TableCopies::Kind::Restore);
  for (const FolderPair& pair : AllFolders(context)) copies.AddFolder(pair.backup, pair.live);
  return copies;
}

void RemoveAbandonedDrafts(const AppContext& context) {
  for (const FolderPair& pair : AllFolders(context)) {
    // Calls the overload for a single folder, on both sides of the pair, since copies are written
    // in either direction.
    RemoveAbandonedDrafts(pair.live);
    RemoveAbandonedDrafts(pair.backup);
  }
}

void TellCopiesCutShort(const TForm& form) {
  // The exchange empties the list before the first message is shown, so that no message is told
  // twice.
  for (const Msg told : std::exchange(form.Context().CopiesCutShort, {})) form.Inform(told);
}

}  // namespace vantorel
