#include "core/table_copies.h"

#include <QStorageInfo>
#include <list>

#include "base/replacement.h"
#include "dataset/text.h"

namespace vantorel {
namespace {

// A replacement that can be taken back, because the old file is kept under a second name.
class Swap {
 public:
  Swap(const Path& source, const Path& target) : next_(target), existed_(Exists(target)) {
    if (!existed_) next_.Draft().TakeAccessOf(source);
    next_.AppendFile(source);
    next_.Flush();
  }

  void Commit() {
    if (existed_) {
      const Path kept = Path(next_.Draft().Location()).replace_extension(".OLD");
      // With a link the target's name is never vacant, but not every network folder has links.
      std::error_code no_link;
      create_hard_link(next_.Target(), kept, no_link);
      kept_ = kept;
      if (no_link) SetAside(kept);
    }
    next_.Commit();
  }

  void Undo() {
    try {
      if (!kept_.empty()) MoveFile(kept_, next_.Target());
      if (!existed_) RemoveFile(next_.Target());
      DropOldFile();
    } catch (const Error&) {
      // The old file stays beside the new one; the first failure is the one to report.
    }
  }

  // A target that cannot be moved is one that cannot be written: so it is told.
  void SetAside(const Path& kept) {
    try {
      MoveFile(next_.Target(), kept);
    } catch (const Error& error) {
      const std::string_view text = error.what();
      const size_t reason = text.rfind(':');
      throw Error(
          "Cannot write " + next_.Target().string() +
              (reason == text.npos ? ": " + std::string(text) : std::string(text.substr(reason))),
          error.Kind());
    }
  }

  void DropOldFile() const {
    std::error_code ignored;
    std::filesystem::remove(kept_, ignored);
  }

 private:
  Replacement next_;
  bool existed_;
  Path kept_;
};

void CommitAll(std::list<Swap>& swaps) {
  try {
    for (Swap& swap : swaps) swap.Commit();
  } catch (...) {
    for (auto swap = swaps.rbegin(); swap != swaps.rend(); ++swap) swap->Undo();
    throw;
  }
  for (const Swap& swap : swaps) swap.DropOldFile();
}

Path NearestExistingFolder(const Path& file) {
  Path folder = absolute(file).parent_path();
  while (!Exists(folder) && folder.has_relative_path()) folder = folder.parent_path();
  return folder;
}

}  // namespace

void TableCopies::AddTable(const Path& table, const Path& to_folder) {
  for (const char* extension : {".DBF", ".MDX"})
    AddFile(Path(table).replace_extension(extension), to_folder);
}

void TableCopies::AddFolder(const Path& from_folder, const Path& to_folder) {
  for (const char* mask : {"*.DBF", "*.MDX"}) {
    for (const Path& file : ListFiles(Resolve(from_folder), mask)) AddFile(file, to_folder);
  }
}

void TableCopies::AddFile(const Path& source, const Path& to_folder) {
  const Path target = Resolve(to_folder / FoldName(source.filename().string()));
  if (std::ranges::count(files_, target, &FileCopy::target) == 0)
    files_.push_back({Resolve(source), target});
}

bool TableCopies::HaveRoom(const AppContext& context) const {
  std::map<Path, uint64_t> needed_in_folder;
  for (const FileCopy& file : files_)
    needed_in_folder[NearestExistingFolder(file.target)] +=
        File(file.source, File::Mode::Read).Size();
  std::map<QString, uint64_t> needed_on_disk;
  return std::ranges::all_of(needed_in_folder, [&](const auto& need) {
    const auto& [folder, size] = need;
    uint64_t& total = needed_on_disk[QStorageInfo(FromPath(folder)).rootPath()];
    total += size;
    return total <= context.FreeDiskSpace(folder);
  });
}

void TableCopies::Run(AppContext& context,
                      const std::function<void(const QString&)>& copying) const {
  std::vector<engine::ExclusiveUse> holds;
  for (const FileCopy& file : files_) {
    if (!MatchesMask(file.source.filename().string(), "*.DBF")) continue;
    holds.push_back(context.Session.HoldExclusively(file.source));
    CreateFolders(file.target.parent_path());
    holds.push_back(context.Session.HoldForReplacing(file.target));
  }
  std::list<Swap> swaps;
  for (const FileCopy& file : files_) {
    Fire(copying, FromPath(file.source.filename()));
    swaps.emplace_back(file.source, file.target);
  }
  CommitAll(swaps);
}

}  // namespace vantorel
