#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/index_file.h"
#include "engine/record_stream.h"
#include "engine/session.h"

namespace vantorel::engine {

// A shared table with its index, as one session has it open.
//
// Two kinds of lock lie on bytes far beyond the end of the .DBF file. The latch is held for the
// moment of one read (shared) or one save (exclusive); whoever takes it first looks whether the
// table has changed. A record lock is held for as long as a user edits the record.
//
// docs/file-formats.md gives the order of a save's writes, and what follows from a crash after
// each.
class TableFile : public std::enable_shared_from_this<TableFile> {
 public:
  // Rebuilding and Packing leave the index unopened. Packing alone takes a table whose file ends
  // before the last record that its header counts, as though it held just its whole records.
  enum class Need { Records, Index, Writing, Rebuilding, Packing };

  // While it lives, nobody else saves, and the members under "Latched" may be used. Latches
  // nest, but not one for writing inside one for reading.
  class Latch {
   public:
    Latch(TableFile& table, Need need) : table_(table) { table.Enter(need); }
    Latch(const Latch&) = delete;
    Latch& operator=(const Latch&) = delete;
    ~Latch() { table_.Leave(); }

   private:
    TableFile& table_;
  };

  TableFile(Session& session, std::shared_ptr<TableUse> use, const Path& path);

  const Path& Location() const { return file_.Location(); }
  const Schema& Fields() const { return schema_; }
  // Changes whenever this session changes the table or notices that another has.
  uint64_t Version() const { return version_; }
  // Changes when the file is replaced, and record numbers lose their meaning.
  uint32_t Generation() const { return generation_; }
  void RequireGeneration(uint32_t generation) const;

  // A save is on the disk when it returns, unless the session is in a Batch. When it fails, the
  // table is as it was.
  RecordNumber Append(std::string_view record);
  // The caller holds the record's lock. `change` is given the record as it is stored now.
  std::string Update(RecordNumber number, uint32_t generation,
                     const std::function<void(std::string& record)>& change);

  // Latched.
  const TableHeader& Header() const { return header_; }
  RecordNumber RecordCount() const;  // deleted records included
  std::string ReadRecord(RecordNumber number) const;
  void ReadAll(const RecordVisitor& visit) const;
  bool HasIndex() const { return index_.has_value(); }
  IndexFile& Index();
  // Under a latch for Packing: the records that the header counts and the file lacks.
  RecordNumber Lost() const { return lost_; }
  // Needs a latch for Writing or Rebuilding.
  void Regenerate(const std::vector<TagDef>& tags);

 private:
  friend class Batch;
  friend class RecordLock;
  friend class Session;

  struct Change {
    std::string old_record;
    std::string new_record;
  };

  void Enter(Need need);
  void Leave() noexcept;
  void TakeLatch(LockKind kind);
  void Reload();
  bool OpenIndex();
  void Recover(Need need);
  void MendTornRecord();
  void ExpectReplacement();

  void Save(const std::function<void()>& work);
  void RequireSoundWork() const;
  void CommitWork();
  void WriteWork();
  void TrimBeyondCount(const TableHeader& header);
  void UndoWrites(bool header_written) noexcept;
  void DropWork() noexcept;
  void EndWork() noexcept;

  Session& session_;
  std::shared_ptr<TableUse> use_;
  File file_;
  TableHeader header_;
  const Schema schema_;
  std::optional<IndexFile> index_;
  bool stale_ = true;         // header and index must be read again
  bool interrupted_ = false;  // a crash has left a save half done
  bool packing_ = false;      // a table that has been cut short is taken as it is
  bool untrimmed_ = false;    // the file does not end with the end byte after the last record
  RecordNumber lost_ = 0;
  uint64_t version_ = 0;
  uint32_t generation_ = 0;
  int latch_depth_ = 0;
  LockKind latch_kind_ = LockKind::Shared;
  std::map<RecordNumber, int> record_locks_;

  // Work that is not on the disk yet.
  bool working_ = false;
  bool spoiled_ = false;  // a change has failed half way through the tags
  std::string appended_;
  std::map<RecordNumber, Change> changed_;
};

// Keeps other users from editing a record. Waits up to `patience`, then throws Fault::Locked.
class RecordLock {
 public:
  RecordLock(std::shared_ptr<TableFile> table, RecordNumber number, uint32_t generation,
             Patience patience);
  RecordLock(RecordLock&&) = default;
  RecordLock& operator=(RecordLock&&) = delete;
  ~RecordLock();

 private:
  std::shared_ptr<TableFile> table_;
  RecordNumber number_;
  uint32_t generation_;
};

}  // namespace vantorel::engine
