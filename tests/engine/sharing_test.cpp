#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dataset/table.h"
#include "engine/sample_table.h"
#include "files/processes.h"

namespace vantorel::test {
namespace {

using SharingTest = SampleTableTest;

TEST_F(SharingTest, EightProcessesTakeIdsFromOneCounter) {
  constexpr int kUsers = 8, kEach = 60;
  const Path counter_path = folder / "COUNTER.DBF";
  CreateTable(anna, counter_path, Schema({{"LAST", FieldType::Number, 5}}), {}, {"     0"});
  Create({});

  ASSERT_TRUE(RunAtOnce(kUsers, [&](int user) {
    Session session;
    Table counter({&session, counter_path});
    Table rows({&session, path}, "NAME");
    for (int i = 0; i < kEach; ++i) {
      counter.Edit(std::chrono::seconds(20));
      const int id = counter["LAST"].AsInteger() + 1;
      counter["LAST"].Set(id);
      counter.Post();
      rows.Add([&] {
        rows["ID"].Set(id);
        rows["NAME"].Set(QString("User %1").arg(user));
      });
      if (!rows.Lookup("ID", {id})) throw Error("A saved row is not found.");
    }
  }));

  const Table rows({&anna, path}, "ID");
  int count = 0, turns = 0;
  QString last_user;
  rows.ForEachRow([&] {
    EXPECT_EQ(rows["ID"].AsInteger(), ++count);
    turns += std::exchange(last_user, rows["NAME"].AsString()) != last_user;
  });
  EXPECT_EQ(count, kUsers * kEach);
  EXPECT_GT(turns, count / 4) << "nobody keeps the counter to himself";
  CheckIntegrity(anna, path);
}

TEST_F(SharingTest, ExclusiveUseOutlastsTheFilesAndBindsOnlyOthers) {
  Create(SampleRecords(3));
  const auto own = anna.Open(folder / "sample.dbf");
  {
    const ExclusiveUse hold = anna.HoldExclusively(path);
    PackTable(anna, path);
    EXPECT_THAT([&] { boris.Open(path); }, FailsWith(Fault::InUse, "SAMPLE.DBF"));
    DeleteTable(anna, path);
    EXPECT_THAT([&] { Create({}); }, FailsWith(Fault::InUse));
    CreateTable(anna, path, SampleFields(), SampleTagDefinitions(), SampleRecords(2));
    own->Append(SampleRecord(3));
  }
  EXPECT_EQ(Stored(path), SampleRecords(3));
}

TEST_F(SharingTest, ATableThatAnotherUserHasOpenIsNotReplaced) {
  Create({Deleted(SampleRecord(1))});
  const Path other = folder / "OTHER.DBF";
  CopyTable(anna, path, other);
  const auto his = boris.Open(path);
  const std::function<void()> refused[] = {
      [&] { PackTable(anna, path); }, [&] { DeleteTable(anna, path); },
      [&] { CopyTable(anna, other, path); }, [&] { RenameTable(anna, path, folder / "NEW.DBF"); }};
  for (const auto& work : refused) EXPECT_THAT(work, FailsWith(Fault::InUse, "SAMPLE.DBF"));
  EXPECT_EQ(Stored(path).size(), 1U);
}

TEST_F(SharingTest, AUserWhoHasTheTableOpenMendsWhatAnotherOnesCrashLeft) {
  Create(SampleRecords(20));
  const View by_record{anna.Open(path)};
  const View by_id{by_record.table, "ID"};
  ASSERT_EQ(by_id.CountRows(), 20U);
  ChildProcess writer([&] {
    WatchFileChanges([&](const FileChange& change) {
      if (change.kind == FileChange::Kind::Sync && change.path == path) _exit(0);
    });
    boris.Open(path)->Append(SampleRecord(21));
  });
  writer.Wait();

  // The index is first needed, and regenerated, in the middle of a walk in record order.
  View filtered = by_record;
  filtered.filters = {[&](std::string_view) { return by_id.Find({21.0}).has_value(); }};
  EXPECT_EQ(filtered.CountRows(), 21U);
  EXPECT_EQ(Stored(path), SampleRecords(21));

  filtered.filters = {[&](std::string_view record) { return filtered.table->Append(record) > 0; }};
  EXPECT_THAT([&] { filtered.CountRows(); }, FailsWith(Fault::Other, "being read"));
}

TEST_F(SharingTest, ABatchNeverReportsSavesThatWentToAReplacedFile) {
  Create(SampleRecords(2));
  Batch batch(anna);
  anna.Open(path)->Append(SampleRecord(3));
  EXPECT_THAT([&] { PackTable(anna, path); }, FailsWith(Fault::Other, "middle of a save"));
  CopyDataFile(path, path);
  EXPECT_THAT([&] { batch.Commit(); }, FailsWith(Fault::Other, "replaced"));
  EXPECT_EQ(Stored(path), SampleRecords(2));
}

TEST_F(SharingTest, ABatchWithAFailedChangeCommitsNoTable) {
  Create(SampleRecords(2));
  const Path other = folder / "OTHER.DBF";
  CopyTable(anna, path, other);
  Patch(path, file_size(path) - SampleFields().RecordSize() + 10, "Changed behind the index");

  Batch batch(anna);
  anna.Open(other)->Append(SampleRecord(3));
  EXPECT_THAT([&] { Overwrite(*anna.Open(path), 2, SampleRecord(9)); }, FailsWith(Fault::Damaged));
  EXPECT_THROW(batch.Commit(), Error);
  EXPECT_EQ(Stored(other), SampleRecords(2));
}

TEST_F(SharingTest, WhatOneAccountCreatesAnotherOfTheOfficeCanUse) {
  if (geteuid() != 0) GTEST_SKIP() << "Only the administrator can act as other accounts.";
  constexpr gid_t kOffice = 4000;
  ASSERT_EQ(chown(folder.Location().c_str(), 0, kOffice), 0);
  ASSERT_EQ(chmod(folder.Location().c_str(), 0770), 0);
  const auto run_as = [&](uid_t account, const std::function<void()>& work) {
    return ChildProcess([&] {
             if (setgroups(1, &kOffice) != 0 || setgid(account) != 0 || setuid(account) != 0) {
               throw Error("Cannot change the account.");
             }
             umask(077);
             work();
           })
        .Wait();
  };
  const Path copy = folder / "COPY.DBF", renamed = folder / "RENAMED.DBF";
  EXPECT_EQ(0, run_as(4001, [&] { Create(SampleRecords(1)); }));
  EXPECT_EQ(0, run_as(4002, [&] {
              boris.Open(path)->Append(SampleRecord(2));
              PackTable(boris, path);
              CopyTable(boris, path, copy);
              RenameTable(boris, copy, renamed);
            }));
  EXPECT_EQ(0, run_as(4001, [&] {
              for (const Path& table : {path, renamed}) anna.Open(table)->Append(SampleRecord(3));
            }));
  EXPECT_EQ(Stored(renamed), SampleRecords(3));
  EXPECT_EQ(status(renamed).permissions(), std::filesystem::perms(0660));
}

}  // namespace
}  // namespace vantorel::test
