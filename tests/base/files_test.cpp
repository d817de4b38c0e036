/*
 * Exercises on temporary folders how stored paths and masks find files whatever their case, how a
 * file is replaced whole or not at all, and how locks on one name exclude each other.
 */
#include <gmock/gmock.h>

#include "base/name_lock.h"
#include "base/replacement.h"
#include "files/failures.h"
#include "files/temp_folder.h"

namespace vantorel::test {
namespace {

using std::filesystem::perms;
using testing::ElementsAre;

TEST(PathsTest, AStoredPathFindsTheFileThatIsMeant) {
  const TempFolder folder;
  CreateFolders(folder / "Data/Αρχείο");
  // The twins differ only in case, so they need a file system that tells case apart. An exact
  // spelling must then win over a looser match.
  for (const char* name : {"People.dbf", "twin.txt", "TWIN.TXT"}) {
    File(folder / "Data/Αρχείο" / name, File::Mode::Create);
  }
  // Backslashes separate folders too, and a doubled or trailing separator is dropped. A part that
  // does not exist, such as New, keeps its spelling, while the data before it still becomes Data.
  const std::pair<const char*, const char*> cases[] = {
      {"DATA\\αρχείο\\PEOPLE.DBF", "Data/Αρχείο/People.dbf"},
      {"data//Αρχείο\\", "Data/Αρχείο"},
      {"data/..\\DATA", "Data/../Data"},
      {"data\\New\\File.x", "Data/New/File.x"},
      {"data/Αρχείο/twin.txt", "Data/Αρχείο/twin.txt"},
      {"data/Αρχείο/TWIN.TXT", "Data/Αρχείο/TWIN.TXT"}};
  for (const auto& [stored, meant] : cases) EXPECT_EQ(Resolve(folder / stored), folder / meant);
  EXPECT_THAT(ListFiles(folder / "DATA/Αρχείο", "*.DBF"),
              ElementsAre(folder / "Data/Αρχείο/People.dbf"));
  EXPECT_THAT(ListFiles(folder / "missing", "*"), ElementsAre());
}

TEST(PathsTest, MasksAndPlainNames) {
  // The mask works on letters, not bytes: ζ takes Ζ, the question mark takes the two-byte ω, Η
  // takes ή despite its accent, and the star takes the 1.
  EXPECT_TRUE(MatchesMask("Ζωή1.dbf", "ζ?Η*.DBF"));
  EXPECT_FALSE(MatchesMask("A.DBF.TMP", "*.DBF"));
  EXPECT_FALSE(MatchesMask("A.DBF", "A?.DBF"));
  EXPECT_TRUE(IsPlainFileName("Ζωή 1.txt"));
  for (const char* name : {"", "..", "a/b", "a\\b", "c:a", "*.dbf", "a\nb"}) {
    EXPECT_FALSE(IsPlainFileName(name)) << name;
  }
}

TEST(ReplacementTest, AFailureLeavesTheOldFileAndSuccessKeepsItsPermissions) {
  const TempFolder folder;
  const Path path = folder / "NOTES.TXT";
  ReplaceFile(path, "old");
  permissions(path, perms(0640));
  for (const auto kind :
       {FileChange::Kind::Write, FileChange::Kind::Sync, FileChange::Kind::Move}) {
    WatchFileChanges([&](const FileChange& change) {
      if (change.kind == kind) throw Error("The disk is full.");
    });
    EXPECT_THROW(ReplaceFile(path, "new"), Error);
    // The watcher refers to the loop's kind, so it is taken away before that variable ends with
    // this pass.
    WatchFileChanges({});
    EXPECT_EQ(ReadWholeFile(path), "old");
  }
  ReplaceFile(folder / "notes.txt", "new");
  EXPECT_EQ(ReadWholeFile(path), "new");
  EXPECT_EQ(status(path).permissions(), perms(0640));
  // One entry means that notes.txt replaced NOTES.TXT rather than joining it, and that the three
  // failures left nothing behind.
  EXPECT_THAT(ListFiles(folder.Location(), "*"), ElementsAre(path));
  EXPECT_THAT([&] { ReplaceFile(folder / "none/A.TXT", ""); }, FailsWith(Fault::Missing, "A.TXT:"));
}

TEST(NameLockTest, EverySpellingOfANameIsOneLock) {
  const TempFolder folder;
  CreateFolders(folder / "Data");
  NameLock other(folder / "DATA\\a.ini");
  {
    // The block ends the life of this lock: other is refused while the shared lock is held and
    // gets the name once first is destroyed.
    NameLock first(folder / "Data/A.INI");
    ASSERT_TRUE(first.Take(LockKind::Shared, Patience(0)));
    EXPECT_FALSE(other.Take(LockKind::Exclusive, Patience(0)));
    EXPECT_TRUE(NameLock(folder / "Data/B.INI").Take(LockKind::Exclusive, Patience(0)));
  }
  EXPECT_TRUE(other.Take(LockKind::Exclusive, Patience(0)));
}

}  // namespace
}  // namespace vantorel::test
