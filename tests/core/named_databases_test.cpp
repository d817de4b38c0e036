/*
 * Creates and deletes named sets of tables in the shared folder and checks that a failed creation
 * leaves nothing behind. Failures are provoked through WatchFileChanges, whose handler can throw
 * to make a file change fail.
 */
#include "core/named_databases.h"

#include <gmock/gmock.h>

#include "core/records.h"
#include "harness/office.h"

namespace vantorel::test {
namespace {

class NamedDatabases : public testing::Test {
 protected:
  // A handler may refer to locals of a test that has ended, so it must go before anything else
  // changes a file; this body runs before office is destroyed.
  ~NamedDatabases() override { WatchFileChanges({}); }

  Office office;
  AppContext& admin = office.LogIn("ADMIN");
  const Path shared = admin.Folders.SharedDataDir;
};

TEST_F(NamedDatabases, ANameMustBeFitForAFileAndFree) {
  // TOOLONG1 has eight characters, and files such as PNEXT.DBF put one more before the name.
  for (const char* name : {"", "A/B", "A\\B", "..", "A.B", "A*", "A?", "A B", "C:", "TOOLONG1"})
    EXPECT_THROW(CreateDatabase(admin, shared, name), Refusal) << name;

  const File stray(shared / "nhalf.dbf", File::Mode::Create);
  // One leftover file makes the name taken, whatever its case, and the refusal must add no others.
  EXPECT_THROW(CreateDatabase(admin, shared, "HALF"), Refusal);
  EXPECT_EQ(ListFiles(shared, "*HALF*").size(), 1);
}

TEST_F(NamedDatabases, OneNamedLikeTheTemplatesSurvivesTheNext) {
  for (const char* name : {"DEFAULT", "NEXT"}) CreateDatabase(admin, shared, name);
  EXPECT_EQ(ListDatabases(shared), (QStringList{"DEFAULT", "MAIN", "NEXT"}));
  IdCounterTable counters(admin, admin.At(shared / "$NEXT.DBF"));
  for (const char* table : {"PNEXT.DBF", "NNEXT.DBF", "RNEXT.DBF"})
    EXPECT_EQ(counters.GetNewID(Table(admin.At(shared / table))), 1) << table;
}

TEST_F(NamedDatabases, AFailingWriteAnywhereLeavesNoHalfSet) {
  for (int failing = 0;; ++failing) {
    int changes = 0;
    WatchFileChanges([&](const FileChange&) {
      // With failing at 2, changes 0 and 1 pass and the third throws. The count goes on, so the
      // clean-up is not hit again; the loop ends once creation needs no more changes than failing.
      if (changes++ == failing) throw Error("disk full");
    });
    try {
      CreateDatabase(admin, shared, "NEXT");
      break;
    } catch (const Error&) {
      ASSERT_THAT(ListFiles(shared, "*NEXT*"), testing::IsEmpty()) << "change " << failing;
    }
  }
  EXPECT_EQ(ListFiles(shared, "*NEXT*").size(), 12);
}

TEST_F(NamedDatabases, ADeletionThatFailsSaysSoAndCanBeRepeated) {
  CreateDatabase(admin, shared, "OLD");
  WatchFileChanges([](const FileChange& change) {
    if (change.path.filename() == "POLD.DBF") throw Error("no permission");
  });
  EXPECT_THROW(DeleteDatabases(admin, shared, {"OLD"}), Refusal);
  WatchFileChanges({});
  // The first attempt may have removed part of the set, so the second must cope with files already
  // gone.
  DeleteDatabases(admin, shared, {"OLD"});
  EXPECT_THAT(ListFiles(shared, "*OLD*"), testing::IsEmpty());
}

}  // namespace
}  // namespace vantorel::test
