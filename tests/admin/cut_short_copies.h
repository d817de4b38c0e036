#pragma once

// What the tests of copies cut short share: the four copies, each with the messages that tell its
// end, and the state of an office as whole files.

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "admin/backup.h"
#include "base/file.h"
#include "core/messages.h"
#include "files/temp_folder.h"

namespace vantorel::test {

using Files = std::map<Path, size_t>;

// A digest of every file of the office, backups and drafts included, apart from locks.
inline Files EveryFileIn(const Path& root) {
  Files files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().extension() != ".LCK")
      files[entry.path().lexically_relative(root)] =
          std::hash<std::string>()(ReadWholeFile(entry.path()));
  }
  return files;
}

// The office's files as they were when it was made, put back whenever it is asked to.
class Snapshot {
 public:
  explicit Snapshot(Path root) : root_(std::move(root)) {
    std::filesystem::copy(root_, copy_ / "office", std::filesystem::copy_options::recursive);
  }

  void PutBack() const {
    for (const auto& entry : std::filesystem::directory_iterator(root_))
      std::filesystem::remove_all(entry.path());
    std::filesystem::copy(copy_ / "office", root_, std::filesystem::copy_options::recursive);
  }

 private:
  Path root_;
  TempFolder copy_;
};

using CopyOf = std::function<TableCopies(AppContext& user)>;

struct CopyCase {
  const char* name;
  CopyOf copy;
  Msg finished, undone;
};

// Restore and Backup of MAIN in `folder`, and Restore All and Backup All.
inline std::vector<CopyCase> EveryCopy(const WorkFolder& folder) {
  return {
      {"Restore", [folder](AppContext&) { return RestoreOf(folder, {"MAIN"}); },
       Msg::RestoreFinished, Msg::RestoreUndone},
      {"Restore All", RestoreOfAll, Msg::RestoreFinished, Msg::RestoreUndone},
      {"Backup", [folder](AppContext&) { return BackupOf(folder, {"MAIN"}); }, Msg::BackupFinished,
       Msg::BackupUndone},
      {"Backup All", BackupOfAll, Msg::BackupFinished, Msg::BackupUndone},
  };
}

}  // namespace vantorel::test
