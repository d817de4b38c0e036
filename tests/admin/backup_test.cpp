/*
 * Tests that backup and restore copy tables whole or not at all, through the dialogs and by
 * running TableCopies directly. The usual method is to digest the files of a folder, disturb
 * something, run a copy and compare digests. Failures are injected by a watcher of file changes,
 * which either throws, as a failing disk would, or ends a child process on the spot. After such a
 * death the next opening of the office has to settle the copy, so those tests log in again before
 * they compare.
 */
#include "admin/backup.h"

#include <unistd.h>

#include <QFileInfo>
#include <QMessageBox>

#include "admin/cut_short_copies.h"
#include "admin/maintenance_fixture.h"
#include "base/replacement.h"
#include "dataset/formats.h"
#include "dataset/text.h"
#include "files/processes.h"

namespace vantorel::test {
namespace {

// A digest of every file in and below the folder, apart from backups and locks.
Files FilesIn(const Path& folder) {
  Files files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const Path name = entry.path().lexically_relative(folder);
    // Just the first part of the relative name is compared: a BACKUP folder directly below
    // `folder` is left out, but one deeper down is counted. Digests of office.Root() therefore
    // also notice changes to backups in the folders below it.
    if (entry.is_regular_file() && *name.begin() != "BACKUP" && name.extension() != ".LCK")
      files[name] = std::hash<std::string>()(ReadWholeFile(entry.path()));
  }
  return files;
}

// Runs a copy in a process of its own that dies just before its change number `at` of this kind,
// as it would if it were killed. False when the copy ends first.
bool RunUntil(Office& office, const CopyOf& copy, FileChange::Kind kind, int at) {
  constexpr int kDied = 42;
  ChildProcess desk([&] {
    AppContext& user = office.LogIn("ADMIN");
    // The copy is prepared before the watcher is set, so `at` counts changes made by Run alone.
    const TableCopies copies = copy(user);
    WatchFileChanges([&, seen = 0](const FileChange& change) mutable {
      // The kind is tested first, so `seen` advances on matching changes only: with `at` 2, two of
      // them go through and the process dies before the third. _exit runs no destructors, so
      // nothing is tidied up on the way out.
      if (change.kind == kind && seen++ == at) _exit(kDied);
    });
    copies.Run(user);
  });
  // Any other exit status also gives false, which callers take as the end of the copy.
  return desk.Wait() == kDied;
}

class Backup : public MaintenanceTest {
 protected:
  // Clears the watcher even when an ASSERT has left the test early; its lambda may refer to locals
  // that are gone by then.
  ~Backup() override { WatchFileChanges({}); }

