#pragma once

#include <string_view>

#include "base/file.h"

namespace vantorel {

// The next content of a file, written beside it as "<name>.<number>.TMP". Until Commit() the old
// file stays whole; without Commit() nothing is left behind, unless the process dies, and then the
// draft is abandoned (see RemoveAbandonedDrafts). The new file keeps the old one's permissions and
// group.
class Replacement {
 public:
  explicit Replacement(const Path& target);
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;
  ~Replacement();

  const Path& Target() const { return target_; }
  File& Draft() { return draft_; }

  void Append(std::string_view bytes);
  // Writes at a place of the caller's choosing, apart from where Append() goes on.
  void Write(uint64_t offset, std::string_view bytes);
  void AppendFile(const Path& source);
  // Puts the draft on the disk. Work on several files flushes them all before it commits the first.
  void Flush();
  void Commit();

 private:
  Path target_;
  File draft_;
  uint64_t size_ = 0;
  bool flushed_ = false;
};

// A draft's writer holds it by a lock on the draft, from its creation until the draft has taken its
// place or is gone; a process that dies lets go of it.
void HoldDraft(File& draft);
void ReleaseDraft(File& draft) noexcept;
// True when nobody held the draft; it is then held by `draft`.
bool IsAbandoned(File& draft);
// Removes the files "<name>.<number>.TMP" and "<name>.<number>.OLD" of the folder that no process
// holds: what work cut short by a crash has left. Those that another workstation is writing stay.
// Failures are passed over; the next tidying tries again.
void RemoveAbandonedDrafts(const Path& folder);

void ReplaceFile(const Path& target, std::string_view content);
// Byte for byte. The destination is created or replaced, and is never left half written.
void CopyDataFile(const Path& source, const Path& destination);

}  // namespace vantorel
