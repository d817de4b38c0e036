#pragma once

#include "core/app_context.h"

namespace vantorel {

// The files of a backup or a restore, copied byte for byte and as one: all are first written beside
// their targets, and only then take their places. A failure leaves every target as it was. A crash
// leaves a journal in the common folder, by which the next user who opens the office finishes the
// copy, if every file had been written, or else undoes it (FinishInterruptedCopies).
class TableCopies {
 public:
  enum class Kind { Backup, Restore };
  explicit TableCopies(Kind kind) : kind_(kind) {}

  // The table's .DBF and then its .MDX, under the same names. Missing folders are created.
  void AddTable(const Path& table, const Path& to_folder);
  // Every .DBF and then every .MDX file of the folder.
  void AddFolder(const Path& from_folder, const Path& to_folder);

  int FileCount() const { return static_cast<int>(files_.size()); }
  // False when a disk that is copied to lacks the space.
  bool HaveRoom(const AppContext& context) const;
  // `copying` is told the name of each file in turn. Fault::InUse while another user has one of the
  // tables open. Copies that a crash has cut short are first finished or undone, and told in
  // the context's CopiesCutShort; abandoned drafts in the folders are removed.
  void Run(AppContext& context, const std::function<void(const QString&)>& copying = {}) const;

 private:
  struct FileCopy {
    Path source;
    Path target;
  };

  void AddFile(const Path& source, const Path& to_folder);

  Kind kind_;
  std::vector<FileCopy> files_;
};

// Finishes the backups and restores that a crash has left with every file written, and undoes the
// others, unless they are still running on some workstation. Returns what it has done, in the
// messages that tell it, one for each copy.
std::vector<Msg> FinishInterruptedCopies(const Path& common_folder);

// Where the backup of a data folder or of the common folder is kept. That of a data folder's lookup
// lists is the RESOURCE folder in it.
inline Path BackupFolderOf(const Path& folder) { return Resolve(folder / "BACKUP"); }

}  // namespace vantorel
