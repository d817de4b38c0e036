#include "core/table_copies.h"

#include <QStorageInfo>
#include <list>
#include <random>
#include <set>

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

  const Path& Draft() { return next_.Draft().Location(); }
  const Path& Target() const { return next_.Target(); }

  void Commit() {
    if (existed_) {
      const Path kept = Path(next_.Draft().Location()).replace_extension(".OLD");
      // With a link the target's name is never vacant, but not every network folder has links.
      std::error_code no_link;
      create_hard_link(next_.Target(), kept, no_link);
      kept_ = kept;
      if (no_link) SetAside(kept);
      // Held, so that nobody tidies it away while it may still be needed.
      kept_hold_.emplace(kept, File::Mode::Update);
      HoldDraft(*kept_hold_);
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
  std::optional<File> kept_hold_;
};

void CommitAll(std::list<Swap>& swaps) {
  try {
    for (Swap& swap : swaps) swap.Commit();
  } catch (...) {
    for (auto swap = swaps.rbegin(); swap != swaps.rend(); ++swap) swap->Undo();
    throw;
  }
}

// The journal of one copy, "COPIES.<number>.JNL" in the common folder, held by a lock while its
// copy runs. Its lines are tab-separated, with paths from the common folder:
//   backup | restore
//   folder  <a folder that the copy writes into>       ...one for each
//   draft   <draft> <target>                           ...one for each, once all are on the disk
//   ready   <the number of drafts>
// Without the last line nothing has taken its place yet, and the copy is undone; with it, every
// draft is whole, and the copy is finished by moving those that are left into their places.
class Journal {
 public:
  Journal(const Path& common_folder, TableCopies::Kind kind, const std::set<Path>& folders)
      : folder_(common_folder),
        number_(std::to_string(std::random_device{}())),
        file_(Resolve(common_folder / ("COPIES.JNL." + number_ + ".TMP")), File::Mode::Create) {
    // Held as a draft before it bears the name under which it is found.
    HoldDraft(file_);
    std::string text = kind == TableCopies::Kind::Backup ? "backup\n" : "restore\n";
    for (const Path& folder : folders) text += "folder\t" + Relative(folder) + "\n";
    Append(text);
    location_ = Resolve(common_folder / ("COPIES." + number_ + ".JNL"));
    MoveFile(file_.Location(), location_);
  }
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;
  ~Journal() {
    std::error_code ignored;
    std::filesystem::remove(location_.empty() ? file_.Location() : location_, ignored);
  }

  void Ready(std::list<Swap>& swaps) {
    std::string text;
    for (Swap& swap : swaps)
      text += "draft\t" + Relative(swap.Draft()) + "\t" + Relative(swap.Target()) + "\n";
    Append(text + "ready\t" + std::to_string(swaps.size()) + "\n");
  }

  // Should the journal stay, the next who opens the office finds the copy finished and says so.
  void Close() noexcept {
    try {
      RemoveFile(location_);
    } catch (const Error&) {
    }
  }

 private:
  std::string Relative(const Path& path) const {
    return absolute(path).lexically_relative(absolute(folder_)).generic_string();
  }

  void Append(std::string_view text) {
    file_.Write(size_, text);
    size_ += text.size();
    file_.Sync();
  }

  Path folder_;
  std::string number_;
  File file_;
  Path location_;
  uint64_t size_ = 0;
};

// The journal is no file that the user knows: its failure is told as one of the copy's first table.
template <typename Work>
void OnJournalOf(const Path& target, Work work) {
  try {
    work();
  } catch (const Error& error) {
    const std::string_view text = error.what();
    const size_t reason = text.rfind(':');
    throw Error(
        "Cannot write " + target.string() +
            (reason == text.npos ? ": " + std::string(text) : std::string(text.substr(reason))),
        error.Kind());
  }
}

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  size_t start = 0;
  for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
    cells.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  cells.push_back(line.substr(start));
  return cells;
}

// Finishes or undoes the copy of a journal that nobody holds; returns the message that tells it.
std::optional<Msg> FinishInterruptedCopy(const Path& common_folder, const Path& journal) {
  File held(journal, File::Mode::Update);
  if (!held.IsWritable() || !IsAbandoned(held)) return {};
  const std::string text = held.ReadUpTo(0, held.Size());
  std::vector<std::vector<std::string>> lines;
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(Cells(text.substr(start, end - start)));
  const auto at = [&](const std::string& relative) { return Resolve(common_folder / relative); };

  std::vector<std::pair<Path, Path>> drafts;
  std::vector<Path> folders;
  bool ready = false;
  for (const auto& cells : lines) {
    if (cells.size() == 3 && cells[0] == "draft") drafts.emplace_back(at(cells[1]), at(cells[2]));
    if (cells.size() == 2 && cells[0] == "folder") folders.push_back(at(cells[1]));
    if (cells.size() == 2 && cells[0] == "ready") ready = cells[1] == std::to_string(drafts.size());
  }
  // Each step may be done again, should this too be cut short.
  if (ready) {
    for (const auto& [draft, target] : drafts) {
      if (Exists(draft)) MoveFile(draft, target);
    }
  }
  for (const Path& folder : folders) RemoveAbandonedDrafts(folder);
  const bool backup = !lines.empty() && lines.front() == std::vector<std::string>{"backup"};
  RemoveFile(journal);
  if (backup) return ready ? Msg::BackupFinished : Msg::BackupUndone;
  return ready ? Msg::RestoreFinished : Msg::RestoreUndone;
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
  const Path& common_folder = context.Folders.CommonDataDir;
  std::ranges::copy(FinishInterruptedCopies(common_folder),
                    std::back_inserter(context.CopiesCutShort));
  std::vector<engine::ExclusiveUse> holds;
  std::set<Path> folders, source_folders;
  for (const FileCopy& file : files_) {
    folders.insert(file.target.parent_path());
    source_folders.insert(file.source.parent_path());
    if (!MatchesMask(file.source.filename().string(), "*.DBF")) continue;
    holds.push_back(context.Session.HoldExclusively(file.source));
    CreateFolders(file.target.parent_path());
    holds.push_back(context.Session.HoldForReplacing(file.target));
  }
  for (const std::set<Path>* set : {&folders, &source_folders}) {
    for (const Path& folder : *set) RemoveAbandonedDrafts(folder);
  }

  if (files_.empty()) return;
  std::optional<Journal> journal;
  OnJournalOf(files_.front().target, [&] { journal.emplace(common_folder, kind_, folders); });
  std::list<Swap> swaps;
  for (const FileCopy& file : files_) {
    Fire(copying, FromPath(file.source.filename()));
    swaps.emplace_back(file.source, file.target);
  }
  OnJournalOf(files_.front().target, [&] { journal->Ready(swaps); });
  CommitAll(swaps);
  journal->Close();
  for (const Swap& swap : swaps) swap.DropOldFile();
}

std::vector<Msg> FinishInterruptedCopies(const Path& common_folder) {
  std::vector<Msg> done;
  if (!Exists(common_folder)) return done;
  for (const Path& journal : ListFiles(common_folder, "*.JNL")) {
    try {
      if (const std::optional<Msg> told = FinishInterruptedCopy(common_folder, journal))
        done.push_back(*told);
    } catch (const Error&) {
      // The journal stays, for the next one who opens the office.
    }
  }
  return done;
}

}  // namespace vantorel
