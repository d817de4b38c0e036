#pragma once

#include "base/name_lock.h"

namespace vantorel::setup {

// A server root in the making, in a folder of its own inside the real one. Without Publish()
// nothing of it stays; what a killed set-up left behind is cleared away by the next.
class DraftRoot {
 public:
  // Refuses a root in which another set-up is at work, or that has any folder of an installation.
  explicit DraftRoot(const Path& root);
  DraftRoot(const DraftRoot&) = delete;
  DraftRoot& operator=(const DraftRoot&) = delete;
  ~DraftRoot();

  const Path& Folder() const { return draft_; }
  // Moves the draft's folders into the root.
  void Publish();

 private:
  Path root_;
  Path draft_;
  NameLock lock_;
};

}  // namespace vantorel::setup
