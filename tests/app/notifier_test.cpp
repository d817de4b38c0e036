#include "base/replacement.h"
#include "dataset/text.h"
#include "main_window_fixture.h"

namespace vantorel::test {
namespace {

class Notifier : public MainWindowTest {
 protected:
  Notifier() {
    create_symlink(BuiltProgram("notifier_stand_in"), office.ProgramDir() / "NVANTORE.EXE");
    // The program's folder goes first on PATH, so that the link is found ahead of anything else of
    // that name. This has to be done before Start.
    qputenv("PATH", QByteArray(office.ProgramDir().c_str()) + ':' + search_path_);
  }
  // The environment belongs to the whole process, so later tests would inherit the changed PATH.
  ~Notifier() override { qputenv("PATH", search_path_); }

  // The next lines that the stand-in notes.
  QStringList Heard(int count) {
    const Path log = admin.User.PrivateDir / "NOTIFIER.LOG";
    QStringList lines;
    Eventually([&] {
      if (Exists(log)) lines = QString(ReadWholeFile(log).c_str()).split('\n', Qt::SkipEmptyParts);
      return lines.size() >= read_ + count;
    });
    // Hands over everything past the last look, not just `count` lines, so a message too many
    // fails the comparison as surely as a missing one.
    return lines.mid(std::exchange(read_, lines.size()));
  }

 private:
  QByteArray search_path_ = qgetenv("PATH");
  qsizetype read_ = 0;
};

TEST_F(Notifier, ItIsStartedKeptInformedAndToldToFinish) {
  office.ChangeUser("ADMIN", {{"S_M_TIMER", "0"}, {"S_FRMCOLOR", 0}, {"S_LANG", 2}});
  admin.Settings().WriteBool(settings::kBatchReminder, true);
  TMainForm& main = Start();
  NotifierLink& link = main.Context().Notifier;
  // Five arguments, then three messages. The tests that leave batch reminders alone wait for seven
  // lines, without "1029 1 0".
  EXPECT_EQ(
      Heard(8),
      (QStringList{"1", FromPath(office.Root() / ""), FromPath(admin.User.PrivateDir),
                   QString::number(link.OwnHandle()), "2", "1025 0 0", "1026 0 0", "1029 1 0"}))
      << "a peer is told the values as they are";

  ExpectDialog("DefaultsForm", [](QDialog& dialog) {
    Fill(dialog, "S_M_TIMER", "15");
    Click(dialog, "ResetColorBtn");
    Click(dialog, "CloseBtn");
  });
  Choose(main, "DefaultsItem");
  // 8421376 is 0x808000, teal with blue in the high byte and red in the low one.
  EXPECT_EQ(Heard(2), (QStringList{"1025 15 0", "1026 0 8421376"}));

  Choose(main, "AdministrationItem");
  ExpectDialog("DBUtilsForm", [](QDialog& dialog) { dialog.close(); });
  Choose(main, "MaintenanceItem");
  // The same pair that the switch for notifications sends when it is turned off and on again.
  EXPECT_EQ(Heard(2), (QStringList{"1026 0 0", "1027 0 0"}));

  Choose(main, "AdminExitItem");
  EXPECT_EQ(Heard(1), QStringList{"1025 0 0"});
}

TEST_F(Notifier, OneSwitchInEveryWindowTurnsItOffAndOnAndImportsLetItGoOfTheTables) {
  TMainForm& main = Start();
  Heard(7);
  QWidget& companies = *main.Window(Application::Companies);
  ASSERT_TRUE(Find<QAction>(companies, "EnableNotifications").isChecked());
  Choose(companies, "ShowReminders");
  EXPECT_EQ(Heard(1), QStringList{"1029 2 0"});

  Choose(companies, "EnableNotifications");
  EXPECT_EQ(Heard(1), QStringList{"1026 0 0"});
  EXPECT_FALSE(Find<QAction>(companies, "ShowReminders").isEnabled());
  Click(main, "PTMButton");
  QWidget& schedule = *main.Window(Application::PTM);
  EXPECT_FALSE(Find<QAction>(schedule, "EnableNotifications").isChecked());
  EXPECT_FALSE(Find<QAction>(schedule, "ShowReminders").isEnabled());
  Choose(schedule, "EnableNotifications");
  EXPECT_EQ(Heard(1), QStringList{"1027 0 0"});
  EXPECT_TRUE(Find<QAction>(schedule, "ShowReminders").isEnabled());
  Click(main, "CompaniesButton");
  EXPECT_TRUE(Find<QAction>(companies, "EnableNotifications").isChecked());

  Choose(main, "AdministrationItem");
  ExpectDialog("ImportExportForm", [](QDialog& dialog) { dialog.close(); });
  Choose(main, "ImportItem");
  EXPECT_EQ(Heard(2), (QStringList{"1026 0 0", "1027 0 0"}));
}

TEST_F(Notifier, ItsRequestsArriveAndItsSilenceDoesNotHoldUsUp) {
  TMainForm& main = Start();
  NotifierLink& link = main.Context().Notifier;
  Heard(7);
  QString refreshed;
  link.OnRefreshSchedule = [&] { refreshed += "schedule "; };
  link.OnRefreshMail = [&] { refreshed += "mail"; };
  link.PostScheduleChanged();
  link.PostShowReminders();
  EXPECT_TRUE(Eventually([&] { return refreshed == "schedule mail"; }));

  ReplaceFile(admin.User.PrivateDir / "HANG", "");
  Choose(main, "ExitItem");
  EXPECT_FALSE(main.isVisible());
}

// It may have been started anew, or a second one may have taken over.
TEST_F(Notifier, ASecondAnnouncementIsAnsweredAgainAtTheLastHandle) {
  TMainForm& main = Start();
  NotifierLink& link = main.Context().Notifier;
  Heard(7);
  QLocalServer other;
  // Counts up past the program's own handle and any name already taken.
  uint16_t handle = 4321;
  while (handle == link.OwnHandle() || !other.listen(NotifierLink::SocketName(handle))) ++handle;
  QStringList heard;
  QObject::connect(&other, &QLocalServer::newConnection, [&] {
    QLocalSocket* peer = other.nextPendingConnection();
    QObject::connect(peer, &QLocalSocket::readyRead, [&heard, peer] {
      while (peer->canReadLine()) {
        heard << peer->readLine().trimmed();
        peer->write("0\n");
      }
    });
  });
  QLocalSocket announcer;
  announcer.connectToServer(NotifierLink::SocketName(link.OwnHandle()));
  ASSERT_TRUE(announcer.waitForConnected());
  announcer.write(QString("1030 %1 0\n").arg(handle).toLatin1());

  const CurrentUser& user = main.Context().User;
  EXPECT_TRUE(Eventually([&] { return heard.size() == 2; }));
  // The newcomer gets the same two messages as the first notifier got at the start, with the
  // values now in effect.
  EXPECT_EQ(heard, (QStringList{QString("1025 %1 0").arg(user.MailTimerMinutes),
                                QString("1026 0 %1").arg(user.FormColor)}));
  EXPECT_EQ(link.NotifierWnd(), handle);
  link.PostShowReminders();
  EXPECT_TRUE(Eventually([&] { return heard.size() == 3; }));
  EXPECT_EQ(heard.value(2), "1029 2 0");
}

}  // namespace
}  // namespace vantorel::test
