#include "admin/backup.h"

#include "admin/maintenance_fixture.h"
#include "base/replacement.h"

namespace vantorel::test {
namespace {

using Files = std::map<Path, size_t>;

// A digest of every file in and below the folder, apart from backups and locks.
Files FilesIn(const Path& folder) {
  Files files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const Path name = entry.path().lexically_relative(folder);
    if (entry.is_regular_file() && *name.begin() != "BACKUP" && name.extension() != ".LCK")
      files[name] = std::hash<std::string>()(ReadWholeFile(entry.path()));
  }
  return files;
}

class Backup : public MaintenanceTest {
 protected:
  ~Backup() override { WatchFileChanges({}); }

  const Path live = admin.Folders.SharedDataDir;
  const Path backup = live / "BACKUP";
};

TEST_F(Backup, ADatabaseComesBackByteForByteAndShowsWithoutARestart) {
  AddCompany("ACME");
  std::filesystem::remove_all(backup);
  TMainForm& main = Start();
  Maintain(main, [&](QDialog& form) {
    Select(form, {"MAIN"});
    Complete(form, "BackupBtn");
    const Files before = FilesIn(live);
    EXPECT_EQ(FilesIn(backup), before);

    ReplaceFile(admin.Companies().path, "ruined");
    RemoveFile(admin.DatabaseCounters().path);
    RemoveFile(admin.Resource("COUNTRY.DBF").path);
    ExpectDialog("RestoreForm", [&](QDialog& restore) {
      Select(restore, {"MAIN"});
      TakePicture(restore, "restore");
      Complete(restore, "RestoreBtn", Msg::ConfirmRestore);
      Click(restore, "ExitBtn");
    });
    Click(form, "RestoreBtn");
    EXPECT_EQ(FilesIn(live), before);
  });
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
  uint64_t room =
      file_size(admin.Common("MAIL.DBF").path) + file_size(admin.Common("MAIL.MDX").path) - 1;
  main.Context().FreeDiskSpace = [&](const Path&) { return room; };
  Maintain(main, [&](QDialog& form) {
    ChooseItem(form, "ModeGroup", kCommon);
    Select(form, {"MAIL.DBF"});
    ExpectMessage(Msg::NotEnoughDiskSpace);
    Click(form, "BackupBtn");
    EXPECT_EQ(FilesIn(copies).size(), 0U);
    ++room;
    Complete(form, "BackupBtn");
    EXPECT_EQ(FilesIn(copies).size(), 2U);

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
        ExpectMessage(Msg::ConfirmRestore, answer);
        if (error != nullptr) ExpectMessage(error);
        Click(restore, "RestoreBtn");
        Click(restore, "ExitBtn");
      });
      Click(form, "RestoreBtn");
      EXPECT_EQ(FilesIn(office.Root()), before) << what;
    }
    Select(form, {});
    Click(form, "BackupBtn");
    ExpectMessage(Msg::ConfirmPack, Answer::No);
    Click(form, "PackBtn");
    EXPECT_EQ(FilesIn(office.Root()), before);
  });
}

TEST_F(Backup, AFailureAtAnyFileChangesNothing) {
  const WorkFolder folder{WorkMode::Databases, live};
  BackupOf(folder, {"MAIN"}).Run(admin);
  AddCompany("SINCE THE BACKUP");
  AddRecord(admin, admin.Resource("SHIPBY.DBF"), "SHIPBY_ID", {});
  RemoveFile(backup / "RESOURCE/CCAT.MDX");
  const Files live_before = FilesIn(live);
  const Files backup_before = FilesIn(backup);

  for (const TableCopies& copies : {BackupOf(folder, {"MAIN"}), RestoreOf(folder, {"MAIN"})}) {
    for (const auto kind : {FileChange::Kind::Write, FileChange::Kind::Move}) {
      for (int failing = 0; failing < copies.FileCount(); ++failing) {
        WatchFileChanges([&, seen = 0](const FileChange& change) mutable {
          if (change.kind == kind && seen++ == failing) throw Error("The disk has failed.");
        });
        ASSERT_THROW(copies.Run(admin), Error);
        ASSERT_EQ(FilesIn(live), live_before) << failing;
        ASSERT_EQ(FilesIn(backup), backup_before) << failing;
      }
    }
  }
}

TEST_F(Backup, AFullDiskIsToldByTheNameOfTheTable) {
  TMainForm& main = Start();
  Maintain(main, [&](QDialog& form) {
    Select(form, {"MAIN"});
    Complete(form, "BackupBtn");
    const Files live_before = FilesIn(live);
    const Files backup_before = FilesIn(backup);
    WatchFileChanges([](const FileChange& change) {
      if (change.kind == FileChange::Kind::Write)
        throw Error("Cannot write " + change.path.string() + ": No space left on device.");
    });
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
