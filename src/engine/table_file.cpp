// Latching, reading, and finding out what other users and crashes have done. Saving is in
// table_file_save.cpp.
#include "engine/table_file.h"

#include <utility>

#include "base/bytes.h"
#include "base/error.h"
#include "engine/index_builder.h"

namespace vantorel::engine {
namespace {

// Record n is locked at kLatchByte + n.
constexpr uint64_t kLatchByte = uint64_t{1} << 48;
constexpr Patience kLatchPatience = std::chrono::seconds(30);

std::optional<File> IndexIfAny(const Path& table) {
  const Path index = mdx::PathBeside(table);
  if (std::error_code ignored; !is_regular_file(index, ignored)) return {};
  return File(index, File::Mode::Read);
}

}  // namespace

TableFile::TableFile(Session& session, std::shared_ptr<TableUse> use, const Path& path)
    : session_(session),
      use_(std::move(use)),
      file_(path, File::Mode::Update),
      header_(file_),
      schema_(header_.Fields()) {}

RecordNumber TableFile::RecordCount() const {
  return header_.RecordCount() + appended_.size() / header_.RecordSize();
}

std::string TableFile::ReadRecord(RecordNumber number) const {
  const size_t size = header_.RecordSize();
  if (number == 0 || number > RecordCount()) {
    throw Error("The record no longer exists in " + Location().string() + ".");
  }
  // Records that are not in the file yet are numbered on from it: with 10 in the file, number 12
  // is the second in appended_.
  if (number > header_.RecordCount()) {
    return appended_.substr((number - header_.RecordCount() - 1) * size, size);
  }
  if (const auto change = changed_.find(number); change != changed_.end()) {
    return change->second.new_record;
  }
  return file_.Read(header_.OffsetOf(number), size);
}

void TableFile::ReadAll(const RecordVisitor& visit) const {
  const size_t size = header_.RecordSize();
  // Reads about 256 KB at a time, which is 2621 records of 100 bytes, but at least one record
  // however large.
  const size_t at_once = std::max<size_t>(1, (1 << 18) / size);
  for (size_t done = 0; done < header_.RecordCount();) {
    const size_t count = std::min(at_once, header_.RecordCount() - done);
    const std::string records = file_.Read(header_.OffsetOf(done + 1), count * size);
    for (size_t i = 0; i < count; ++i) {
      // Record numbers start at 1, so done is raised before the lookup. The view passed on is good
      // only during the visit, as the next block replaces the buffer.
      const auto change = changed_.find(++done);
      visit(change == changed_.end() ? std::string_view(records).substr(i * size, size)
                                     : std::string_view(change->second.new_record));
    }
  }
  for (size_t at = 0; at < appended_.size(); at += size) {
    visit(std::string_view(appended_).substr(at, size));
  }
}

IndexFile& TableFile::Index() {
  if (!index_) throw Error(Location().string() + " has no index. Rebuild its indexes.");
  return *index_;
}

void TableFile::Regenerate(const std::vector<TagDef>& tags) {
  if (working_) throw Error(Location().string() + " cannot be indexed in the middle of a save.");
  // Comes first, because the index is built from the records, and the journal needed for mending
  // lies in the old index file.
  MendTornRecord();
  TableHeader next = header_.Next(header_.RecordCount());
  next.SetHasIndex(true);
  Replacement index(mdx::PathBeside(Location()));
  index.Draft().TakeAccessOf(Location());
  BuildIndex(index, next, tags, [&](const RecordVisitor& visit) { ReadAll(visit); });
  // Set before the table is written, so that a failure further down makes the next latch reload.
  // Reload() clears it on success.
  stale_ = true;
  // The new stamp tells everybody else to open the index again.
  file_.Write(0, next.Head());
  file_.Sync();
  index.Commit();
  Reload();
  OpenIndex();
}

void TableFile::Enter(Need need) {
  const bool writing = need != Need::Records && need != Need::Index;
  // A shared latch is not raised to an exclusive one for a nested call; the writer must ask for it
  // at the outermost level.
  if (writing && latch_depth_ > 0 && latch_kind_ == LockKind::Shared) {
    throw Error(Location().string() + " cannot be changed while it is being read.");
  }
  // Counted before the steps that may throw, because the catch block takes it back through
  // Leave().
  ++latch_depth_;
  try {
    if (latch_depth_ == 1) {
      // The file may have been cut behind a header that is still the same.
      packing_ = need == Need::Packing;
      stale_ = stale_ || packing_;
      TakeLatch(writing ? LockKind::Exclusive : LockKind::Shared);
    }
    // Nodes are trimmed only on the outermost entry, which is the second level while working_ is
    // set.
    if (index_ && latch_depth_ == (working_ ? 2 : 1)) index_->Nodes().Trim();
    // Rebuilding goes on without recovery, so an outdated index does not stand in its way.
    if (need == Need::Rebuilding) return;
    if (need == Need::Packing) {
      if (interrupted_) MendTornRecord();
      return;
    }
    // A reader of records alone does not care about an outdated index, but an interrupted save
    // must be recovered for everyone.
    if (interrupted_ || (need != Need::Records && !OpenIndex())) Recover(need);
  } catch (...) {
    Leave();
    throw;
  }
}

void TableFile::Leave() noexcept {
  if (--latch_depth_ > 0) return;
  file_.Unlock(kLatchByte);
  // Only a pack may see a table that has been cut short as sound.
  if (std::exchange(packing_, false)) stale_ = true;
}

void TableFile::TakeLatch(LockKind kind) {
  // Another file now stands at the path. Locks on the old one mean nothing for it, so their counts
  // are dropped, and the new generation keeps older RecordLocks from touching the new counts.
  if (!file_.IsStillInPlace()) {
    file_ = File(Resolve(Location()), File::Mode::Update);
    record_locks_.clear();
    ++generation_;
    stale_ = true;
  }
  if (!file_.LockInTurn(kLatchByte, kind, kLatchPatience)) {
    throw Error(Location().string() + " is kept busy by another user.", Fault::InUse);
  }
  latch_kind_ = kind;
  // An unchanged head lets the header and the open index be kept; otherwise everything is read
  // anew under the latch.
  if (stale_ || file_.ReadUpTo(0, TableHeader::kHeadSize) != header_.Head() ||
      (kind == LockKind::Exclusive && index_ && !index_->IsStillInPlace())) {
    Reload();
  }
}

void TableFile::Reload() {
  // Stays set until the last line, and header_ is replaced only there, so a throw on the way
  // leaves the next latch to try again.
  stale_ = true;
  index_.reset();
  ++version_;
  TableHeader header(file_);
  if (header.Fields() != schema_) {
    throw Error(Location().string() + " has been replaced by a table with other fields.");
  }
  const std::optional<File> index = IndexIfAny(Location());
  // A journal left unfinished in the index file shows that a save was cut off.
  interrupted_ = index && mdx::Journal::ReadUnfinished(*index, header.RecordSize());

  const auto mark = index ? mdx::Mark::ReadFrom(*index) : std::nullopt;
  // The mark speaks for this header only when both carry the same stamp.
  const bool marked = mark && mark->stamp == header.Stamp();
  if (marked && mark->header_size != header.Bytes().size()) {
    ThrowDamaged(Location(), "its records do not begin where its header says");
  }
  const uint64_t size = file_.Size();
  const uint64_t held = header.RecordsIn(size);
  // One byte, the end mark, follows the last record: with a header of 100 bytes and 10 records of
  // 20, the right size is 301.
  untrimmed_ = size != header.OffsetOf(header.RecordCount() + 1) + 1;
  lost_ = 0;
  if (held < header.RecordCount()) {
    // A power cut can leave the count of an unfinished insert without its record.
    const bool torn_insert =
        mark && !marked && mark->record_count <= held && held + 1 == header.RecordCount();
    // Say the header counts 11 records, the file holds 10 and a mark with another stamp counts 10:
    // that is a torn insert, and the count goes back to 10. Had the file held 9, a record known to
    // the mark would be gone, which is damage except to a pack.
    if (!torn_insert && !packing_) ThrowDamaged(Location(), "it ends before its last record");
    if (!torn_insert) lost_ = header.RecordCount() - held;
    interrupted_ = interrupted_ || torn_insert;
    header.SetRecordCount(held);
  } else if (marked && header.RecordCount() < mark->record_count && held > header.RecordCount() &&
             file_.Read(header.OffsetOf(header.RecordCount() + 1), 1) != kEndOfTable) {
    // Room for more records is not enough for this error. The mark must also count more than the
    // header, and the byte after the last counted record must not be the end mark.
    ThrowDamaged(Location(), "it has more records than its header says");
  }
  header_ = std::move(header);
  stale_ = false;
}

// False when the index must be regenerated first.
bool TableFile::OpenIndex() {
  if (index_) return true;
  const Path path = mdx::PathBeside(Location());
  // True here means that there is nothing to open. index_ stays empty, and Index() throws for
  // whoever needs it.
  if (!header_.HasIndex() && !Exists(path)) return true;
  try {
    if (index_.emplace(path, schema_).IsCurrentFor(header_)) return true;
  } catch (...) {
    // If the check threw, index_ may already be filled, and the next call would take it as good.
    index_.reset();
    throw;
  }
  // An outdated index must not stay open either, for the same reason.
  index_.reset();
  return false;
}

void TableFile::Recover(Need need) {
  if (latch_kind_ == LockKind::Shared) {
    // Two readers who both held on to their latches would wait for each other.
    file_.Unlock(kLatchByte);
    TakeLatch(LockKind::Exclusive);
    // Between the two latches another user may have done the recovery, so the state is looked at
    // again.
    if (!interrupted_ && (need == Need::Records || OpenIndex())) return;
  }
  // The outdated index still supplies the definitions of its tags; only its contents are made
  // anew.
  Regenerate(IndexFile(mdx::PathBeside(Location()), schema_).Definitions());
}

void TableFile::MendTornRecord() {
  const std::optional<File> index = IndexIfAny(Location());
  const auto journal =
      index ? mdx::Journal::ReadUnfinished(*index, header_.RecordSize()) : std::nullopt;
  if (!journal || journal->record == 0 || journal->record > header_.RecordCount()) return;
  // The journal belongs to this table only if the header has the stamp from just before or just
  // after that save.
  if (header_.Stamp() != journal->stamp_before && header_.Stamp() != journal->stamp_after) return;
  // The old record is still whole, so the change never reached it and is dropped. Otherwise the
  // new one is written, which does no harm if it was already there, so a crash in here can be
  // mended again.
  if (Crc32(ReadRecord(journal->record)) == journal->old_checksum) return;
  file_.Write(header_.OffsetOf(journal->record), journal->new_record);
  file_.Sync();
}

void TableFile::ExpectReplacement() {
  if (working_) throw Error(Location().string() + " cannot be replaced in the middle of a save.");
  ++version_;
}

void TableFile::RequireGeneration(uint32_t generation) const {
  // A record number says nothing about another file, so it may not be used there.
  if (generation != generation_) {
    throw Error(Location().string() + " has been replaced since this record was read.");
  }
}

RecordLock::RecordLock(std::shared_ptr<TableFile> table, RecordNumber number, uint32_t generation,
                       Patience patience)
    : table_(std::move(table)), number_(number), generation_(generation) {
  // Number 0 would lock kLatchByte itself, the latch of the whole table.
  if (number == 0) throw Error("There is no record to lock.");
  table_->RequireGeneration(generation);
  // Locks on the same record through this table share one file lock: the first takes it and the
  // others are only counted.
  if (!table_->record_locks_.contains(number) &&
      !table_->file_.LockInTurn(kLatchByte + number, LockKind::Exclusive, patience)) {
    throw Error(
        "Another user is editing this record of " + table_->Location().filename().string() + ".",
        Fault::Locked);
  }
  ++table_->record_locks_[number];
}

RecordLock::~RecordLock() {
  // The generation is tested before the count is lowered, because after a replacement the same
  // number may be counted for a lock on the new file. The last holder gives up the file lock.
  if (!table_ || table_->generation_ != generation_ || --table_->record_locks_[number_] > 0) return;
  table_->record_locks_.erase(number_);
  table_->file_.Unlock(kLatchByte + number_);
}

}  // namespace vantorel::engine