  const Path live = admin.Folders.SharedDataDir;
  const Path backup = live / "BACKUP";
};

TEST_F(Backup, ADatabaseComesBackByteForByteAndShowsWithoutARestart) {
  AddCompany("ACME");
  // Starts from no backup at all, so that the comparison below sees just what this one writes.
  std::filesystem::remove_all(backup);
  TMainForm& main = Start();
  Maintain(main, [&](QDialog& form) {
    Select(form, {"MAIN"});
    Complete(form, "BackupBtn");
    const Files before = FilesIn(live);
    // Names are relative to the folder digested, so equal maps mean the same files with the same
    // contents in both places.
    EXPECT_EQ(FilesIn(backup), before);

    // One file is overwritten and two are removed: the restore has to replace the first and create
    // the others anew.
    ReplaceFile(admin.Companies().path, "ruined");
    RemoveFile(admin.DatabaseCounters().path);
    RemoveFile(admin.Resource("COUNTRY.DBF").path);
    ExpectDialog("RestoreForm", [&](QDialog& restore) {
      // With when each backup was made.
      const QDateTime made = QFileInfo(FromPath(backup / "CMAIN.DBF")).lastModified();
      const QStringList items = ItemsOf(restore, "FileList");
      ASSERT_EQ(items.size(), 1);
      EXPECT_TRUE(items.front().startsWith("MAIN ")) << items.front().toStdString();
      EXPECT_TRUE(items.front().endsWith(FormatDate(made.date()) + ' ' + FormatTime(made.time())))
          << items.front().toStdString();
      Select(restore, {"MAIN"});
      TakePicture(restore, "restore");
      Complete(restore, "RestoreBtn", Msg::ConfirmRestore);
      Click(restore, "ExitBtn");
    });
    Click(form, "RestoreBtn");
    EXPECT_EQ(FilesIn(live), before);
  });
  // Read through the main window that was open all along, which shows that it needs no restart.
  EXPECT_EQ(TextOf(*main.Launch(Application::Companies), "C_NAME"), "ACME");
}

TEST_F(Backup, RestoreAllAsksFirstAndBringsBackEveryFolder) {
  Maintain(Start(), [&](QDialog& form) {
    ExpectMessage(Msg::NoBackup);
    Click(form, "RestoreAllBtn");
    Complete(form, "BackupAllBtn");
    const Files before = FilesIn(office.Root());
    for (const Path& table : {admin.Users().path, admin.Common("LANGS.DBF").path,
                              admin.People().path, admin.User.PrivateDir / "RESOURCE/NMED.DBF"}) {
      ReplaceFile(table, "ruined");
    }
    // After a No the ruined tables must still differ from `before`; otherwise the last comparison
    // would prove nothing about the restore that follows.
    ExpectMessage(Msg::ConfirmRestore, Answer::No);
    Click(form, "RestoreAllBtn");
    EXPECT_NE(FilesIn(office.Root()), before);
    Complete(form, "RestoreAllBtn", Msg::ConfirmRestore);
    EXPECT_EQ(FilesIn(office.Root()), before);
  });
}

TEST_F(Backup, NothingIsCopiedWithoutRoomAndExactlyEnoughWillDo) {
  TMainForm& main = Start();
  const Path copies = admin.Folders.CommonDataDir / "BACKUP";
  // One byte less than the table and its index need together. With files of 300 and 200 bytes, 499
  // is refused and 500 is enough.
  uint64_t room =
      file_size(admin.Common("MAIL.DBF").path) + file_size(admin.Common("MAIL.MDX").path) - 1;
  // Captures `room` by reference, so the later ++ and -- change what the open dialog is told.
  main.Context().FreeDiskSpace = [&](const Path&) { return room; };
  Maintain(main, [&](QDialog& form) {
    ChooseItem(form, "ModeGroup", kCommon);
    Select(form, {"MAIL.DBF"});
    ExpectMessage(Msg::NotEnoughDiskSpace);
    Click(form, "BackupBtn");
    // The folder must exist even after the refusal, since FilesIn throws on a missing one. A draft
    // left behind would be counted too.
    EXPECT_EQ(FilesIn(copies).size(), 0U);
    ++room;
    Complete(form, "BackupBtn");
    EXPECT_EQ(FilesIn(copies).size(), 2U);

    // Back to one byte short, now for the restore of the same two files.
    --room;
    ExpectDialog("RestoreForm", [&](QDialog& restore) {
      ChooseItem(restore, "ModeGroup", kCommon);
      Select(restore, {"MAIL.DBF"});
      ExpectMessage(Msg::ConfirmRestore, Answer::Yes);
      ExpectMessage(Msg::NotEnoughDiskSpace);
      Click(restore, "RestoreBtn");
      Click(restore, "ExitBtn");
    });
    Click(form, "RestoreBtn");
  });
}

TEST_F(Backup, NothingUnchosenOrUnconfirmedIsCopiedAndAnIncompleteBackupIsRestoredNowhere) {
  Maintain(Start(), [&](QDialog& form) {
    Select(form, {"MAIN"});
    Complete(form, "BackupBtn");
    RemoveFile(backup / "NMAIN.MDX");
    // Makes the live table differ from its backup. Without this, a restore that wrongly ran would
    // put back equal contents and go unnoticed.
    ReplaceFile(admin.People().path, "changed since the backup");
    const Files before = FilesIn(office.Root());
    const struct {
      const char* mode;
      QStringList chosen;
      Answer answer;
      const char* error;  // told instead of the completion
    } kCases[] = {{"nothing chosen", {}, Answer::Yes, nullptr},
                  {"not confirmed", {"MAIN"}, Answer::No, nullptr},
                  {"a file missing", {"MAIN"}, Answer::Yes, "NMAIN.MDX"}};
    for (const auto& [what, chosen, answer, error] : kCases) {
      ExpectDialog("RestoreForm", [&](QDialog& restore) {
        Select(restore, chosen);
        // The question is expected in all three cases, also when nothing is chosen.
        ExpectMessage(Msg::ConfirmRestore, answer);
        if (error != nullptr) ExpectMessage(error);
        Click(restore, "RestoreBtn");
        Click(restore, "ExitBtn");
      });
      Click(form, "RestoreBtn");
      EXPECT_EQ(FilesIn(office.Root()), before) << what;
    }
    // An empty choice again, now for the maintenance dialog itself: the backup passes without a
    // message, while packing complains.
    Select(form, {});
    Click(form, "BackupBtn");
    ExpectMessage(Msg::NoTableChosen);
    Click(form, "PackBtn");
    EXPECT_EQ(FilesIn(office.Root()), before);
  });
}

TEST_F(Backup, AFailureAtAnyFileChangesNothing) {
  const WorkFolder folder{WorkMode::Databases, live};
  BackupOf(folder, {"MAIN"}).Run(admin);
  // The live tables move on after the backup, so a copy in either direction that got partly
  // through would show in the digests.
  AddCompany("SINCE THE BACKUP");
  AddRecord(admin, admin.Resource("SHIPBY.DBF"), "SHIPBY_ID", {});
  // Now a backup must add this file, not just replace it, and its failure has to take the addition
  // back.
  RemoveFile(backup / "RESOURCE/CCAT.MDX");
  const Files live_before = FilesIn(live);
  const Files backup_before = FilesIn(backup);

  for (const TableCopies& copies : {BackupOf(folder, {"MAIN"}), RestoreOf(folder, {"MAIN"})}) {
    for (const auto kind : {FileChange::Kind::Write, FileChange::Kind::Move}) {
      // Each file gets its turn to fail, once at a write and once at a move: 5 files make 10 runs
      // in each direction. A run with fewer changes of that kind than files would not throw and so
      // would fail the test.
      for (int failing = 0; failing < copies.FileCount(); ++failing) {
        WatchFileChanges([&, seen = 0](const FileChange& change) mutable {
          // True for a single change per run, because `seen` goes on counting. The changes made
          // while undoing the copy therefore succeed.
          if (change.kind == kind && seen++ == failing) throw Error("The disk has failed.");
        });
        ASSERT_THROW(copies.Run(admin), Error);
        // The digests date from before the loops, so each run must leave the state in which the
        // next one starts.
        ASSERT_EQ(FilesIn(live), live_before) << failing;
        ASSERT_EQ(FilesIn(backup), backup_before) << failing;
      }
    }
  }
}

TEST_F(Backup, ACopyCutShortAtAnyRenameIsFinishedOrUndoneByTheNextOpeningWhichSaysSo) {
  const WorkFolder folder{WorkMode::Databases, live};
  BackupOfAll(admin).Run(admin);
  AddCompany("SINCE THE BACKUP");
  AddGroup("SINCE THE BACKUP");
  AddRecord(admin, admin.Resource("SHIPBY.DBF"), "SHIPBY_ID", {});
  // Taken after the additions, so that live tables and backups differ and each of the four copies
  // has something to change.
  const Snapshot start(office.Root());
  const Files before = EveryFileIn(office.Root());

  for (const auto& [name, copy, finished, undone] : EveryCopy(folder)) {
    start.PutBack();
    // An undisturbed run gives the state that a finished copy must reach.
    copy(office.LogIn("ADMIN")).Run(office.LogIn("ADMIN"));
    const Files after = EveryFileIn(office.Root());
    ASSERT_NE(after, before) << name;
    int stops = 0, undone_told = 0;
    // Each rename, and the first writes: of the journal, and of the first draft.
    for (const auto& [kind, most] :
         {std::pair{FileChange::Kind::Move, 1000}, std::pair{FileChange::Kind::Write, 3}}) {
      for (int at = 0; at < most; ++at) {
        start.PutBack();
        // The copy ended before change `at`, so there are no more points to stop at; 1000 is
        // merely a ceiling.
        if (!RunUntil(office, copy, kind, at)) break;
        ++stops;
        // Logging in opens the office again, and this opening finishes or undoes the copy.
        // CopiesCutShort then holds what it did.
        AppContext& next = office.LogIn("ADMIN");
        const std::vector<Msg> told = next.CopiesCutShort;
        // EveryFileIn counts drafts as well, so those the dead process left must go before the
        // comparison.
        RemoveAbandonedDrafts(next);
        const Files now = EveryFileIn(office.Root());
        const char* change = kind == FileChange::Kind::Move ? "rename" : "write";
        if (now == after) {
          EXPECT_EQ(told, std::vector{finished}) << name << ", " << change << ' ' << at;
        } else {
          EXPECT_EQ(now, before) << name << " left a mix at " << change << ' ' << at;
          // Before its journal has its name, a copy has written nothing else.
          if (!told.empty()) {
            EXPECT_EQ(told, std::vector{undone}) << name << ", " << change << ' ' << at;
          }
          undone_told += !told.empty();
        }
      }
    }
    // Guards against an empty pass: if RunUntil never stopped a copy, the checks in the loop would
    // not run at all.
    EXPECT_GT(stops, 4) << name;
    EXPECT_GT(undone_told, 0) << name;
  }
}

TEST_F(Backup, AFinishingCutShortInTurnIsTakenUpByTheNextOpening) {
  const WorkFolder folder{WorkMode::Databases, live};
  BackupOf(folder, {"MAIN"}).Run(admin);
  AddCompany("SINCE THE BACKUP");
  const Snapshot start(office.Root());
  const CopyOf restore = [&](AppContext&) { return RestoreOf(folder, {"MAIN"}); };
  restore(admin).Run(admin);
  const Files after = EveryFileIn(office.Root());
  int stops = 0;
  // Moves the death of the opening one change further each time, until an opening gets through and
  // the loop breaks.
  for (int at = 0;; ++at) {
    start.PutBack();
    // Dies before its fourth rename, a point from which the restore is expected to be finished,
    // not undone.
    ASSERT_TRUE(RunUntil(office, restore, FileChange::Kind::Move, 3));
    ChildProcess opening([&] {
      WatchFileChanges([&, seen = 0](const FileChange& change) mutable {
        // Writes and syncs are passed over without being counted, so `at` numbers the other
        // changes, such as renames.
        if (change.kind != FileChange::Kind::Write && change.kind != FileChange::Kind::Sync &&
            seen++ == at) {
          _exit(42);
        }
      });
      const AppContext user(office.Root());
    });
    const bool died = opening.Wait() == 42;
    AppContext& next = office.LogIn("ADMIN");
    // When the child got through, it settled the restore itself and the next opening has nothing
    // to tell. When it died, the next opening does the work and says so.
    EXPECT_EQ(next.CopiesCutShort, died ? std::vector{Msg::RestoreFinished} : std::vector<Msg>{})
        << at;
    RemoveAbandonedDrafts(next);
    EXPECT_EQ(EveryFileIn(office.Root()), after) << at;
    if (!died) break;
    ++stops;
  }
  EXPECT_GT(stops, 3);
}

TEST_F(Backup, TheUserWhoOpensTheOfficeIsToldThatARestoreCutShortHasBeenFinished) {
  const WorkFolder folder{WorkMode::Databases, live};
  BackupOf(folder, {"MAIN"}).Run(admin);
  AddCompany("SINCE THE BACKUP");
  const CopyOf restore = [&](AppContext&) { return RestoreOf(folder, {"MAIN"}); };
  ASSERT_TRUE(RunUntil(office, restore, FileChange::Kind::Move, 3));
  // Expected before Start, because the message comes up while the office is being opened.
  ExpectStockDialog("QMessageBox", [](QDialog& box) {
    EXPECT_EQ(box.property("message"), static_cast<int>(Msg::RestoreFinished));
    EXPECT_EQ(qobject_cast<QMessageBox*>(&box)->icon(), QMessageBox::Information);
    TakePicture(box, "restore_finished");
    box.accept();
  });
  TMainForm& main = Start();
  // The company was added after the backup, so its absence shows that the restore was carried
  // through.
  EXPECT_THAT(Lines(admin.Companies(), {"C_NAME"}),
              testing::Not(testing::Contains("SINCE THE BACKUP")));
  EXPECT_TRUE(ListFiles(admin.Folders.CommonDataDir, "*.JNL").empty());

  // Cut short before it has changed anything, the next is undone when the dialog opens. The
  // Companies window holds the database, so the common tables are backed up.
  const WorkFolder common{WorkMode::CommonTables, admin.Folders.CommonDataDir};
  const Path common_backup = BackupFolderOf(common.SourceFolder);
  // Stops before the third write, with drafts already in the backup folder, as the check for *.TMP
  // confirms.
  ASSERT_TRUE(RunUntil(
      office, [&](AppContext&) { return BackupOf(common, {"MAIL.DBF"}); }, FileChange::Kind::Write,
      2));
  EXPECT_FALSE(ListFiles(common_backup, "*.TMP").empty());
  ExpectMessage(Msg::BackupUndone);
  // The undoing happens as the dialog opens, so the drafts are gone by the time the script runs.
  Maintain(main, [&](QDialog&) { EXPECT_TRUE(ListFiles(common_backup, "*.TMP").empty()); });
}

TEST_F(Backup, AFullDiskIsToldByTheNameOfTheTable) {
  TMainForm& main = Start();
  Maintain(main, [&](QDialog& form) {
    Select(form, {"MAIN"});
    // A good backup first: it gives the restore below something to copy and the digests something
    // to protect.
    Complete(form, "BackupBtn");
    const Files live_before = FilesIn(live);
    const Files backup_before = FilesIn(backup);
    WatchFileChanges([](const FileChange& change) {
      if (change.kind == FileChange::Kind::Write)
        throw Error("Cannot write " + change.path.string() + ": No space left on device.");
    });
    // The text joins the path to the start of the reason, so the message must name the table in
    // the folder written to: the backup here, the live folder for the restore.
    ExpectMessage((backup / "$MAIN.DBF: No space").c_str());
    Click(form, "BackupBtn");
    ExpectDialog("RestoreForm", [&](QDialog& restore) {
      Select(restore, {"MAIN"});
      ExpectMessage(Msg::ConfirmRestore, Answer::Yes);
      ExpectMessage((live / "$MAIN.DBF: No space").c_str());
      Click(restore, "RestoreBtn");
      Click(restore, "ExitBtn");
    });
    Click(form, "RestoreBtn");
    WatchFileChanges({});
    EXPECT_EQ(FilesIn(live), live_before);
    EXPECT_EQ(FilesIn(backup), backup_before);
  });
}

}  // namespace
}  // namespace vantorel::test
