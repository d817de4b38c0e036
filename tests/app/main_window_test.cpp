/*
 * Exercises the main window: opening, switching and closing child windows, menus, rights, stored
 * place and settings, help and exit. Most tests replace the real child windows with ListeningForm,
 * which notes its activations, link requests and destruction in a list kept by the fixture; a test
 * acts, then compares Heard() with the expected order. Messages and dialogs are queued before the
 * action that raises them. Files and rights are changed before the start that reads them, or
 * between two actions to make the later one fail.
 */
#include <QMenuBar>
#include <QTextBrowser>

#include "controls/drag.h"
#include "controls/editors.h"
#include "controls/help.h"
#include "core/months.h"
#include "main_window_fixture.h"

namespace vantorel::test {
namespace {

using enum Application;
using testing::ElementsAre;
using testing::IsEmpty;

// Starts a drag on the mouse press itself, with no distance to cover first. The object name tells
// the two images of a ListeningForm apart.
class LinkImage : public QLabel {
 public:
  explicit LinkImage(const QString& name) {
    setObjectName(name);
    setFixedSize(20, 20);
  }

 protected:
  void mousePressEvent(QMouseEvent*) override { BeginDrag(this); }
};

// Notes what the main window asks of it.
class ListeningForm : public TChildForm {
 public:
  ListeningForm(AppContext& context, std::string name, std::vector<std::string>& heard)
      : TChildForm(context, "ListeningForm", {}), name_(std::move(name)), heard_(heard) {
    SetContent(Column{new TEdit("FirstEdit"), new LinkImage("CompanyLinkImage"),
                      new LinkImage("PeopleLinkImage")});
    SetEditMenu({});
  }
  ~ListeningForm() override { Note("gone"); }

  void FormActivate() override { Note("active"); }
  void FormDeactivate() override { Note("inactive"); }
  void ShowHint(const QString& text) override { hint = text; }
  void Dial() override { Note("dial"); }
  void WMLinkRecord(LinkAction action) override {
    // The action's numeric value picks the word, so the array must keep the order of LinkAction.
    Note(std::array{"insert", "goto", "publish"}[static_cast<int>(action)]);
  }

  bool refuses_to_close = false;
  QString hint;

 private:
  void FormClose() override {
    // With the flag set, closing raises the EmptyRecord message and the window stays, except at
    // the end of the session.
    if (refuses_to_close) Context().Refuse(Msg::EmptyRecord);
  }
  void Note(const char* what) { heard_.push_back(name_ + " " + what); }

  std::string name_;
  // Belongs to the fixture and must outlive the form, whose destructor still writes to it.
  // TearDown() sees to that: it destroys the main windows before the fixture's members go.
  std::vector<std::string>& heard_;
};

class MainWindow : public MainWindowTest {
 protected:
  TMainForm& StartListening(const QString& login = "ADMIN") {
    // The factory runs for each window that is opened, not just at the start, so a test can set
    // `broken` later and make the next opening fail. The form is named by its access-right key,
    // which gives notes such as "PTM active".
    return Start(login, [this](Application application, AppContext& context) {
      if (broken) throw Error("no such tag");
      return std::make_unique<ListeningForm>(context, settings::AccessTo(application).key, heard_);
    });
  }
  // Empties the list as it returns it, so each check sees just what happened since the previous
  // one.
  std::vector<std::string> Heard() { return std::exchange(heard_, {}); }
  static ListeningForm& Active(TMainForm& main) {
    return dynamic_cast<ListeningForm&>(*main.ActiveWindow());
  }

  bool broken = false;

