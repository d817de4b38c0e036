// The main window's menus, speed bar and status line.
#include <QApplication>
#include <QMenuBar>

#include "app/main_window.h"
#include "app/user_dialogs.h"
#include "controls/help.h"

namespace vantorel {
namespace {

using enum Application;

// The windows that can be dialled from and that show hints. PTM and Reports are left out, so with
// either in front ActiveListWindow is empty and the dial commands are off.
constexpr Application kListWindows[] = {Companies, People, Contacts, Courrier};

QToolButton* BarButton(const QString& name, const QString& icon, const QString& caption,
                       const QString& hint, Handler click) {
  QToolButton* button = SpeedButton(name, icon, hint, std::move(click));
  QFont font = button->font();
  // Relative to the button's own font, so a 10 point font becomes 9 and a larger one keeps its
  // proportion.
  font.setPointSizeF(font.pointSizeF() * 0.9);
  button->setFont(font);
  button->setText(caption);
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setIconSize({22, 22});
  button->setMinimumWidth(64);
  button->setAutoRaise(true);
  return button;
}

QWidget* Divider() {
  auto* line = new QWidget;
  line->setFixedSize(1, 30);
  line->setBackgroundRole(QPalette::Mid);
  // Without this the background role is not painted and the line would be invisible.
  line->setAutoFillBackground(true);
  return line;
}

// The button of what is in front has nothing left to do, and stays pressed.
void ShowAsCurrent(QToolButton* button, bool current) {
  button->setEnabled(!current);
  button->setDown(current);
  button->setAutoRaise(!current);
}

}  // namespace

void TMainForm::BuildMenus() {
  // Files the menu action under its application and passes it on to the menu. BuildSpeedBar files
  // the button in the same entry, and RedrawSpeedButtons uses both unchecked, so an application
  // added to one must be added to the other.
  const auto launch = [this](Application application, const char* name, const char* text) {
    return launchers_[application].item = Command(name, text, [=, this] { Launch(application); });
  };
  const auto command = [this](const char* name, const char* text, void (TMainForm::*handler)()) {
    return Command(name, text, [=, this] { (this->*handler)(); });
  };
  QAction* product_information =
      Command("ProductInfoItem", "Product Information", [this] { ShowHelp(this, "100"); });
  product_information->setVisible(false);

  // The order is that of the menu bar, and MergeEditMenu relies on Applications being at index 1.
  // The assignments inside the list keep the items that RedrawSpeedButtons switches on and off
  // later.
  MainMenu = {
      Menu("FileMenu", "&File",
           {command("NewItem", "&New", &TMainForm::FileNew),
            command("OpenItem", "&Open", &TMainForm::FileOpen),
            command("DeleteItem", "&Delete", &TMainForm::FDeleteClick), Separator(),
            AdministrationItem =
                command("AdministrationItem", "&Administration", &TMainForm::AdministrationClick),
            Separator(),
            command("ChangePasswordItem", "Change Password", &TMainForm::ChangePasswordClick),
            command("InUseItem", "In Use", &TMainForm::InUseClick),
            command("DefaultsItem", "User Preferences", &TMainForm::MDefaultsClick), Separator(),
            command("ExitItem", "E&xit", &TMainForm::FileExit)},
           this),
      Menu("ApplicationsMenu", "&Applications",
           {launch(Companies, "CompaniesItem", "&Companies"),
            launch(People, "PeopleItem", "&People"), launch(Contacts, "ContactsItem", "C&ontacts"),
            launch(Courrier, "CourrierItem", "Co&urrier"), launch(PTM, "PTMItem", "P&TM"),
            launch(Mail, "MailItem", "&Mail")},
           this),
      Menu("ReportsMenu", "&Reports", {launch(Reports, "ReportsItem", "New Report")}, this),
      Menu("DialerMenu", "&Dialer",
           {Command("ManualDialItem", "&Manual Dial", Tool(subsystems::DialManually)),
            DialItem = command("DialItem", "&Dial", &TMainForm::SpeedButtonDialerClick),
            command("BatchDialItem", "&Batch Dial", &TMainForm::BatchDialClick), Separator(),
            ModemSetupItem =
                Command("ModemSetupItem", "Modem Setup", Tool(subsystems::EditModemTypes)),
            Command("DialPreferencesItem", "User Preferences", Tool(subsystems::EditDialSettings)),
            Separator(), Command("DialLogItem", "View Dial Log", Tool(subsystems::ViewDialLog))},
           this),
      Menu("HelpMenu", "&Help",
           {command("ContentsItem", "Contents", &TMainForm::ContentsClick), product_information,
            command("AboutItem", "About", &TMainForm::HelpAbout)},
           this)};

  // The second menu set, which ShowAdminMenu puts in place of the main one. Its Main Menu command
  // leads back.
  AdminMenu = Menu(
      "AdminMenu", "&File",
      {UsersItem =
           Command("UsersItem", "Users - Salespersons - Couriers", Tool(subsystems::EditUsers)),
       command("ResourcesItem", "Resources", &TMainForm::SlaveClick),
       Menu("DatabaseMenu", "Database",
            {command("MaintenanceItem", "Maintenance", &TMainForm::DatabaseClick),
             command("DeletionStatusItem", "Deletion Status", &TMainForm::DeletionStatusClick)}),
       command("ImportItem", "Import", &TMainForm::ImportExportClick), Separator(),
       command("MainMenuItem", "Main Menu", &TMainForm::MainMenu1Click),
       command("AdminExitItem", "&Exit", &TMainForm::FileExit)},
      this);
}

QWidget* TMainForm::BuildSpeedBar() {
  const auto launch = [this](Application application, const char* name, const char* icon,
                             const char* caption, const char* hint) {
    // Completes the entry that BuildMenus began for this application.
    return launchers_[application].button =
               BarButton(name, icon, caption, hint, [=, this] { Launch(application); });
  };
  QWidget* bar = Panel(
      Row{BarButton("ExitButton", "exit", "Exit", "Program Exit", [this] { FileExit(); }),
          Divider(),
          PrivateButton =
              BarButton("PrivateButton", "private-database", "Personal", "Personal Database",
                        [this] { SwitchTo(DatabaseKind::Private); }),
          SharedButton = BarButton("SharedButton", "shared-database", "Shared", "Shared Database",
                                   [this] { SwitchTo(DatabaseKind::Shared); }),
          Divider(), launch(People, "PeopleButton", "people", "People", "People"),
          launch(Companies, "CompaniesButton", "companies", "Companies", "Companies"),
          launch(Contacts, "ContactsButton", "contacts", "Contacts", "Contacts"),
          launch(Courrier, "CourrierButton", "deliveries", "Deliveries", "Deliveries"), Divider(),
          DialerButton = BarButton("DialerButton", "dialer", "Dial", "Dialer",
                                   [this] { SpeedButtonDialerClick(); }),
          Stretch(), launch(Mail, "MailButton", "mail", "Mail", "Electronic Mail"),
          launch(PTM, "PTMButton", "schedule", "Schedule", "Personal Time Management"),
          launch(Reports, "ReportsButton", "reports", "Reports", "Reports"), Divider(),
          BarButton("HelpButton", "help", "Help", "Help", [this] { ContentsClick(); })},
      3);
  bar->layout()->setSpacing(3);
  // The pictures are dark, so the bar stays light whatever the user's colour.
  QPalette light = QApplication::palette();
  // Setting a colour to itself is not idle: it marks the role as explicitly set, and a widget
  // inherits from its parent only the roles that are not. Since no group is named, the active
  // colour also serves the inactive and disabled states.
  for (const auto role : {QPalette::Window, QPalette::WindowText})
    light.setColor(role, light.color(role));
  bar->setPalette(light);
  // A plain widget paints its palette's background only when told to.
  bar->setAutoFillBackground(true);
  menuBar()->setPalette(light);
  return bar;
}

void TMainForm::ShowAdminMenu(bool shown) {
  // A menu that is only hidden would keep its Alt key, and both sets have a File menu.
  const auto offer = [this](QMenu* menu, bool offered) {
    QAction* title = menu->menuAction();
    title->setVisible(offered);
    // The action leaves the bar altogether, and the menu object itself lives on to be offered
    // again.
    if (!offered) menuBar()->removeAction(title);
    // Adding appends at the end, so a title already in the bar is left in its place. Coming back
    // from the administration menu, the five main titles are appended one by one in the order of
    // MainMenu.
    if (offered && !menuBar()->actions().contains(title)) menuBar()->addAction(title);
  };
  offer(AdminMenu, shown);
  for (QMenu* menu : MainMenu) offer(menu, !shown);
  // The status line belongs to the administration menu and is hidden along with it.
  StatusLine->setVisible(shown);
}

void TMainForm::MergeEditMenu() {
  // The menu belongs to a child window and may have been destroyed with it. The QPointer is then
  // null, and there is nothing to remove.
  if (merged_menu_) menuBar()->removeAction(merged_menu_->menuAction());
  merged_menu_ = ActiveWindow() != nullptr ? ActiveWindow()->EditMenu() : nullptr;
  // Goes in front of Applications, hence directly after File.
  if (merged_menu_) menuBar()->insertMenu(MainMenu[1]->menuAction(), merged_menu_);
}

void TMainForm::UpdateButtons() {
  // Deferred, so that the redraw sees the state that the caller leaves behind and not one in the
  // middle of its change.
  GuardLater(this, [this] { RedrawSpeedButtons(); });
}

void TMainForm::RedrawSpeedButtons() {
  for (const auto& [application, launcher] : launchers_) {
    // The test for null matters: with no window in front, ActiveWindow() and the Window() of a
    // closed application are both null, and each closed application would pass for the current
    // one.
    const bool active = ActiveWindow() != nullptr && ActiveWindow() == Window(application);
    launcher.item->setEnabled(true);
    ShowAsCurrent(launcher.button, active);
  }
  // The same condition that SpeedButtonDialerClick tests, so the item and the button are enabled
  // only when a click would dial.
  DialItem->setEnabled(ActiveListWindow().has_value());
  DialerButton->setEnabled(DialItem->isEnabled());

  const bool is_admin = Context().User.IsAdmin;
  ShowAsCurrent(PrivateButton, Context().WorkingPrivate());
  ShowAsCurrent(SharedButton, !Context().WorkingPrivate());
  // An ordinary user may administer the private database but not the shared one. The two items
  // below need an administrator in either.
  AdministrationItem->setEnabled(is_admin || Context().WorkingPrivate());
  UsersItem->setEnabled(is_admin);
  ModemSetupItem->setEnabled(is_admin);
  // Must come last, because the loop above enables each item again. For a user barred from
  // Reports, the item is enabled there and disabled here.
  ApplyAccessRights();
}

// It only disables, so an application that the user may not open stays out of reach.
void TMainForm::ApplyAccessRights() {
  for (const auto& [application, launcher] : launchers_) {
    // Expects ReadAccessRights to have run: the brackets add a missing entry as false, whereas
    // MayOpen takes a missing one as allowed.
    if (AppAccess[application]) continue;
    launcher.item->setEnabled(false);
    launcher.button->setEnabled(false);
  }
}

// The temporary dialog lives until the end of the statement, and so until ShowModal returns.
void TMainForm::ChangePasswordClick() { TPasswordDlg(this, Context()).ShowModal(); }

void TMainForm::InUseClick() { TInUseForm(this, Context()).ShowModal(); }

void TMainForm::ContentsClick() { ShowHelp(this); }

void TMainForm::HelpAbout() {
  TSplashForm(this, Context(), TSplashForm::Purpose::About).ShowModal();
}

std::optional<Application> TMainForm::ActiveListWindow() const {
  for (const Application list : kListWindows) {
    // A closed list window and an absent active window are both null and would compare equal,
    // hence the first test.
    if (Window(list) != nullptr && Window(list) == ActiveWindow()) return list;
  }
  return {};
}

// Sends the hint to each open list window, in front or not. Only when none is open does it go to
// the main window's own status line. With People and Contacts open, both show it and StatusLine
// keeps its old text.
void TMainForm::ShowHint(const QString& hint) {
  bool shown = false;
  for (const Application list : kListWindows) {
    if (Window(list) == nullptr) continue;
    Window(list)->ShowHint(hint);
    shown = true;
  }
  if (!shown) StatusLine->setText(hint);
}

}  // namespace vantorel
