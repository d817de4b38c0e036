#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/name_lock.h"

namespace vantorel::engine {

class TableFile;

// One user's claim on a table's name: shared while he has it open, exclusive while he asks for
// that.
class TableUse {
 public:
  explicit TableUse(const Path& table);

  void BeginExclusive();
  void EndExclusive() noexcept;

 private:
  Path table_;
  NameLock lock_;
  int exclusive_count_ = 0;
};

// Keeps every other user from opening a table, even while its files are replaced or deleted.
// The holder's own table objects are not affected.
class ExclusiveUse {
 public:
  explicit ExclusiveUse(std::shared_ptr<TableUse> use) : use_(std::move(use)) {
    use_->BeginExclusive();
  }
  ExclusiveUse(ExclusiveUse&&) = default;
  ExclusiveUse& operator=(ExclusiveUse&& other) noexcept {
    use_.swap(other.use_);
    return *this;
  }
  ~ExclusiveUse() {
    if (use_) use_->EndExclusive();
  }

 private:
  std::shared_ptr<TableUse> use_;
};

// One user's dealings with the tables. All his table objects on one file share one TableFile, and
// so see each other's changes at once. It must outlive them.
class Session {
 public:
  Session() = default;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Fault::InUse when another user holds the table exclusively.
  std::shared_ptr<TableFile> Open(const Path& table);
  // Fault::InUse when another user has the table open. The table need not exist, or be readable.
  ExclusiveUse HoldExclusively(const Path& table) { return ExclusiveUse(UseOf(table)); }
  // The same, for work that replaces or deletes the table's files. Refused while a Batch holds
  // saves to the table, which would be lost with the old files.
  ExclusiveUse HoldForReplacing(const Path& table);
  bool HasOpen(const Path& table) const;

 private:
  friend class Batch;
  friend class TableFile;

  std::shared_ptr<TableUse> UseOf(const Path& table);

  std::map<std::string, std::weak_ptr<TableUse>> uses_;
  std::map<std::string, std::weak_ptr<TableFile>> files_;
  bool batching_ = false;
  std::vector<std::shared_ptr<TableFile>> batch_;
};

// Bulk work. While a batch lives, the session's saves are kept in memory, where it reads them back
// as usual, and other users wait for each table that it has changed: so show no dialog meanwhile,
// and commit long work every so often. What is not committed is dropped. A batch inside another
// leaves everything to the outer one.
class Batch {
 public:
  explicit Batch(Session& session);
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
  ~Batch();

  // Puts the saves so far on the disk, table by table in the order of their first change. The batch
  // goes on.
  void Commit();

 private:
  void Drop() noexcept;

  Session& session_;
  bool outermost_;
};

}  // namespace vantorel::engine
