// Saving: changes are made in memory under the exclusive latch, and then written in an order that a
// crash may interrupt anywhere.
#include <utility>

#include "base/bytes.h"
#include "base/error.h"
#include "engine/table_file.h"

namespace vantorel::engine {
namespace {

// A disk writes each sector wholly or not at all; only a change that spans two can be torn.
bool CanBeTorn(uint64_t offset, std::string_view before, std::string_view after) {
  constexpr uint64_t kSector = 512;
  std::optional<uint64_t> sector;
  for (size_t i = 0; i < before.size(); ++i) {
    if (before[i] == after[i]) continue;
    if (sector && *sector != (offset + i) / kSector) return true;
    sector = (offset + i) / kSector;
  }
  return false;
}

}  // namespace

RecordNumber TableFile::Append(std::string_view record) {
  RecordNumber number = 0;
  Save([&] {
    number = RecordCount() + 1;
    spoiled_ = true;
    if (index_) index_->Update(number, {}, record);
    appended_ += record;
    spoiled_ = false;
  });
  return number;
}

std::string TableFile::Update(RecordNumber number, uint32_t generation,
                              const std::function<void(std::string&)>& change) {
  std::string record;
  Save([&] {
    RequireGeneration(generation);
    const std::string stored = record = ReadRecord(number);
    change(record);
    if (record == stored) return;
    spoiled_ = true;
    if (index_) index_->Update(number, stored, record);
    if (number > header_.RecordCount()) {
      PutText(appended_, (number - header_.RecordCount() - 1) * record.size(), record);
    } else {
      changed_.try_emplace(number, Change{stored}).first->second.new_record = record;
    }
    spoiled_ = false;
  });
  return record;
}

void TableFile::Save(const std::function<void()>& work) {
  Batch batch(session_);
  if (!working_) {
    Enter(Need::Writing);
    working_ = true;
    session_.batch_.push_back(shared_from_this());
  }
  if (spoiled_) RequireSoundWork();
  ++version_;
  work();
  batch.Commit();
}

void TableFile::RequireSoundWork() const {
  if (spoiled_) throw Error("An earlier change to " + Location().string() + " has failed.");
  if (!file_.IsStillInPlace()) {
    throw Error(Location().string() + " has been replaced in the middle of a save.");
  }
}

void TableFile::CommitWork() {
  if (!appended_.empty() || !changed_.empty()) WriteWork();
  EndWork();
}

void TableFile::WriteWork() {
  const TableHeader next = header_.Next(RecordCount());
  const bool keys_changed = index_ && index_->Nodes().HasChanges();
  const auto write_journal = [&](RecordNumber number, const Change& change) {
    index_->WriteJournal(
        {header_.Stamp(), next.Stamp(), number, Crc32(change.old_record), change.new_record});
    index_->Sync();
  };
  const auto needs_journal = [&](RecordNumber number, const Change& change) {
    return index_ && CanBeTorn(header_.OffsetOf(number), change.old_record, change.new_record);
  };

  bool header_written = false;
  try {
    if (index_ && !index_->IsWritable()) index_->WriteMark(header_);  // fails, naming the file
    if (keys_changed) index_->Nodes().WriteNewBlocks();
    if (!appended_.empty()) {
      file_.Write(header_.OffsetOf(header_.RecordCount() + 1),
                  appended_ + std::string(kEndOfTable));
      // The index's mark shows up a count that is one record ahead; no other may reach the disk.
      if (!index_ || appended_.size() > header_.RecordSize()) file_.Sync();
    }
    // An unfinished journal also says that keys may have changed, should the header's write be
    // lost.
    if (const auto first = changed_.begin();
        first != changed_.end() && (keys_changed || needs_journal(first->first, first->second))) {
      write_journal(first->first, first->second);
    }
    header_written = true;
    file_.Write(0, next.Head());
    for (const auto& [number, change] : changed_) {
      if (number != changed_.begin()->first && needs_journal(number, change)) {
        file_.Sync();  // the journal has room for one record
        write_journal(number, change);
      }
      file_.Write(header_.OffsetOf(number), change.new_record);
    }
    file_.Sync();
    if (untrimmed_) TrimBeyondCount(next);
    if (keys_changed) {
      index_->WriteChanges();
      index_->Sync();
    }
    // Not flushed: a lost mark costs only a regeneration.
    if (index_) index_->WriteMark(next);
  } catch (const Error&) {
    UndoWrites(header_written);
    throw;
  }
  header_ = next;
}

// Records that a crash has left beyond the count are no part of the table; cut away, they no longer
// show to programs that go by the file's length.
void TableFile::TrimBeyondCount(const TableHeader& header) {
  const uint64_t end = header.OffsetOf(header.RecordCount() + 1);
  const uint64_t size = file_.Size();
  if (size >= end && size != end + 1) {
    file_.Write(end, kEndOfTable);
    if (size > end + 1) file_.Truncate(end + 1);
    file_.Sync();
  }
  untrimmed_ = false;
}

void TableFile::UndoWrites(bool header_written) noexcept {
  try {
    if (header_written) {
      for (const auto& [number, change] : changed_) {
        file_.Write(header_.OffsetOf(number), change.old_record);
      }
      // With a new stamp, since the index may have been touched.
      file_.Write(0, header_.Next(header_.RecordCount()).Head());
    }
    file_.Write(header_.OffsetOf(header_.RecordCount() + 1), kEndOfTable);
    file_.Sync();
  } catch (const Error&) {
    // The files are then as after a crash, which the next user of the table mends.
  }
}

void TableFile::DropWork() noexcept {
  if (!working_) return;
  stale_ = true;
  ++version_;
  EndWork();
}

void TableFile::EndWork() noexcept {
  appended_ = {};
  changed_.clear();
  spoiled_ = working_ = false;
  Leave();
}

}  // namespace vantorel::engine
