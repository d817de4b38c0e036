/*
 * Runs Rebuild, ReIndex, Repair, Pack and Zap on real tables, mostly through the dialog and twice
 * by calling the work directly in a child process that is made to end halfway. The tests first
 * damage files, refuse writes or delete rows, then compare record counts, rows or whole files with
 * what must be left. They share one closing step: TearDown checks each table of the common and
 * shared folders, so a test has to leave them whole even when it damages them on the way.
 */
#include <unistd.h>

#include <QProcess>

#include "admin/maintenance.h"
#include "admin/maintenance_fixture.h"
#include "app/main_window_fixture.h"
#include "base/replacement.h"
#include "controls/grid.h"
#include "core/records.h"
#include "dataset/text.h"
#include "engine/index_layout.h"
#include "engine/record_stream.h"
#include "engine/table_services.h"
#include "files/failures.h"
#include "files/processes.h"

namespace vantorel::test {
namespace {

class Maintenance : public MaintenanceTest {
 protected:
  // A failed check is recorded and the loop goes on, so one damaged table does not hide the next.
  void TearDown() override {
    MaintenanceTest::TearDown();
    for (const Path& folder : {admin.Folders.CommonDataDir, admin.Folders.SharedDataDir}) {
      for (const Path& table : ListFiles(folder, "*.DBF"))
        EXPECT_NO_THROW(engine::CheckIntegrity(admin.Session, table)) << table;
    }
  }

