#pragma once

#include <QDateTime>
#include <functional>
#include <utility>

#include "core/current_user.h"
#include "core/folders.h"
#include "core/notifier_link.h"
#include "core/shell.h"
#include "core/translations.h"
#include "core/user_settings.h"
#include "dataset/table.h"

namespace vantorel {

// A rule's "no", worded by a numbered message. Whoever catches it shows it as an error.
class Refusal : public Error {
 public:
  Refusal(Msg number, const QString& text) : Error(text.toStdString()), number_(number) {}
  Msg Number() const { return number_; }

 private:
  Msg number_;
};

// Finding the local time looks at the time zone's file, so bulk work does it once a millisecond.
class SystemClock {
 public:
  QDateTime operator()() {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now != std::exchange(read_at_, now)) local_ = QDateTime::fromMSecsSinceEpoch(now);
    return local_;
  }

 private:
  qint64 read_at_ = -1;
  QDateTime local_;
};

// Everything that lasts for one user's run. It outlives his windows and his tables.
class AppContext {
 public:
  explicit AppContext(const Path& base_dir);
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

  engine::Session Session;
  const ServerFolders Folders;
  CurrentUser User;

  // The open database.
  void AssignFiles(DatabaseKind kind);
  Path DataDirOf(DatabaseKind kind) const;
  bool WorkingPrivate() const { return open_kind_ == DatabaseKind::Private; }
  Path CurrentDataDir() const { return DataDirOf(open_kind_); }
  const QString& CurrentDbName() const { return database_name_; }
  const DatabaseFileSet& Database() const { return database_; }

  // Where tables are: the three aliases, and the tables of the open database.
  TableRef At(Path table) { return {&Session, std::move(table)}; }
  TableRef Common(const Path& file) { return At(Folders.CommonDataDir / file); }
  TableRef Main(const Path& file) { return At(CurrentDataDir() / file); }
  TableRef Resource(const Path& file) { return At(CurrentDataDir() / "RESOURCE" / file); }
  TableRef Users() { return Common("SETUP.DBF"); }
  TableRef Companies() { return At(database_.CompaniesFileName); }
  TableRef People() { return At(database_.PeopleFileName); }
  TableRef Contacts() { return At(database_.ContactsFileName); }
  TableRef Attachments() { return At(database_.AttachFileName); }
  TableRef Deliveries() { return At(database_.CourrierFileName); }

  // The three kinds of id counter table; each is opened on tag FILE.
  TableRef CommonCounters() { return Common("SYSTEM.DBF"); }
  TableRef ResourceCounters() { return Resource("SYSTEM.DBF"); }
  TableRef DatabaseCounters() { return At(database_.CounterFileName); }

  UserIniFile SettingsOf(RecordId user) const { return {Folders.CommonDataDir, user}; }
  UserIniFile Settings() const { return SettingsOf(User.CurrentUserId); }

  // Texts.
  TranslationTable Translations;
  QString CurrentLanguageCode() const { return LanguageCode(User.LanguageIndex); }
  QString GetLangMessage(Msg number);
  // `after` follows the message's text as it stands.
  [[noreturn]] void Refuse(Msg number, const QString& after = {});

  std::function<QDateTime()> Now = SystemClock();
  QDate Today() const { return Now().date(); }

  // In percent. No desktop of today runs out, so only tests replace it.
  std::function<int()> FreeResources = [] { return 100; };
  // Refuses with Msg::LowResources when too few are free to open another window.
  void RequireFreeResources();

  // In bytes, on the disk of a folder that exists. Only tests replace it.
  std::function<uint64_t(const Path&)> FreeDiskSpace = [](const Path& folder) {
    return std::filesystem::space(folder).available;
  };

  // What was done, on opening the office or before a copy, about backups and restores that a
  // crash had cut short; told to the user and cleared by the main window and the copying dialogs.
  std::vector<Msg> CopiesCutShort;

  NotifierLink Notifier;
  Shell* MainWindow = &no_shell_;
  void ForgetMainWindow() { MainWindow = &no_shell_; }

  // The company and the person that one list window hands to another; 0 is none.
  RecordId LinkCompanyId = 0;
  RecordId LinkPersonId = 0;

 private:
  Shell no_shell_;
  DatabaseKind open_kind_ = DatabaseKind::Shared;
  QString database_name_;
  DatabaseFileSet database_;
};

}  // namespace vantorel
