/*
 * Takes the main window from construction to exit. The constructor builds the controls and reads
 * the user's rights, Start shows the window, and its first paint leads to FormPaint, which tidies
 * the data and opens the startup windows. Closing runs CloseUp and then OnClosed. Flags keep this
 * order: painted_ and closed_up_ let their steps happen once, and ending_session_ makes closeEvent
 * abandon the child windows instead of asking them.
 */
#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QThread>
#include <QTimer>

#include "admin/backup.h"
#include "app/placement.h"
#include "app/startup_list.h"
#include "controls/toolkit_texts.h"
#include "core/failure_text.h"
#include "core/months.h"

namespace vantorel {

TMainForm::TMainForm(AppContext& context, ChildFactory make_child)
    : TForm(*this, context, "MainForm", {}),
      attendance_(context),
      make_child_(std::move(make_child)) {
  // The menus and the speed bar fill launchers_, which AcceptRecordLinks and the redraw of the
  // buttons use without testing for null, so both are built first.
  BuildMenus();
  StatusLine = Label("StatusLine");
  StatusLine->setMargin(4);
  auto* content = Panel(Column{BuildSpeedBar(), Rule(), Grow(workspace_), StatusLine});
  content->layout()->setSpacing(0);
  setCentralWidget(content);
  AcceptRecordLinks();
  workspace_->OnActiveChanged = [this] {
    MergeEditMenu();
    RedrawSpeedButtons();
  };
  Prepare();

  if (attendance_.FirstLoginToday()) Guard(this, [&] { subsystems::CatchUpRecurringTasks(*this); });
  ConnectNotifier();
  SpeakToolkitIn(context.User.LanguageIndex);
  Guard(this, [&] { ProcessMonthFile(context); });
  ReadAccessRights();
  AssignFiles(context.User.DbKind);
  ShowAdminMenu(false);
  // Set last, so that nobody reaches a half-built window through the context.
  context.MainWindow = this;
}

TMainForm::~TMainForm() {
  // The context outlives the window, so it must let go of the window and of the callbacks that
  // capture it.
  Context().ForgetMainWindow();
  Context().Notifier.OnAnnounced = nullptr;
  Context().Notifier.OnRefreshSchedule = nullptr;
  // Deleted while this class's members still exist. As a child widget it would otherwise last
  // until the base destructor, when they are gone.
  delete workspace_;
}

void TMainForm::ConnectNotifier() {
  NotifierLink& notifier = Context().Notifier;
  notifier.OnAnnounced = [this] {
    Context().Notifier.PostPreferences(Context().User);
    // It usually answers too late to have heard this at the first paint.
    if (!first_paint_pending_) PostBatchReminders();
  };
  notifier.OnRefreshSchedule = [this] {
    if (TChildForm* schedule = Window(Application::PTM))
      Guard(schedule, [schedule] { subsystems::RefreshSchedule(*schedule); });
  };
  notifier.Start(Context().Folders, Context().User);
}

void TMainForm::PostBatchReminders() {
  try {
    if (Context().Settings().ReadBool(settings::kBatchReminder, false))
      Context().Notifier.PostBatchReminders(true);
  } catch (const Error&) {
    Context().Notifier.PostBatchReminders(false);
  }
}

void TMainForm::ReadAccessRights() {
  const UserIniFile settings = Context().Settings();
  try {
    settings.CreateDefaultUserIni();
  } catch (const Error&) {
    // Without the file the defaults hold all the same.
  }
  // Makes an entry for each launcher, since the next loop visits only existing entries. If reading
  // fails midway, the rest stay allowed.
  for (const auto& [application, launcher] : launchers_) AppAccess[application] = true;
  Attempt(Msg::SettingsUnreadable, [&] {
    for (auto& [application, allowed] : AppAccess) allowed = settings.MayOpen(application);
  });
}

void TMainForm::Start() {
  FormShow();
  show();
  splash_ = std::make_unique<TSplashForm>(this, Context(), TSplashForm::Purpose::Loading);
  splash_->show();
}

void TMainForm::FormShow() { RestorePlacement(*this, Context().Settings()); }

void TMainForm::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  // Only the first paint posts the work, and it waits until painting is over, because it opens
  // windows and may show messages.
  if (!std::exchange(painted_, true)) GuardLater(this, [this] { FormPaint(); });
}

void TMainForm::FormPaint() {
  // The window may have been closed between the paint and this call.
  if (closed_up_) return;
  first_paint_pending_ = false;
  DestroySplash();
  Guard(this, [this] { TidyOffice(); });
  // A failed tidy-up leaves the program running, but a failure here closes it.
  if (!Guard(this, [this] { OpenStartupWindows(); })) return void(close());
  PostBatchReminders();
}

void TMainForm::TidyOffice() {
  std::ranges::copy(FinishInterruptedCopies(Context().Folders.CommonDataDir),
                    std::back_inserter(Context().CopiesCutShort));
  RemoveAbandonedDrafts(Context());
  TellCopiesCutShort(*this);
}

void TMainForm::OpenStartupWindows() {
  for (const int code : ParseStartupList(Context().User.StartupApps)) {
    // Tested at each turn, because a launch may show a message, and the session can end while that
    // is open.
    if (!ending_session_) Launch(kStartupApplications[code]);
  }
}

bool TMainForm::event(QEvent* event) {
  if (event->type() != QEvent::StatusTip) return QMainWindow::event(event);
  Guard(this, [&] { ShowHint(static_cast<QStatusTipEvent*>(event)->tip()); });
  return true;
}

void TMainForm::EndSession() {
  ending_session_ = true;
  // Each turn takes one step, and a step may raise a message that the next must dismiss.
  QTimer::singleShot(20, this, [this] {
    if (closed_up_ && !isVisible()) return;
    // Armed again before the step: close() may not return until a message it raised is dismissed,
    // and only a timer already running can do that.
    EndSession();
    if (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
    } else if (const QPointer dialog = QApplication::activeModalWidget()) {
      // A dialog that refuses to close is hidden, which ends its modal loop. The QPointer turns
      // null if closing has deleted it.
      if (!dialog->close() && dialog) dialog->hide();
    } else if (thread()->loopLevel() <= 1) {
      // Reached only when no nested event loop is left. Otherwise this turn does nothing and the
      // next one looks again.
      close();
    }
  });
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (ending_session_) {
    workspace_->AbandonAllWindows();
  } else if (!workspace_->CloseAllWindows()) {
    // A child window refused, so the main window stays open and nothing has been cleaned up.
    return event->ignore();
  }
  // A further close event skips the clean-up and only calls OnClosed again.
  if (!std::exchange(closed_up_, true)) Guard(this, [this] { CloseUp(); });
  Guard(this, OnClosed);
}

void TMainForm::CloseUp() {
  DestroySplash();
  Attempt(Msg::CleanUpFailed, [this] { CleanUp(); });
  // Not part of the clean-up, whose message would have the user believe that he is still listed.
  Guard(this, [this] { RemoveFile(MonthFile(Context())); });
  Context().Translations.Close();
  Context().Notifier.Finish();
  SavePlacement(*this, Context().Settings());
}

// The windows have closed by now.
void TMainForm::CleanUp() {
  const Hourglass busy;
  attendance_.Leave();
}

bool TMainForm::Attempt(Msg failure, const Handler& work) {
  try {
    work();
    return true;
  } catch (const Abort&) {
    // An Abort ends the work without a message, though the caller still gets false.
    return false;
  } catch (const std::exception& cause) {
    ShowError(failure, QString("\n\n") + FailureText(Context(), cause));
    return false;
  }
}

}  // namespace vantorel
