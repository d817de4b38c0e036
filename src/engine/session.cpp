/*
 * Shares one lock and one table file among all uses of a table in a session, and writes or drops a
 * batch's work as a whole. Both maps hold weak pointers under the table's Identity(), so a lock or
 * a file lives as long as someone holds it and is made anew after that. Of nested batches, only
 * the outermost acts.
 */
#include "engine/session.h"

#include <utility>

#include "base/error.h"
#include "engine/table_file.h"

namespace vantorel::engine {
namespace {

constexpr Patience kUsePatience{150};

// The same for every spelling of a table's path.
std::string Identity(const Path& table) {
  const Path file = Resolve(table);
  std::error_code ignored;
  const Path folder = weakly_canonical(absolute(file, ignored).parent_path(), ignored);
  return (folder / FoldName(file.filename().string())).string();
}

}  // namespace

TableUse::TableUse(const Path& table) : table_(Resolve(table)), lock_(table_) {
  if (!lock_.Take(LockKind::Shared, kUsePatience)) {
    throw Error(table_.string() + " is in exclusive use by another user.", Fault::InUse);
  }
}

void TableUse::BeginExclusive() {
  if (exclusive_count_ == 0 && !lock_.Take(LockKind::Exclusive, kUsePatience)) {
    throw Error(table_.string() + " is in use by another user.", Fault::InUse);
  }
  // Counted only once the lock is held, so a call that throws must not be paired with
  // EndExclusive().
  ++exclusive_count_;
}

void TableUse::EndExclusive() noexcept {
  if (--exclusive_count_ > 0) return;
  try {
    lock_.Take(LockKind::Shared, kUsePatience);
  } catch (const Error&) {
    // The lock stays exclusive until the table is closed, which harms no data.
  }
}

std::shared_ptr<TableFile> Session::Open(const Path& table) {
  std::weak_ptr<TableFile>& known = files_[Identity(table)];
  std::shared_ptr<TableFile> file = known.lock();
  if (!file) known = file = std::make_shared<TableFile>(*this, UseOf(table), Resolve(table));
  return file;
}

ExclusiveUse Session::HoldForReplacing(const Path& table) {
  // Comes before the exclusive lock, so if this throws there is nothing to release.
  if (const auto file = files_[Identity(table)].lock()) file->ExpectReplacement();
  return HoldExclusively(table);
}

bool Session::HasOpen(const Path& table) const {
  // find() adds no entry to the map, and an expired one counts as not open.
  const auto known = files_.find(Identity(table));
  return known != files_.end() && !known->second.expired();
}

std::shared_ptr<TableUse> Session::UseOf(const Path& table) {
  // The table file and every ExclusiveUse share this one object, so the session's own shared lock
  // becomes the exclusive one instead of standing in its way.
  std::weak_ptr<TableUse>& known = uses_[Identity(table)];
  std::shared_ptr<TableUse> use = known.lock();
  if (!use) known = use = std::make_shared<TableUse>(table);
  return use;
}

// exchange returns the old flag: false for the outermost batch, true for one inside it.
Batch::Batch(Session& session)
    : session_(session), outermost_(!std::exchange(session.batching_, true)) {}

Batch::~Batch() {
  if (!outermost_) return;
  Drop();
  session_.batching_ = false;
}

void Batch::Commit() {
  if (!outermost_) return;
  try {
    // Every table is checked before the first is committed, so one that fails the check stops the
    // batch before anything is written.
    for (const auto& table : session_.batch_) table->RequireSoundWork();
    for (const auto& table : session_.batch_) table->CommitWork();
  } catch (...) {
    Drop();
    throw;
  }
  session_.batch_.clear();
}

void Batch::Drop() noexcept {
  for (const auto& table : session_.batch_) table->DropWork();
  session_.batch_.clear();
}

}  // namespace vantorel::engine
