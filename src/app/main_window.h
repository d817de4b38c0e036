#pragma once

#include <QMainWindow>
#include <QPointer>

#include "app/splash_form.h"
#include "app/subsystems.h"
#include "app/workspace.h"
#include "core/attendance.h"

namespace vantorel {

struct DatabaseChoice;

// The frame of the program. It is written in one file for each of the groups below.
class TMainForm : public QMainWindow, public TForm, public Shell {
 public:
  using ChildFactory = std::function<std::unique_ptr<TChildForm>(Application, AppContext&)>;

  // main_window.cpp: from the login to the exit.
  // For the context's CurrentLogin; it throws as Attendance does.
  explicit TMainForm(AppContext& context, ChildFactory make_child = subsystems::MakeChildWindow);
  ~TMainForm() override;
  // Shows the window. Once it has been painted it opens the database and the start-up windows.
  void Start();
  bool FirstPaintPending() const { return first_paint_pending_; }
  // The desktop is shutting down: dialogs are dismissed, and no window can refuse.
  void EndSession();
  Handler OnClosed;

  // launchers.cpp. Null when the window was not opened; the user has then been told, if need be.
  TChildForm* Launch(Application application);
  TChildForm* Window(Application application) const { return workspace_->Window(application); }
  TChildForm* ActiveWindow() const { return workspace_->Active(); }
  void UpdateButtons() override;
  void DialerContact() override;
  void PrintDeliveryList(const DeliveryList& list) override;
  bool MayOpen(Application application) const override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Launcher {
    QAction* item = nullptr;
    QToolButton* button = nullptr;
  };

  // main_window.cpp
  void ConnectNotifier();
  void PostBatchReminders();
  void ReadAccessRights();
  void FormShow() override;
  void FormPaint();
  // Finishes or undoes the copies that a crash has cut short, tells which, and removes drafts.
  void TidyOffice();
  void OpenStartupWindows();
  void DestroySplash() { splash_.reset(); }
  void FileExit() { close(); }
  void CloseUp();
  void CleanUp();
  // Runs `work`. A failure is shown as the numbered message with its cause, and gives false.
  bool Attempt(Msg failure, const Handler& work);

  // menus.cpp
  void BuildMenus();
  QWidget* BuildSpeedBar();
  void ShowAdminMenu(bool shown);
  void MainMenu1Click() { ShowAdminMenu(false); }
  void MergeEditMenu();
  void RedrawSpeedButtons();
  void ApplyAccessRights();
  void ChangePasswordClick();
  void InUseClick();
  void ContentsClick();
  void HelpAbout();
  void ShowHint(const QString& hint);

  // launchers.cpp
  void ReadMailClick();
  void LaunchAndInsert(Application application);
  void AcceptRecordLinks();
  void SpeedButtonDialerClick();
  std::optional<Application> ActiveListWindow() const;
  bool CheckTable(const Path& table, const QString& database);

  // database_commands.cpp
  bool SwitchDatabase(DatabaseKind kind, const QString& name);
  void SwitchTo(DatabaseKind kind);
  void AssignFiles(DatabaseKind kind);
  void FileNew();
  void CreateFiles(DatabaseKind kind, const QString& name);
  void FileOpen();
  void OpenChoice(const DatabaseChoice& choice);
  void FDeleteClick();

  // tool_commands.cpp
  Handler Tool(void (*show)(TMainForm&));
  void AdministrationClick();
  void MDefaultsClick();
  void BatchDialClick();
  void SlaveClick();
  void DatabaseClick();
  void DeletionStatusClick();
  void ImportExportClick();
  void RunExclusively(const Handler& work);
  void RunWithoutNotifier(const Handler& work);
  void RequireLookupLists() const;

  Attendance attendance_;
  ChildFactory make_child_;
  std::map<Application, bool> AppAccess;
  bool first_paint_pending_ = true;
  bool painted_ = false;
  bool ending_session_ = false;
  bool closed_up_ = false;
  std::unique_ptr<TSplashForm> splash_;

  Workspace* workspace_ = new Workspace;
  std::map<Application, Launcher> launchers_;
  QList<QMenu*> MainMenu;
  QMenu* AdminMenu = nullptr;
  QPointer<QMenu> merged_menu_;
  QAction* AdministrationItem = nullptr;
  QAction* UsersItem = nullptr;
  QAction* DialItem = nullptr;
  QAction* ModemSetupItem = nullptr;
  QToolButton* PrivateButton = nullptr;
  QToolButton* SharedButton = nullptr;
  QToolButton* DialerButton = nullptr;
  QLabel* StatusLine = nullptr;
};

}  // namespace vantorel
