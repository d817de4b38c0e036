/*
 * Builds a root's folders in a draft folder inside it and moves them into place at the end. The
 * constructor locks, checks and empties the draft, Publish moves the folders, and the destructor
 * removes what is left.
 */
#include "setup/draft_root.h"

#include <array>

#include "base/error.h"

namespace vantorel::setup {
namespace {

// The user table marks a finished root, so its folder comes last.
constexpr std::array kFolders = {"SYSTEM", "SDATA", "USERS", "CDATA"};

}  // namespace

DraftRoot::DraftRoot(const Path& root) : root_(root), draft_(root / "SETUP.TMP"), lock_(draft_) {
  if (!lock_.Take(LockKind::Exclusive, Patience::zero())) {
    throw Error("Another set-up is at work in " + root.string() + ".", Fault::InUse);
  }
  for (const char* folder : kFolders) {
    if (Exists(root / folder)) {
      throw Error(
          root.string() + " has a folder " + folder +
          " but no user table CDATA/SETUP.DBF. Restore that table, or choose another root.");
    }
  }
  // This has to follow the lock, or it would delete the draft of a set-up still at work.
  std::filesystem::remove_all(draft_);
  CreateFolders(draft_);
}

DraftRoot::~DraftRoot() {
  std::error_code ignored;
  std::filesystem::remove_all(draft_, ignored);
}

void DraftRoot::Publish() {
  try {
    for (const char* folder : kFolders) MoveFile(draft_ / folder, root_ / folder);
  } catch (const std::exception&) {
    // A folder missing from the draft has been moved already, so it goes back: after a failure at
    // USERS, SYSTEM and SDATA return. Errors here are ignored so that the first failure is the one
    // reported.
    for (const char* folder : kFolders) {
      std::error_code ignored;
      if (!Exists(draft_ / folder))
        std::filesystem::rename(root_ / folder, draft_ / folder, ignored);
    }
    throw;
  }
}

}  // namespace vantorel::setup
