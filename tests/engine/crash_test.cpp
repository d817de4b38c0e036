// A writer is stopped at every change that it makes to a file, in every way that we can think of.
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "base/bytes.h"
#include "engine/sample_table.h"
#include "files/processes.h"

namespace vantorel::test {
namespace {

constexpr int kRows = 30;  // fills the leaves of the name tags, so that an insert splits one
constexpr size_t kSector = 512;

struct Work {
  std::string name;
  std::function<void(Session&, const Path&)> run;
};
// googletest finds this by the type of its argument, and PrintToStringParamName makes the printed
// text part of the test's name, so names must be unique and hold only letters, digits and
// underscores.
void PrintTo(const Work& work, std::ostream* out) { *out << work.name; }

// PowerCutTest takes the first five entries by position, so Pack and Regenerate must stay behind
// them.
const Work kWorks[] = {
    {"Insert", [](Session& user, const Path& path) { user.Open(path)->Append(SampleRecord(99)); }},
    {"Update",
     [](Session& user, const Path& path) { Overwrite(*user.Open(path), 5, SampleRecord(99)); }},
    {"UpdateOfNoKey",
     [](Session& user, const Path& path) {
       std::string record = SampleRecord(5);
       // Replaces the last 508 bytes and keeps the length; with a shorter record the offset would
       // wrap and replace would throw.
       record.replace(record.size() - 508, 508, 508, '!');
       Overwrite(*user.Open(path), 5, record);
     }},
    {"Delete", [](Session& user,
                  const Path& path) { Overwrite(*user.Open(path), 5, Deleted(SampleRecord(5))); }},
    {"Batch",
     [](Session& user, const Path& path) {
       Batch batch(user);
       for (int i = 5; i < 8; ++i) {
         user.Open(path)->Append(SampleRecord(90 + i));
         Overwrite(*user.Open(path), i, SampleRecord(70 + i));
       }
       batch.Commit();
     }},
    {"Pack", PackTable},
    {"Regenerate", RegenerateIndexes}};

// The part of a write that lies in its first sector.
std::string_view FirstSector(uint64_t offset, std::string_view bytes) {
  // At offset 1000, which is 488 bytes into a sector, this gives 24 bytes; on a sector's boundary
  // it gives up to 512. A write that ends sooner comes back whole.
  return bytes.substr(0, kSector - offset % kSector);
}

// Calls `stop` in place of the change with this number, or, if `torn`, part way through it.
void StopAt(int step, bool torn, const std::function<void()>& stop) {
  // The count starts at 0 and lives in the watcher. Only one change is stopped, so when `stop`
  // throws, the later ones go through.
  WatchFileChanges([=, seen = 0](const FileChange& change) mutable {
    if (seen++ != step) return;
    if (torn && change.kind == FileChange::Kind::Write) {
      Patch(change.path, change.offset, FirstSector(change.offset, change.bytes));
    }
    stop();
  });
}

class CrashTest : public SampleTableTest, public testing::WithParamInterface<Work> {
 protected:
  CrashTest() {
    before[1] = Deleted(before[1]);
    Create(before);
    // A trial run counts the changes that the tests step through and leaves the new state to
    // compare with. The watcher is taken off before the table is made again, or those changes
    // would count too.
    WatchFileChanges([&](const FileChange&) { ++step_count; });
    Work();
    WatchFileChanges({});
    after = Stored(path);
    Create(before);
  }

  void Work() {
    Session user;
    GetParam().run(user, path);
  }

  // The table is sound and free, and every record is wholly old or wholly new.
  void ExpectOldOrNew() {
    Records found = Stored(path);
    // A stopped batch may leave some records new and others old, so each is judged by itself. The
    // size must still be the old 30 or the new 33, not one between.
    if (GetParam().name == "Batch") {
      ASSERT_THAT(found.size(), testing::AnyOf(before.size(), after.size()));
      for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_TRUE(found[i] == after[i] || (i < before.size() && found[i] == before[i])) << i;
      }
    } else {
      EXPECT_TRUE(found == before || found == after);
    }
    const ExclusiveUse hold = boris.HoldExclusively(path);
    Overwrite(*boris.Open(path), 5, found[4] = SampleRecord(200));
    boris.Open(path)->Append(found.emplace_back(SampleRecord(201)));
    boris.Open(path)->Append(found.emplace_back(SampleRecord(202)));
    CheckIntegrity(boris, path);
  }