 private:
  std::vector<std::string> heard_;
};

// Object names of the visible menus in bar order; hidden menus stay in the bar but are left out.
QStringList MenuTitles(TMainForm& main) {
  QStringList names;
  for (const QAction* action : main.menuBar()->actions()) {
    if (action->isVisible()) names << action->menu()->objectName();
  }
  return names;
}

TEST_F(MainWindow, EachWindowOpensOnceAndTheBarFollowsTheActiveOne) {
  TMainForm& main = StartListening();
  EXPECT_THAT(Heard(), ElementsAre("Companies active"));
  EXPECT_TRUE(main.windowTitle().startsWith("Vantorel Istrel 1.2 - [ADMIN:MAIN]"));
  EXPECT_TRUE(Find(main, "FirstEdit").hasFocus());
  // value(1) gives an empty string when the bar has fewer than two menus, so the check fails
  // without an index error.
  EXPECT_EQ(MenuTitles(main).value(1), "EditMenu");
  TakePicture(main, "main");

  Click(main, "PTMButton");
  EXPECT_THAT(Heard(), ElementsAre("Companies inactive", "PTM active"));
  EXPECT_TRUE(main.ActiveWindow()->parentWidget()->isMaximized());
  EXPECT_FALSE(Find(main, "PTMButton").isEnabled());
  EXPECT_FALSE(Find(main, "DialerButton").isEnabled());

  Click(main, "CompaniesButton");
  Click(main, "DialerButton");
  ExpectDialog("SplashForm", [](QDialog& about) {
    EXPECT_EQ(TextOf(about, "UserName"), "ADMIN");
    TakePicture(about, "about");
    Click(about, "OkBtn");
  });
  Choose(main, "AboutItem");
  EXPECT_THAT(Heard(), ElementsAre("PTM inactive", "Companies active", "Companies dial"));
  // Going back to a window must not add its edit menu a second time.
  EXPECT_EQ(MenuTitles(main).count("EditMenu"), 1);

  main.ActiveWindow()->parentWidget()->close();
  Settle();
  // The next window becomes active before the closed one is destroyed, and it takes over the
  // maximized state.
  EXPECT_THAT(Heard(), ElementsAre("Companies inactive", "PTM active", "Companies gone"));
  EXPECT_TRUE(main.ActiveWindow()->parentWidget()->isMaximized());
  // This closes the form itself, where the step above closed the frame around it; both must end in
  // "gone".
  main.ActiveWindow()->close();
  Settle();
  EXPECT_THAT(Heard(), ElementsAre("PTM inactive", "PTM gone"));
  EXPECT_FALSE(MenuTitles(main).contains("EditMenu"));
  EXPECT_FALSE(Find<QAction>(main, "DialItem").isEnabled());
  EXPECT_EQ(main.windowTitle(), "Vantorel Istrel 1.2 - [ADMIN:MAIN]");
}

TEST_F(MainWindow, TheSplashScreenStaysOnTopUntilTheDatabaseIsOpen) {
  const auto splash = []() -> QWidget* {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == "SplashForm" && window->isVisible()) return window;
    }
    return nullptr;
  };
  // Built by hand because the fixture's Start() waits for the first paint, and by then the splash
  // screen is gone.
  TMainForm main(office.LogIn("ADMIN"));
  main.Start();
  ASSERT_NE(splash(), nullptr);
  EXPECT_TRUE(splash()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(Find(*splash(), "LoadingLabel").isVisible());
  // The about box has the same object name but shows the user; here that label must be missing.
  EXPECT_EQ(splash()->findChild<QWidget*>("UserName"), nullptr);
  ASSERT_TRUE(Eventually([&] { return !main.FirstPaintPending(); }));
  EXPECT_EQ(splash(), nullptr);
  EXPECT_NE(main.Window(Companies), nullptr);
}

TEST_F(MainWindow, RecordsAreHandedFromWindowToWindow) {
  TMainForm& main = StartListening();
  const auto drop = [&](const char* image, const char* button, RecordId company) {
    main.Context().LinkCompanyId = company;
    // Drops the notes of earlier steps, so that the result holds this drag alone.
    Heard();
    DragAndDrop(Find(*main.ActiveWindow(), image), {}, Find(main, button), {});
    std::vector<std::string> links = Heard();
    // Removes "inactive" notes as well, since that word also ends with "active". What remains are
    // the link requests.
    std::erase_if(links, [](const std::string& note) { return note.ends_with("active"); });
    return links;
  };
  EXPECT_THAT(drop("PeopleLinkImage", "PeopleButton", 2), IsEmpty());
  // A company link with id 0 has nothing to hand over, so no window is asked to do anything.
  EXPECT_THAT(drop("CompanyLinkImage", "ContactsButton", 0), IsEmpty());
  EXPECT_THAT(drop("CompanyLinkImage", "CourrierButton", 2), ElementsAre("Courrier insert"));
  // The previous drop left Courrier in front, so that is the window that publishes. The target is
  // then told to go to the record before it is told to insert.
  EXPECT_THAT(drop("CompanyLinkImage", "PeopleButton", 2),
              ElementsAre("Courrier publish", "People goto", "People insert"));
  // A person can be dropped on Companies just while no company is linked: id 2 gives nothing, id 0
  // goes through.
  EXPECT_THAT(drop("PeopleLinkImage", "CompaniesButton", 2), IsEmpty());
  EXPECT_THAT(drop("PeopleLinkImage", "CompaniesButton", 0),
              ElementsAre("People publish", "Companies goto", "Companies insert"));

  main.Context().MainWindow->DialerContact();
  // The call returns before the window opens; the request is carried out once the event loop runs.
  EXPECT_THAT(Heard(), IsEmpty());
  Settle();
  EXPECT_THAT(Heard(), ElementsAre("Companies inactive", "Contacts active", "Contacts insert"));
}

TEST_F(MainWindow, AWindowThatCannotOpenLeavesTheMainWindowUsable) {
  TMainForm& main = StartListening();
  Click(main, "PeopleButton");
  // The limit lies between 34 and 35: 34 is refused as too low, while 35 below gets as far as the
  // factory.
  main.Context().FreeResources = [] { return 34; };
  ExpectMessage(Msg::LowResources);
  Click(main, "ContactsButton");
  // Resources are still at 34, but Companies is already open, so it comes to the front without a
  // message.
  Click(main, "CompaniesButton");
  EXPECT_EQ(main.ActiveWindow(), main.Window(Companies));

  main.Context().FreeResources = [] { return 35; };
  broken = true;
  ExpectMessage(Msg::ContactsWindowFailed, Answer::Ok, "no such tag");
  Click(main, "ContactsButton");
  // `broken` is still true, yet the message is about the missing table: the tables are checked
  // before the factory is called.
  RemoveFile(admin.Database().CourrierFileName);
  ExpectMessage(Msg::DatabaseTablesMissing, Answer::Ok, "MAIN: ");
  Click(main, "CourrierButton");

  broken = false;
  // Contacts opens although the Courrier table is still missing; a window that failed once can be
  // tried again.
  Click(main, "ContactsButton");
  EXPECT_EQ(main.ActiveWindow(), main.Window(Contacts));
}

TEST_F(MainWindow, RightsDecideWhatAnOrdinaryUserReaches) {
  // The list names the start-up windows. The "x", the 9 and the empty last entry open nothing and
  // raise no message, and Contacts is denied by the setting below, which leaves People and PTM.
  const RecordId maria = office.AddUser("MARIA", "PAPPA,MARIA", {{"S_APPLICAT", "1,3,x,9,5,"}});
  admin.SettingsOf(maria).WriteBool(settings::AccessTo(Contacts), false);
  TMainForm& main = StartListening("MARIA");
  EXPECT_THAT(Heard(), ElementsAre("People active", "People inactive", "PTM active"));
  EXPECT_FALSE(Find(main, "ContactsButton").isEnabled());
  for (const char* item : {"ContactsItem", "AdministrationItem", "ModemSetupItem", "UsersItem"})
    EXPECT_FALSE(Find<QAction>(main, item).isEnabled()) << item;
  // This way in does not pass through the disabled button, so the right has to be checked here
  // too.
  main.DialerContact();
  Settle();
  EXPECT_EQ(main.Window(Contacts), nullptr);
}

TEST_F(MainWindow, TheAdministrationMenuReplacesTheMainMenuAndHintsFindAPlace) {
  TMainForm& main = StartListening();
  const auto point_at = [&](const char* button) {
    // Sends the button its own status tip, as Qt does when the mouse enters it. The active window
    // receives the hint; with none active it goes to the status line.
    QStatusTipEvent tip(Find(main, button).statusTip());
    QApplication::sendEvent(&Find(main, button), &tip);
  };
  point_at("ExitButton");
  EXPECT_EQ(Active(main).hint, Find(main, "ExitButton").toolTip());

  Choose(main, "AdministrationItem");
  // The administration menu leaves no window active, so the hint below has to find another place.
  EXPECT_EQ(main.ActiveWindow(), nullptr);
  EXPECT_EQ(MenuTitles(main), QStringList{"AdminMenu"});
  point_at("MailButton");
  EXPECT_EQ(TextOf(main, "StatusLine"), Find(main, "MailButton").toolTip());
  EXPECT_TRUE(Find(main, "StatusLine").isVisible());
  TakePicture(main, "administration");

  Click(main, "PeopleButton");
  EXPECT_EQ(MenuTitles(main).first(), "FileMenu");
  EXPECT_FALSE(Find(main, "StatusLine").isVisible());
}

TEST_F(MainWindow, AWindowThatCannotSaveStopsASwitchAndTheExitButNotTheEndOfTheSession) {
  TMainForm& main = StartListening();
  Active(main).refuses_to_close = true;
  // Companies is now in the background. When it refuses to close, it must come to the front so
  // that the user sees which window is meant.
  Click(main, "PTMButton");
  for (const char* button : {"PrivateButton", "ExitButton"}) {
    ExpectMessage(Msg::EmptyRecord);
    Click(main, button);
    EXPECT_EQ(main.ActiveWindow(), main.Window(Companies));
  }
  EXPECT_FALSE(main.Context().WorkingPrivate());
  EXPECT_EQ(UserRow("ADMIN")["S_INUSE"].AsString(), "1");

  // The refusal is still announced, but the session ends all the same and the user is marked as
  // gone.
  ExpectMessage(Msg::EmptyRecord);
  main.EndSession();
  EXPECT_TRUE(Eventually([&] { return !main.isVisible(); }));
  EXPECT_EQ(UserRow("ADMIN")["S_INUSE"].AsString(), "0");
}

TEST_F(MainWindow, SwitchingClosesTheWindowsFirst) {
  TMainForm& main = StartListening();
  Heard();
  Click(main, "PrivateButton");
  // The old window is gone before the first one of the private database becomes active.
  EXPECT_THAT(Heard(), ElementsAre("Companies inactive", "Companies gone", "People active"));
  EXPECT_TRUE(main.windowTitle().startsWith("Vantorel Istrel 1.2 - [ADMIN:PRIVATE]"));
  EXPECT_FALSE(Find(main, "PrivateButton").isEnabled());

  RemoveFile(admin.Database().CompaniesFileName);
  ExpectMessage(Msg::DatabaseTablesMissing, Answer::Ok, "MAIN: ");
  Click(main, "SharedButton");
  // The tables are checked before a window is closed, so a failed switch leaves the private
  // windows as they were.
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_TRUE(main.Context().WorkingPrivate());
}

TEST_F(MainWindow, ItReturnsToItsPlaceUnlessThatIsOffTheScreen) {
  // Starts a second main window and reads where it lands. An empty rectangle stands for maximized,
  // which is what an unusable stored place leads to.
  const auto place_at_next_start = [&] {
    TMainForm next(office.LogIn("ADMIN"));
    next.Start();
    return next.isMaximized() ? QRect() : QRect(next.pos(), next.size());
  };
  TMainForm& main = StartListening();
  main.move(4, 20);
  // Two pixels above the minimum width, so the layout does not widen the window and the stored
  // size can be compared exactly.
  main.resize(main.minimumSizeHint().width() + 2, 500);
  Settle();
  const QRect place(main.pos(), main.size());
  Choose(main, "ExitItem");
  EXPECT_FALSE(Exists(MonthFile(admin)));
  EXPECT_EQ(place_at_next_start(), place);

  for (const auto& [key, value] : {std::pair("Top", "-1"), {"Width", "9000"}, {"Left", "9000"}}) {
    const QString before = admin.Settings().Read({settings::kMainForm, key});
    admin.Settings().Write({settings::kMainForm, key}, value);
    EXPECT_EQ(place_at_next_start(), QRect()) << key;
    // Puts the good value back, so that each round has one bad value and shows that it alone is
    // enough.
    admin.Settings().Write({settings::kMainForm, key}, before);
  }
}

TEST_F(MainWindow, AFirstLoginWritesTheSettingsFileWithItsDefaults) {
  const RecordId maria = office.AddUser("MARIA", "PAPPA,MARIA");
  const ProfileFile file = admin.SettingsOf(maria).Profile();
  ASSERT_FALSE(Exists(file.Location()));
  Start("MARIA");
  EXPECT_EQ(file.Location().filename(), std::to_string(maria) + ".INI");
  std::vector<std::string> values;
  for (const char* key : {"Top", "Left", "Height", "Width"})
    values.push_back(file.Read("MAIN FORM", key).value_or("?"));
  for (const Application application : {People, Companies, Contacts, Courrier, PTM, Mail, Reports})
    values.push_back(
        file.Read("GLOBAL ACCESS RIGHTS", settings::AccessTo(application).key).value_or("?"));
  for (const SettingKey list :
       {settings::kScheduleRights, settings::kContactsRights, settings::kCompanyLayout,
        settings::kContactsLayout, settings::kCourrierLayout, settings::kPtmLayout,
        settings::kBDialerLayout, settings::kPhoneLogLayout, settings::kBatchReminder})
    values.push_back(file.Read(list.section, list.key).value_or("?"));
  // In the order read above: four zeros for the place, seven ones for the access rights, eight
  // empty lists and a "0" for the batch reminder.
  EXPECT_THAT(values, ElementsAre("0", "0", "0", "0", "1", "1", "1", "1", "1", "1", "1", "", "", "",
                                  "", "", "", "", "", "0"));
}

TEST_F(MainWindow, AnUnreadableSettingsFileIsReportedAndLeftAlone) {
  const Path file = admin.Settings().Profile().Location();
  // A folder in the place of the settings file cannot be read as one. It must still be a folder
  // after the exit, so neither start nor exit may replace it.
  CreateFolders(file);
  ExpectMessage(Msg::SettingsUnreadable);
  TMainForm& main = StartListening();
  EXPECT_NE(main.Window(Companies), nullptr);
  Choose(main, "ExitItem");
  EXPECT_TRUE(is_directory(file));
}

TEST_F(MainWindow, AFailedCleanUpIsReportedAndTheExitGoesOn) {
  TMainForm& main = StartListening();
  // `users` lives until the test ends, so its open edit still stands in the way when the exit
  // tries to update the user table.
  Table users(admin.Users(), "S_LOGIN");
  users.Edit();
  ExpectMessage(Msg::CleanUpFailed);
  Click(main, "ExitButton");
  EXPECT_FALSE(main.isVisible());
}

// Returns the first line of the help page and closes the help window, so the next call cannot read
// a page left over from this one.
QString HelpHeading(TMainForm& main) {
  auto& help = Find(main, "HelpForm");
  EXPECT_TRUE(help.isVisible());
  const QString title = Find<QTextBrowser>(help, "Page").toPlainText().section('\n', 0, 0);
  help.close();
  Settle();
  return title;
}

TEST_F(MainWindow, EveryWindowOfItsOwnHasAHelpSection) {
  for (const char* form : {"MainForm", "PasswordForm", "SplashForm", "NewForm", "OpenForm",
                           "DeleteForm", "DefaultsForm", "PasswordDlg", "InUseForm", "100"})
    EXPECT_TRUE(HasHelp(form)) << form;
  office.ChangeUser("ADMIN", {{"S_LANG", 2}});
  TMainForm& main = StartListening();
  const auto heading = [&] { return HelpHeading(main); };
  Click(main, "HelpButton");
  EXPECT_EQ(heading(), "Contents");
  Choose(main, "ContentsItem");
  EXPECT_EQ(heading(), "Contents");
  EXPECT_FALSE(Find<QAction>(main, "ProductInfoItem").isVisible());
  // The item is hidden from the menu, so its action is triggered directly.
  Find<QAction>(main, "ProductInfoItem").trigger();
  EXPECT_EQ(heading(), "Product information");

  // Its own section, whatever menu it shows; a window in front answers for itself.
  Choose(main, "AdministrationItem");
  // Gives the main window the keyboard again, since F1 goes to whatever has the focus.
  Activate(main);
  Press(Qt::Key_F1);
  EXPECT_EQ(heading(), "Starting and the main window");
  Choose(main, "MainMenuItem");
  Press(Qt::Key_F1);
  EXPECT_EQ(heading(), "Starting and the main window");
  Click(main, "CompaniesButton");
  Focus(Find(*main.ActiveWindow(), "FirstEdit"));
  Press(Qt::Key_F1);
  EXPECT_EQ(heading(), "Contents");  // the stand-in window has no section of its own
}

// The guide is in English and in Greek; a German user reads the English one.
TEST_F(MainWindow, HelpOpensTheGuideInTheUsersLanguage) {
  for (const auto& [language, contents, starting] :
       {std::tuple{1, "Περιεχόμενα", "Εκκίνηση και κύριο παράθυρο"},
        std::tuple{3, "Contents", "Starting and the main window"}}) {
    SCOPED_TRACE(language);
    office.ChangeUser("ADMIN", {{"S_LANG", language}});
    TMainForm& main = StartListening();
    Choose(main, "ContentsItem");
    EXPECT_EQ(HelpHeading(main), contents);
    Click(main, "HelpButton");
    EXPECT_EQ(HelpHeading(main), contents);
    Choose(main, "AdministrationItem");
    Activate(main);
    Press(Qt::Key_F1);
    EXPECT_EQ(HelpHeading(main), starting);
    // Leaves by the administration menu's own exit, so this session is over before the language is
    // changed for the next round.
    Choose(main, "AdminExitItem");
  }
}

}  // namespace
}  // namespace vantorel::test
