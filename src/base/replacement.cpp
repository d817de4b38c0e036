/*
 * Replaces a file as a whole: the new content goes into a draft beside the target, is flushed, and
 * then takes the target's name, so the old file stays until the new one is complete. A Replacement
 * is filled by Append, Write and AppendFile and ends with Commit; without it the destructor
 * deletes the draft. A lock on one byte marks a draft as in use, and RemoveAbandonedDrafts clears
 * away those that nobody holds.
 */
#include "base/replacement.h"

#include <algorithm>
#include <random>

#include "base/error.h"

namespace vantorel {
namespace {

// Far from the bytes that tables lock, since a draft becomes a table.
constexpr uint64_t kDraftLockByte = uint64_t{1} << 44;
constexpr Patience kDraftPatience = std::chrono::seconds(5);

// The draft lies in the target's folder because rename cannot cross file systems.
File CreateDraft(const Path& target) {
  try {
    File draft(target.string() + "." + std::to_string(std::random_device{}()) + ".TMP",
               File::Mode::Create);
    HoldDraft(draft);
    return draft;
  } catch (const Error& error) {
    const std::string_view text = error.what();
    throw Error("Cannot write " + target.string() + std::string(text.substr(text.rfind(':'))),
                error.Kind());
  }
}

// A failure of the draft is told as one of its target, the file that the user knows.
template <typename Work>
void OnDraftOf(const Path& target, const File& draft, Work work) {
  try {
    work();
  } catch (const Error& error) {
    std::string text = error.what();
    const std::string name = draft.Location().string();
    if (const size_t at = text.find(name); at != std::string::npos)
      text.replace(at, name.size(), target.string());
    throw Error(text, error.Kind(), error.Subject());
  }
}

// ITEMS.DBF.123.TMP counts as a draft and ITEMS.TMP does not: digits between two dots must stand
// before the extension.
bool IsDraftName(const std::string& name) {
  const size_t extension = name.rfind('.');
  if (extension == std::string::npos || extension == 0) return false;
  const std::string kind = name.substr(extension);
  if (kind != ".TMP" && kind != ".OLD") return false;
  const size_t number = name.rfind('.', extension - 1);
  if (number == std::string::npos || number + 1 == extension) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(number) + 1,
                     name.begin() + static_cast<std::ptrdiff_t>(extension),
                     [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void HoldDraft(File& draft) {
  if (!draft.Lock(kDraftLockByte, LockKind::Exclusive, kDraftPatience))
    throw Error("Cannot write " + draft.Location().string() + ": another process holds it.");
}

void ReleaseDraft(File& draft) noexcept { draft.Unlock(kDraftLockByte); }

// Success also takes the lock, which the caller then keeps while it deletes the file.
bool IsAbandoned(File& draft) {
  return draft.Lock(kDraftLockByte, LockKind::Exclusive, Patience(0));
}

void RemoveAbandonedDrafts(const Path& folder) {
  std::vector<Path> drafts;
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
    if (entry.is_regular_file(missing) && IsDraftName(entry.path().filename().string()))
      drafts.push_back(entry.path());
  }
  for (const Path& path : drafts) {
    try {
      File draft(path, File::Mode::Update);
      if (draft.IsWritable() && IsAbandoned(draft)) RemoveFile(path);
    } catch (const Error&) {
      // Gone meanwhile, or not ours to remove.
    }
  }
}

Replacement::Replacement(const Path& target)
    : target_(Resolve(target)), draft_(CreateDraft(target_)) {
  draft_.TakeAccessOf(target_);
}

Replacement::~Replacement() {
  std::error_code ignored;
  // After Commit the draft has lost its name, and this finds nothing.
  std::filesystem::remove(draft_.Location(), ignored);
}

void Replacement::Append(std::string_view bytes) {
  OnDraftOf(target_, draft_, [&] { draft_.Write(size_, bytes); });
  // Only Append moves the end. Write has to stay within what has been appended, or the next Append
  // overwrites its bytes.
  size_ += bytes.size();
  flushed_ = false;
}

void Replacement::Write(uint64_t offset, std::string_view bytes) {
  OnDraftOf(target_, draft_, [&] { draft_.Write(offset, bytes); });
  flushed_ = false;
}

void Replacement::AppendFile(const Path& source) {
  constexpr size_t kChunk = 1 << 20;
  const File file(Resolve(source), File::Mode::Read);
  const uint64_t size = file.Size();
  for (uint64_t done = 0; done < size; done += kChunk) {
    // Read and not ReadUpTo: a source that shrinks meanwhile is an Error instead of a short copy.
    // A file of 2.5 MiB takes three reads, the last of 0.5 MiB.
    Append(file.Read(done, std::min<uint64_t>(kChunk, size - done)));
  }
}

void Replacement::Flush() {
  if (!flushed_) OnDraftOf(target_, draft_, [this] { draft_.Sync(); });
  flushed_ = true;
}

void Replacement::Commit() {
  Flush();
  MoveFile(draft_.Location(), target_);
  // Released only now, since until the rename another process could take the draft for abandoned
  // and delete it.
  ReleaseDraft(draft_);
}

void ReplaceFile(const Path& target, std::string_view content) {
  Replacement replacement(target);
  replacement.Append(content);
  replacement.Commit();
}

void CopyDataFile(const Path& source, const Path& destination) {
  Replacement replacement(destination);
  replacement.AppendFile(source);
  replacement.Commit();
}

}  // namespace vantorel