  Records before = SampleRecords(kRows);
  Records after;
  int step_count = 0;
};

TEST_P(CrashTest, AProcessDiesAtEachWrite) {
  constexpr int kStopped = 9;
  // Each change gets two rounds: step 6 stops in place of change 3, and step 7 tears it. A change
  // that is not a write stops the same way in both.
  for (int step = 0; step < 2 * step_count; ++step) {
    SCOPED_TRACE(step);
    Create(before);
    ChildProcess writer([&] {
      // _exit runs no destructors, so the session cannot tidy up on its way out. The exit status
      // shows that the writer did reach the stop.
      StopAt(step / 2, step % 2 == 1, [] { _exit(kStopped); });
      Work();
    });
    ASSERT_EQ(writer.Wait(), kStopped);
    ExpectOldOrNew();
  }
}

TEST_P(CrashTest, EachWriteFails) {
  for (int step = 0; step < step_count; ++step) {
    SCOPED_TRACE(step);
    Create(before);
    const auto kept_open = anna.Open(path);
    // Only this change fails and any that undo the save go through, so the table must be exactly
    // the old one here, even for a batch.
    StopAt(step, true, [] { throw Error("The disk is full."); });
    EXPECT_THAT([&] { GetParam().run(anna, path); }, FailsWith(Fault::Other, "full"));
    WatchFileChanges({});
    EXPECT_TRUE(Stored(path) == before);
    EXPECT_THAT(ListFiles(folder.Location(), "*.TMP"), testing::IsEmpty());

    GetParam().run(anna, path);
    EXPECT_TRUE(Stored(path) == after) << "the same user can try again";
  }
}

TEST_P(CrashTest, EveryWriteFailsFromSomeMomentOn) {
  for (int step = 0; step < step_count; ++step) {
    SCOPED_TRACE(step);
    Create(before);
    WatchFileChanges([&, seen = 0](const FileChange&) mutable {
      // Changes that would undo the save fail as well, also while the session in Work closes, so
      // either state is accepted afterwards.
      if (seen++ >= step) throw Error("The server has gone.");
    });
    EXPECT_THROW(Work(), Error);
    WatchFileChanges({});
    ExpectOldOrNew();
  }
}

INSTANTIATE_TEST_SUITE_P(, CrashTest, testing::ValuesIn(kWorks), testing::PrintToStringParamName());

// After a power cut, a write that was not flushed has reached the disk wholly, in part or not at
// all, whatever became of the writes around it.
class PowerCutTest : public CrashTest {
 protected:
  struct Write {
    Path file;
    uint64_t offset;
    std::string bytes;
    bool flushed = false;
  };

  void RestoreAfterCut(const std::vector<Write>& writes) {
    std::map<Path, std::string> images = originals;
    for (const Write& write : writes) {
      // 0 keeps the write whole, 1 keeps its first sector and 2 loses it. A flushed write is kept
      // whole.
      const size_t fate = write.flushed ? 0 : random() % 3;
      if (fate == 2) continue;
      const std::string_view bytes =
          fate == 0 ? write.bytes : FirstSector(write.offset, write.bytes);
      // Only the table and its index have an image; at() throws for a write to another file.
      std::string& image = images.at(write.file);
      image.resize(std::max<size_t>(image.size(), write.offset + bytes.size()));
      PutText(image, write.offset, bytes);
    }
    for (const auto& [file, image] : images) ReplaceFile(file, image);
  }

  // Read once the base class has made the table again, so these are the files as they stood before
  // the work.
  std::map<Path, std::string> originals{{path, ReadWholeFile(path)},
                                        {index_path, ReadWholeFile(index_path)}};
  std::mt19937 random;
};

TEST_P(PowerCutTest, ThePowerFailsBeforeEachFlushAndAfterTheSave) {
  std::vector<Write> writes;
  std::vector<std::vector<Write>> moments;
  WatchFileChanges([&](const FileChange& change) {
    if (change.kind == FileChange::Kind::Write) {
      return writes.push_back({change.path, change.offset, std::string(change.bytes)});
    }
    // The copy comes before the marking, so in this moment the writes that the flush is about to
    // cover can still be lost.
    moments.push_back(writes);
    for (Write& write : writes) write.flushed |= write.file == change.path;
  });
  Work();
  WatchFileChanges({});

  // Each moment is cut 12 times with fresh random fates: 4 moments make 48 cuts.
  for (size_t cut = 0; cut < 12 * moments.size(); ++cut) {
    SCOPED_TRACE(cut);
    RestoreAfterCut(moments[cut % moments.size()]);
    ExpectOldOrNew();
  }
  for (int cut = 0; cut < 6; ++cut) {
    RestoreAfterCut(writes);
    EXPECT_TRUE(Stored(path) == after);
  }
}

INSTANTIATE_TEST_SUITE_P(, PowerCutTest, testing::ValuesIn(kWorks, kWorks + 5),
                         testing::PrintToStringParamName());

TEST_F(SampleTableTest, AWriterThatIsKilledLosesNoSaveThatItAcknowledged) {
  // Save n inserts a record when n is even, and otherwise overwrites one of the first.
  const auto apply = [](Records& records, int save) -> RecordNumber {
    if (save % 2 == 0) records.emplace_back();
    // Save 4 appends a record, while save 33 overwrites record 1 + 33 % 30 = 4.
    const RecordNumber number = save % 2 == 0 ? records.size() : 1 + save % kRows;
    records[number - 1] = SampleRecord(1000 + save);
    return number;
  };
  // Mapped before the child starts and shared with it, so that its count can still be read here
  // once it has been killed.
  void* const shared =
      mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& acknowledged = *new (shared) std::atomic<int>(0);
  Records model = SampleRecords(kRows);
  Create(model);
  std::mt19937 random;

  for (int round = 0, done = 0; round < 40; ++round) {
    acknowledged = done;
    ChildProcess writer([&] {
      const auto table = anna.Open(path);
      for (int save = done;; acknowledged = ++save) {
        // This changes the child's own model; the parent repeats the acknowledged saves on its
        // own.
        const RecordNumber number = apply(model, save);
        if (save % 2 == 0) {
          table->Append(model.back());
        } else {
          Overwrite(*table, number, model[number - 1]);
        }
      }
    });
    // However slow the machine, every other round gets past its first save.
    for (int wait = 0; round % 2 == 1 && acknowledged == done && wait < 5000; ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::microseconds(1000 + random() % 15000));
    writer.Kill();

    while (done < acknowledged) apply(model, done++);
    const Records found = Stored(path);
    // The kill can fall between a save and its acknowledgement, so one save more than the count is
    // allowed, and no other difference.
    if (found != model) apply(model, done++);
    ASSERT_TRUE(found == model) << "round " << round;
  }
  EXPECT_GT(acknowledged, 0);
  EXPECT_NO_THROW(boris.HoldExclusively(path));
  munmap(shared, sizeof(int));
}

}  // namespace
}  // namespace vantorel::test