  // CMAIN.DBF gives CMAIN.MDX in the same folder.
  static Path IndexOf(const TableRef& table) { return Path(table.path).replace_extension(".MDX"); }
  // Sets the last id given out for a table. Update works on the row that FindKey reaches, so the
  // table must have its row in the counter file.
  static void SetCounter(const TableRef& file, const QString& table, int id) {
    Table counters(file, "FILE");
    counters.FindKey({table});
    counters.Update([&] { counters["ID"].Set(id); });
  }
};

TEST_F(Maintenance, RebuildBringsBackMissingGarbledAndForeignIndexes) {
  AddCompany("ACME");
  TMainForm& main = Start();
  Maintain(main, [&](QDialog& form) {
    // Nobody else can log in while the dialog is open, so the index files below are changed with
    // no other user at work on them.
    EXPECT_THAT([&] { office.LogIn("ADMIN"); }, FailsWith(Fault::InUse));
    RemoveFile(IndexOf(admin.Companies()));
    ReplaceFile(IndexOf(admin.People()), std::string(5000, 'x'));
    CopyDataFile(IndexOf(admin.Common("MAIL.DBF")), IndexOf(admin.Deliveries()));
    Select(form, {"MAIN"});
    TakePicture(form, "maintenance");
    // ReIndex needs a usable index and has none here: the first is missing, the second garbled and
    // the third belongs to MAIL.DBF. Each table is reported by itself, and no completion is
    // expected.
    for (const char* table : {"CMAIN.DBF", "PMAIN.DBF", "RMAIN.DBF"})
      ExpectMessage(Msg::TableFailed, Answer::Ok, table);
    Click(form, "ReIndexBtn");
    // Rebuild makes the indexes without the old ones, after which ReIndex succeeds on the same
    // tables.
    Complete(form, "RebuildBtn");
    Complete(form, "ReIndexBtn");
  });
  EXPECT_EQ(TextOf(*main.Launch(Application::Companies), "C_NAME"), "ACME");
}

TEST_F(Maintenance, EveryOperationRunsOnEveryTableOfAnInstallation) {
  Maintain(Start(), [&](QDialog& form) {
    const auto run_all = [&] {
      Find<QListWidget>(form, "FileList").selectAll();
      for (const char* button : {"ReIndexBtn", "RebuildBtn", "RepairBtn"}) Complete(form, button);
      Complete(form, "PackBtn", Msg::ConfirmPack);
    };
    run_all();
    ChooseItem(form, "Directory", 1);
    EXPECT_FALSE(Find(form, "BackupBtn").isEnabled());
    run_all();
    ChooseItem(form, "ModeGroup", kCommon);
    run_all();
    // All the common tables are still selected, the user table among them, so Zap ends in this
    // message and no question comes first.
    ExpectMessage(Msg::UserTableNotZapped);
    Click(form, "ZapBtn");
  });
  // Three rows with id 0 and ADMIN: the operations must not cost a live row.
  EXPECT_EQ(Table(admin.Users()).RecordCount(), 4);
  EXPECT_EQ(Table(admin.Resource("NMED.DBF")).RecordCount(), 7);
  EXPECT_EQ(Table(admin.Common("US_GROUP.DBF")).RecordCount(), 1);
  // An untouched installation also gives its first company id 2, so the counter has not moved.
  EXPECT_EQ(AddCompany("FIRST"), 2);
}

TEST_F(Maintenance, TheDeletionStatusCountsWhatPackRemovesAndZapKeepsTheCounter) {
  for (int i = 0; i < 6; ++i) AddCompany("ACME");
  for (const RecordId company : {2, 3, 4}) Delete(admin.Companies(), "C_ID", company);
  TMainForm& main = Start();
  // Opens the window anew on each call, so the figures are counted again after every operation.
  const auto expect_status = [&](const QStringList& figures) {
    Administer(main, "DeletionStatusItem", "DeletedForm", [&](QDialog& form) {
      EXPECT_EQ((QStringList{TextOf(form, "Edit1"), TextOf(form, "Edit7"), TextOf(form, "Edit13")}),
                figures);
      EXPECT_EQ(TextOf(form, "Edit18"), "0 %");
      // In every language a column is as wide as its title.
      for (const auto& [title, figure] : {std::pair{"RecordsLabel", "Edit1"},
                                          {"DeletedLabel", "Edit7"},
                                          {"PercentLabel", "Edit13"}})
        EXPECT_LE(Find(form, title).width(), Find(form, figure).width()) << title;
      TakePicture(form, "deletion-status");
    });
  };
  // The table starts with two rows of its own, and six companies make 8. Three of them are
  // deleted, and 3 of 8 is 37.5, shown as 37.
  expect_status({"8", "3", "37 %"});
  Maintain(main, [&](QDialog& form) {
    Select(form, {"MAIN"});
    Complete(form, "PackBtn", Msg::ConfirmPack);
    // After a No nothing may be erased: the next status still counts the 5 rows that Pack left.
    ExpectMessage(Msg::ConfirmZap, Answer::No);
    Click(form, "ZapBtn");
  });
  expect_status({"5", "0", "0 %"});
  Maintain(main, [&](QDialog& form) {
    Select(form, {"MAIN"});
    Complete(form, "ZapBtn", Msg::ConfirmZap);
  });
  // Zap erases the companies but leaves the two rows that the table started with.
  expect_status({"2", "0", "0 %"});
  // The six companies had ids 2 to 7. Had Zap set the counter back, the new one would get an id
  // that was already used.
  EXPECT_EQ(AddCompany("NEW"), 8);
}

TEST_F(Maintenance, PackKeepsAUniqueTagThatAnotherProgramMade) {
  const RecordId acme = AddCompany("ACME");
  AddCompany("BETA");
  // Leaves Pack a row to remove.
  Delete(admin.Companies(), "C_ID", acme);
  // Its tag C_ID made unique, and no mark of ours left in the index.
  const Path index = IndexOf(admin.Companies());
  for (const engine::mdx::StoredTag& tag : engine::mdx::ReadTags(File(index, File::Mode::Read))) {
    if (tag.definition.name != "C_ID") continue;
    File(index, File::Mode::Update).Write(tag.header_page * engine::kPageSize + 8, "\x50");
    File(index, File::Mode::Update).Write(tag.header_page * engine::kPageSize + 23, "\x40");
  }
  // Zeros cover the mark over its full length, so the rest of the index keeps its place.
  File(index, File::Mode::Update)
      .Write(engine::mdx::kMarkAt, std::string(engine::mdx::kMarkSize, '\0'));
  TMainForm& main = Start();
  Maintain(main, [&](QDialog& form) {
    Select(form, {"MAIN"});
    Complete(form, "PackBtn", Msg::ConfirmPack);
  });
  // The definitions are read from disk after Pack, so the tag is unique only if Pack carried that
  // over from the index changed above.
  const auto tags = engine::ReadTagDefinitions(admin.Companies().path);
  EXPECT_TRUE(std::ranges::find(tags, "C_ID", &engine::TagDef::name)->unique);
  EXPECT_EQ(TextOf(*main.Launch(Application::Companies), "C_NAME"), "BETA");
}

TEST_F(Maintenance, TheDeletionStatusCountsTheOpenDatabaseAndIsNotShownWithoutATable) {
  // AddCompany and Delete work on whichever database is assigned, so these rows go to the private
  // one. The shared one is assigned again before the start, and the button in the main window
  // makes the switch that is tested.
  admin.AssignFiles(DatabaseKind::Private);
  AddCompany("ACME");
  AddCompany("ZETA");
  Delete(admin.Companies(), "C_ID", 2);
  admin.AssignFiles(DatabaseKind::Shared);
  TMainForm& main = Start();
  Click(main, "PrivateButton");
  Administer(main, "DeletionStatusItem", "DeletedForm", [&](QDialog& form) {
    // Two rows from the start and two companies make 4, and one deleted is 25 %. The shared
    // database, to which nothing was added, would show other figures.
    EXPECT_EQ((QStringList{TextOf(form, "Edit1"), TextOf(form, "Edit7"), TextOf(form, "Edit13")}),
              (QStringList{"4", "1", "25 %"}));
  });

  RemoveFile(admin.Common("PTM.DBF").path);
  ExpectMessage("PTM.DBF");
  // Administer expects a dialog to open, and here none may, so the menu is walked step by step.
  Choose(main, "AdministrationItem");
  Choose(main, "DeletionStatusItem");
  Choose(main, "MainMenuItem");
}

TEST_F(Maintenance, ZapAndPackAskForATableBeforeTheyAskToErase) {
  AddCompany("ACME");
  const int companies = Table(admin.Companies()).RecordCount();
  Maintain(Start(), [&](QDialog& form) {
    // Two cases count as no table chosen: nothing selected in the shared database, and SYSTEM.DBF
    // alone among the common tables. In both, the message must come in place of the question
    // whether to erase.
    for (const QStringList& names : {QStringList{}, QStringList{"SYSTEM.DBF"}}) {
      ChooseItem(form, "ModeGroup", names.isEmpty() ? kShared : kCommon);
      Select(form, names);
      for (const char* button : {"ZapBtn", "PackBtn"}) {
        ExpectMessage(Msg::NoTableChosen);
        Click(form, button);
      }
    }
  });
  EXPECT_EQ(Table(admin.Companies()).RecordCount(), companies);
}

TEST_F(Maintenance, AFailedZapIsNotCalledCompleted) {
  // Zap cannot do PMAIN.DBF without this file. One failed table is enough for the completion
  // message to stay away.
  RemoveFile(admin.Folders.SystemDir / "DATA/PDEFAULT.DBF");
  Maintain(Start(), [&](QDialog& form) {
    Select(form, {"MAIN"});
    ExpectMessage(Msg::ConfirmZap, Answer::Yes);
    ExpectMessage(Msg::TableFailed, Answer::Ok, "PMAIN.DBF");
    Click(form, "ZapBtn");
  });
}

// The new files are written as drafts beside the old ones; the user hears of the table's own.
TEST_F(Maintenance, AFullDiskIsToldByTheTablesFilesAndLeavesThemWhole) {
  SpeakEnglish();  // it compares the wording of failures
  const TableRef mail = admin.Common("MAIL.DBF");
  // Names and bytes of everything that starts with MAIL, so a draft left behind shows as a
  // difference just as a changed table does.
  const auto contents = [&] {
    std::vector<std::string> files;
    for (const Path& file : ListFiles(admin.Folders.CommonDataDir, "MAIL*"))
      files.push_back(file.filename().string() + ReadWholeFile(file));
    return files;
  };
  Maintain(Start(), [&](QDialog& form) {
    ChooseItem(form, "ModeGroup", kCommon);
    Select(form, {"MAIL.DBF"});
    const std::vector<std::string> before = contents();
    // Stays in force for all three buttons, until the empty watcher below lifts it.
    RefuseEveryChange("No space left on device");
    // Each button with the file at which it must fail: Pack starts with the table, the other two
    // with the index.
    const std::pair<QString, Path> cases[] = {
        {"RebuildBtn", IndexOf(mail)}, {"PackBtn", mail.path}, {"ReIndexBtn", IndexOf(mail)}};
    for (const auto& [button, first_written] : cases) {
      if (button == "PackBtn") ExpectMessage(Msg::ConfirmPack, Answer::Yes);
      ExpectMessage("MAIL.DBF: Cannot write " + FromPath(first_written) +
                    ": No space left on device.");
      Click(form, button);
    }
    WatchFileChanges({});
    EXPECT_EQ(contents(), before);
  });
}

TEST_F(Maintenance, ATableThatCannotBeWrittenIsToldAndLeftWholeWhileTheOthersAreDone) {
  const struct {
    const char* button;
    std::optional<Msg> question;
    int reports;  // Zap rebuilds the indexes afterwards, and fails at the table again
  } kCases[] = {{"ReIndexBtn", {}, 1},
                {"RebuildBtn", {}, 1},
                {"RepairBtn", {}, 1},  // which ends at the first table that fails
                {"PackBtn", Msg::ConfirmPack, 1},
                {"ZapBtn", Msg::ConfirmZap, 2}};
  // Each of the two tables gets a deleted row, so Pack has something to remove in both. It must do
  // so in CMAIN and leave PMAIN as it was.
  const RecordId company = AddCompany("GONE");
  Delete(admin.Companies(), "C_ID", company);
  AddRow(admin.People(), {{"P_ID", 5}, {"P_L_NAME", "KEPT"}});
  Delete(admin.People(), "P_ID", 5);
  TMainForm& main = Start();
  for (const auto& [button, question, reports] : kCases) {
    const std::string people = ReadWholeFile(admin.People().path);
    const std::string index = ReadWholeFile(IndexOf(admin.People()));
    Maintain(main, [&](QDialog& form) {
      Select(form, {"MAIN"});
      // An exception from the watcher stops the change before it reaches the disk. The prefix
      // covers the table, its index and the drafts of both, while changes to the other tables go
      // through.
      WatchFileChanges([](const FileChange& change) {
        if (change.path.filename().string().starts_with("PMAIN"))
          throw Error("Cannot write " + change.path.string() + ": Permission denied.");
      });
      if (question) ExpectMessage(*question, Answer::Yes);
      for (int i = 0; i < reports; ++i) ExpectMessage("PMAIN.DBF");
      Click(form, button);
      // Lifted while the dialog is still open, so that closing it and the next round can write
      // again.
      WatchFileChanges({});
    });
    EXPECT_EQ(ReadWholeFile(admin.People().path), people) << button;
    EXPECT_EQ(ReadWholeFile(IndexOf(admin.People())), index) << button;
  }
  // RowsOf leaves deleted rows out and RecordCount includes them. Equal figures mean that no
  // deleted row is left.
  EXPECT_EQ(RowsOf(admin.Companies()).size(), 2U);  // packed, then zapped
  EXPECT_EQ(Table(admin.Companies()).RecordCount(), 2);
}

// What another program reads of the companies: the count in the header, then each name.
QStringList ReadIndependently(const TableRef& table) {
  const QString script =
      "import sys, dbfread\n"
      "table = dbfread.DBF(sys.argv[1])\n"
      "print(table.header.numrecords)\n"
      "for row in table: print(row['C_NAME'])";
  QProcess python;
  // The utf8 mode makes Python print in UTF-8, which is how QString reads bytes.
  python.start("/usr/bin/python3", {"-X", "utf8", "-c", script, FromPath(table.path)});
  python.waitForFinished(-1);
  // Empty lines are dropped, and with them the rows that have no name, so the number of lines is
  // not the number of records.
  return QString(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// A table of ours that another program has cut short is refused by every window, and Pack keeps its
// whole records.
TEST_F(Maintenance, PackKeepsTheWholeRecordsOfATableCutShortAndSaysHowManyWereLost) {
  SpeakEnglish();  // it compares the wording of failures
  std::vector<RecordId> ids;
  for (int i = 1; i <= 6; ++i) ids.push_back(AddCompany(QString("FIRM %1").arg(i)));
  // This is FIRM 2: deleted, but in the part of the file that is kept.
  Delete(admin.Companies(), "C_ID", ids[1]);
  const Path companies = admin.Companies().path;
  const uint64_t record_size = engine::RecordReader(companies).Header().RecordSize();
  // Two rows from the start and six firms make 8, the deleted one included.
  const int counted = Table(admin.Companies()).RecordCount();
  // The end mark, FIRM 6 and FIRM 5, and half of FIRM 4.
  resize_file(companies, file_size(companies) - 1 - 2 * record_size - record_size / 2);
  const QString damage = "CMAIN.DBF is damaged: it ends before its last record.";

  // Announced before Start, because the companies window is opened during the start and fails
  // there.
  ExpectMessage(Msg::CompaniesWindowFailed, Answer::Ok, damage);
  TMainForm& main = Start();
  EXPECT_EQ(main.Window(Application::Companies), nullptr);
  Maintain(main, [&](QDialog& form) {
    Select(form, {"MAIN"});
    ExpectMessage(Msg::TableFailed, Answer::Ok, damage);
    Click(form, "ReIndexBtn");
    ExpectMessage(Msg::ConfirmPack, Answer::Yes);
    // FIRM 5 and FIRM 6 are gone, and FIRM 4 is only half there and counts as lost too, hence the
    // 3 at the end.
    ExpectMessage(Msg::CutTablePacked, Answer::Ok,
                  admin.GetLangMessage(Msg::CutTablePacked).arg("CMAIN.DBF") + "3");
    ExpectMessage(Msg::OperationCompleted);
    Click(form, "PackBtn");
    Complete(form, "ReIndexBtn");
  });
  EXPECT_EQ(TextOf(*main.Launch(Application::Companies), "C_NAME"), "FIRM 1");
  const QStringList kept{"FIRM 1", "FIRM 3"};
  // Of the 8 records, three were cut off and Pack removed the deleted FIRM 2. The two rows from
  // the start, FIRM 1 and FIRM 3 remain.
  EXPECT_EQ(Table(admin.Companies()).RecordCount(), counted - 4);
  QStringList names;
  for (const Record& row : RowsOf(admin.Companies(), "C_NAME1")) names << row["C_NAME"].AsString();
  EXPECT_EQ(names, kept);
  const QStringList read = ReadIndependently(admin.Companies());
  EXPECT_EQ(read.value(0), QString::number(counted - 4));
  EXPECT_EQ(read.filter("FIRM"), kept);
  engine::CheckIntegrity(admin.Session, companies);
  // The counter is kept in another table, so the cut did not touch it. The id of the lost FIRM 6
  // is not given out again.
  EXPECT_EQ(AddCompany("FIRM 7"), ids.back() + 1);
}

TEST_F(Maintenance, RepairMendsCountersAndBlankRowsAndHasRemindersSentAgain) {
  // The row is deleted at once, yet its id must count: after Repair the next company gets 70001.
  AddRow(admin.Companies(), {{"C_ID", 70000}});
  Delete(admin.Companies(), "C_ID", 70000);
  // Without a C_ID the row has id 0, like the reserved one. Repair has to remove one of the two.
  AddRow(admin.Companies(), {{"C_NAME", "NO ID"}});
  Delete(admin.Common("US_GROUP.DBF"), "UG_ID", 0);
  for (const char* table : {"SETUP.DBF", "MAIL.DBF", "PTM.DBF"})
    SetCounter(admin.CommonCounters(), table, 40);
  {
    // The block ends the use of the counter table before the dialog works on it.
    Table counters(admin.CommonCounters(), "FILE");  // a table without its row is passed over
    ASSERT_TRUE(counters.FindKey({"LABEL.DBF"}));
    counters.Delete();
  }
  const TableRef schedule = admin.Common("PTM.DBF");
  AddRow(schedule, {{"T_ID", 7}, {"T_REMINDFL", true}, {"T_NOTIFIED", true}});
  Maintain(Start(), [&](QDialog& form) {
    // Pressed with nothing selected yet, and no message is expected.
    Click(form, "RepairBtn");
    Select(form, {"MAIN"});
    Complete(form, "RepairBtn");
    ChooseItem(form, "ModeGroup", kCommon);
    Select(form, {"LABEL.DBF", "MAIL.DBF", "PTM.DBF", "SETUP.DBF", "US_GROUP.DBF"});
    Complete(form, "RepairBtn");
  });
  EXPECT_EQ(RowsOf(admin.Companies()).size(), 2U);
  EXPECT_EQ(RowsOf(admin.Common("US_GROUP.DBF")).size(), 1U);
  EXPECT_FALSE(RowsOf(schedule).front()["T_NOTIFIED"].AsBoolean());
  EXPECT_EQ(AddCompany("NEW"), 70001);
  // The counter stood at 40 but the highest id is 7, so Repair has set it back. The counters of
  // MAIL.DBF and SETUP.DBF keep their 40, and the next ids there are 41.
  EXPECT_EQ(AddRecord(admin, schedule, "T_ID", {}), 8);
  EXPECT_EQ(AddRecord(admin, admin.Common("MAIL.DBF"), "M_ID", {}), 41);
  EXPECT_EQ(office.AddUser("NEW", "NEW"), 41);
}

// The live rows with id 0, and all of them.
std::pair<int, int> ReservedRowsIn(const TableRef& table, const std::string& id) {
  // RowsOf passes deleted rows over, while the second pass shows them too. The difference between
  // the two figures is the number of deleted copies.
  int live = 0, all = 0;
  for (const Record& row : RowsOf(table)) live += row[id].AsInteger() == 0;
  Table every(table);
  every.ShowDeleted(true);
  every.ForEachRow([&] { all += every[id].AsInteger() == 0; });
  return {live, all};
}

TEST_F(Maintenance, ARepairCutShortAtAnyWriteLeavesOneOfEachReservedRowAndNoDeletedCopy) {
  AddRow(admin.People(), {{"P_L_NAME", "NO ID"}});   // a second row with id 0, which goes
  Delete(admin.Common("US_GROUP.DBF"), "UG_ID", 0);  // and a reserved row deleted, which comes back
  // Between these, and on the second at once.
  const struct {
    TableRef table;
    const char* id;
    int before, reserved;
  } kTables[] = {{admin.Companies(), "C_ID", 1, 1},
                 {admin.People(), "P_ID", 2, 1},
                 {admin.Common("US_GROUP.DBF"), "UG_ID", 0, 1},
                 {admin.Users(), "S_USER_ID", 3, 3}};
  // One list of work for both places, so that a stop can fall inside any table or between two of
  // them.
  MaintenanceWorkList work =
      FillStrings(admin.Folders, {WorkMode::Databases, admin.Folders.SharedDataDir}, {"MAIN"});
  const MaintenanceWorkList common =
      FillStrings(admin.Folders, {WorkMode::CommonTables, admin.Folders.CommonDataDir},
                  {"US_GROUP.DBF", "SETUP.DBF"});
  work.insert(work.end(), common.begin(), common.end());
  // Some deleted copies may be there from the start. Only those that Repair adds count against it.
  std::map<std::string, int> deleted_before;
  for (const auto& table : kTables)
    deleted_before[table.id] =
        ReservedRowsIn(table.table, table.id).second - ReservedRowsIn(table.table, table.id).first;

  constexpr int kDied = 42;
  int stops = 0;
  // Each round runs the whole work in a new process and ends it one write later than the round
  // before. The files are not restored in between, so each Repair starts from what the stopped one
  // left. The loop ends when a process gets through with fewer writes than `at`.
  for (int at = 0;; ++at) {
    ChildProcess desk([&] {
      AppContext& user = office.LogIn("ADMIN");
      // With `at` at 2, two writes pass and the process ends at the third. _exit runs no
      // destructors, so nothing is tidied up, as when a machine is switched off at that moment.
      WatchFileChanges([&, seen = 0](const FileChange& change) mutable {
        if (change.kind == FileChange::Kind::Write && seen++ == at) _exit(kDied);
      });
      for (const MaintenanceRow& row : work) Repair(user, row);
    });
    const bool died = desk.Wait() == kDied;
    for (const auto& [table, id, before, reserved] : kTables) {
      // People may have one or two such rows after a stop, as they started with 2 and need 1.
      // Groups may have none or one. Once Repair has finished, the lower limit is the reserved
      // number itself.
      const int live = ReservedRowsIn(table, id).first;
      ASSERT_LE(live, std::max(before, reserved)) << table.path << " at write " << at;
      ASSERT_GE(live, died ? std::min(before, reserved) : reserved) << table.path << " at " << at;
    }
    if (!died) break;
    ++stops;
  }
  // Shows that the work was really interrupted many times, and that the loop did not pass by
  // ending early.
  EXPECT_GT(stops, 8);
  for (const auto& [table, id, before, reserved] : kTables) {
    const auto [live, all] = ReservedRowsIn(table, id);
    EXPECT_EQ(live, reserved) << table.path;
    // A surplus row that Repair removes may stay as a deleted copy, which allows people one more
    // than at the start. The other tables may gain none.
    EXPECT_LE(all - live, deleted_before[id] + (before > reserved ? before - reserved : 0))
        << table.path;
  }
  // The three reserved users share id 0 and differ in the other two fields, so counting them is
  // not enough. ADMIN is in the table as well, hence a superset.
  EXPECT_THAT(Lines(admin.Users(), {"S_USER_ID", "S_USER_FL", "S_C_OCCUP"}),
              testing::IsSupersetOf({"0/True/0", "0/False/1", "0/False/2"}));
}

TEST_F(Maintenance, NoUndeleteOffersAReservedRowThatRepairHasRenewed) {
  const RecordId gone = AddCompany("GONE");
  // Both of the table's own rows are deleted along with a real company, and only the real one may
  // be offered afterwards.
  for (const RecordId company : {RecordId{0}, kNoCompany, gone})
    Delete(admin.Companies(), "C_ID", company);
  AddRow(admin.People(), {{"P_L_NAME", "NOBODY"}});  // id 0
  // Two rows of people have id 0 now, and one of them is deleted. The other still lives, so the
  // deleted one must not be offered.
  Delete(admin.People(), "P_ID", 0);
  TMainForm& main = Start();
  Maintain(main, [&](QDialog& form) {
    Select(form, {"MAIN"});
    Complete(form, "RepairBtn");
  });
  EXPECT_EQ(ReservedRowsIn(admin.Companies(), "C_ID").first, 1);
  for (const auto& [application, listed] :
       {std::pair{Application::Companies, std::vector<QStringList>{{"GONE"}}},
        std::pair{Application::People, std::vector<QStringList>{}}}) {
    QWidget& window = *main.Launch(application);
    ExpectDialog("UndeleteForm", [&](QDialog& dialog) {
      const std::vector<QStringList> shown = Find<TKVDBGrid>(dialog, "UndeleteGrid").ShownTexts();
      ASSERT_EQ(shown.size(), listed.size());
      // Nothing may be listed for people, and front() of an empty list is undefined.
      if (!listed.empty()) {
        EXPECT_EQ(shown.front().front(), listed.front().front());
      }
      Click(dialog, "CloseBtn");
    });
    Choose(window, "UndeleteRecords");
  }
  EXPECT_EQ(ReservedRowsIn(admin.People(), "P_ID").first, 1);
}

TEST_F(Maintenance, DraftsLeftByStoppedWorkGoWithTheNextButOneBeingWrittenStays) {
  TMainForm& main = Start();
  const Path folder = admin.Folders.CommonDataDir;
  const MaintenanceWorkList mail =
      FillStrings(admin.Folders, {WorkMode::CommonTables, folder}, {"MAIL.DBF"});
  ChildProcess packer([&] {
    AppContext& user = office.LogIn("ADMIN");
    // Ends the process at the first move, when the drafts are written but none has taken the place
    // of its file.
    WatchFileChanges([](const FileChange& change) {
      if (change.kind == FileChange::Kind::Move) _exit(42);
    });
    Pack(user, mail.front());
  });
  ASSERT_EQ(packer.Wait(), 42);
  ASSERT_EQ(ListFiles(folder, "MAIL.*.TMP").size(), 2U);

  const TempFolder marks;
  // Holds a draft open for as long as it lives. The mark is made only after the draft has its
  // first bytes, and in another folder, so it is not found among the files checked here.
  ChildProcess writer([&] {
    Replacement draft(folder / "PTM.DBF");
    draft.Append("half of it");
    ReplaceFile(marks / "writing", {});
    for (;;) pause();
  });
  ASSERT_TRUE(Eventually([&] { return Exists(marks / "writing"); }));
  const auto reindex_mail = [&] {
    Maintain(main, [&](QDialog& form) {
      ChooseItem(form, "ModeGroup", kCommon);
      Select(form, {"MAIL.DBF"});
      Complete(form, "ReIndexBtn");
    });
  };
  // The drafts of the stopped process go, while that of the living writer stays, although both lie
  // in the same folder.
  reindex_mail();
  EXPECT_TRUE(ListFiles(folder, "MAIL.*.TMP").empty());
  EXPECT_EQ(ListFiles(folder, "PTM.*.TMP").size(), 1U);
  writer.Kill();
  // With its writer gone the draft of PTM.DBF is removed too, even though the work is on MAIL.DBF.
  reindex_mail();
  EXPECT_TRUE(ListFiles(folder, "*.TMP").empty());
}

TEST_F(Maintenance, InThePrivateDatabaseOnlyThatCanBeWorkedOn) {
  office.ChangeUser("ADMIN", {{"S_PRVSHARE", "0"}});
  Maintain(Start(), [&](QDialog& form) {
    // With S_PRVSHARE at 0 the list offers a single database, and the controls that reach beyond
    // it are off.
    EXPECT_EQ(ItemsOf(form, "FileList"), QStringList{"PRIVATE"});
    for (const char* control : {"ModeGroup", "BackupAllBtn", "RestoreAllBtn"})
      EXPECT_FALSE(Find(form, control).isEnabled()) << control;
  });
}

}  // namespace
}  // namespace vantorel::test
