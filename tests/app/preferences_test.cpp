/*
 * Works the preferences, password and active users dialogs through the main window's menu, and the
 * toolkit's colour, font and file dialogs through the forms that open them. A test usually
 * prepares the user's row, starts the program, queues a handler for each dialog or message to
 * come, and only then chooses the menu item, since the handlers run while that choice is being
 * carried out. Results are read in two places: the running program's user, for what holds at once,
 * and the stored row, for what the next login will find.
 */
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>

#include "controls/grid.h"
#include "core/password.h"
#include "main_window_fixture.h"

namespace vantorel::test {
namespace {

using Preferences = MainWindowTest;

// The words in Latin letters among what a dialog of the toolkit says of itself: its title, labels,
// buttons, groups, choices, column titles and hints. Its lists of fonts and files, its sample and
// the names typed into it are the user's data.
QStringList LatinWords(QDialog& dialog) {
  QStringList texts{dialog.windowTitle()};
  for (const auto* label : dialog.findChildren<QLabel*>()) texts << label->text();
  for (const auto* button : dialog.findChildren<QAbstractButton*>())
    texts << button->text() << button->toolTip();
  for (const auto* group : dialog.findChildren<QGroupBox*>()) texts << group->title();
  for (const auto* combo : dialog.findChildren<QComboBox*>()) {
    // What was typed into an editable box is the user's, and the file dialog's lookInCombo lists
    // folders, whose paths would pass for untranslated words.
    if (combo->isEditable() || combo->objectName() == "lookInCombo") continue;
    for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
  }
  for (const auto* header : dialog.findChildren<QHeaderView*>()) {
    for (int i = 0; header->model() != nullptr && i < header->count(); ++i)
      texts << header->model()->headerData(i, header->orientation()).toString();
  }
  for (QAction* action : dialog.findChildren<QAction*>()) texts << action->text();
  // Names that every language writes alike.
  static const QStringList kNames{"OK", "CSV", "dBASE", "Paradox", "Word"};
  QStringList words;
  // Single letters do not count. An "&" splits a word, so "O&K" gives only "O" and "K" and adds
  // nothing, while "&Open" gives "Open".
  static const QRegularExpression latin("[A-Za-z]{2,}");
  for (const QString& text : texts) {
    // A filter's masks and the names of keys stay as the keyboard has them.
    const QString said = QString(text).remove(QRegularExpression(R"(\(.*\)|\bAlt\+\w+)"));
    for (const auto& match : latin.globalMatch(said)) {
      if (!kNames.contains(match.captured())) words << match.captured();
    }
  }
  // Repeated words stay in, as the callers only ask whether there are any or whether a certain one
  // is among them.
  return words;
}

// The index is a row of the list as it stands at that moment, so earlier double clicks that add or
// remove rows shift it.
void DoubleClickItem(QDialog& dialog, const QString& name, int index) {
  auto& list = Find<QListWidget>(dialog, name);
  DoubleClick(list, list.visualItemRect(list.item(index)).center());
}

TEST_F(Preferences, ClosingSavesThemAndTheyHoldAtOnce) {
  const RecordId courier = office.AddUser("", "RALLIS,PETROS", {{"S_C_OCCUP", "2"}});
  TMainForm& main = Start();
  ExpectDialog("DefaultsForm", [&](QDialog& dialog) {
    Fill(dialog, "S_COUNTRY", "GREE\n");
    Fill(dialog, "S_COU_ID", "RA\n");
    Fill(dialog, "S_T_HSTART", "08:45");
    // One minute is entered only to see the label in the singular; the field is emptied again
    // below and is saved empty.
    Fill(dialog, "S_M_TIMER", "1");
    EXPECT_EQ(TextOf(dialog, "MinutesLabel"), admin.GetLangMessage(Msg::OneMinute));
    Fill(dialog, "S_M_TIMER", "");
    ChooseItem(dialog, "IntervalCombo", 2);
    Click(dialog, "QuickEditCheck");
    TakePicture(dialog, "preferences");
    EXPECT_EQ(LeftEdge(dialog, "LanguageCombo"), LeftEdge(dialog, "S_COUNTRY")) << "groups line up";
    Click(dialog, "SetColorBtn");
    Click(dialog, "FontBtn");
    ChooseItem(dialog, "LanguageCombo", 1);
    // Leaves by Escape rather than by the close button, and the values are saved all the same.
    Press(Qt::Key_Escape);
  });
  // Queued after the preferences handler but before the menu choice: the two buttons clicked in
  // that handler open the colour dialog first, then the font dialog.
  ExpectStockDialog("QColorDialog", [](QDialog& dialog) {
    static_cast<QColorDialog&>(dialog).setCurrentColor({0x10, 0x20, 0x30});
    dialog.accept();
  });
  ExpectStockDialog("QFontDialog", [](QDialog& dialog) {
    static_cast<QFontDialog&>(dialog).setCurrentFont(QFont("DejaVu Serif"));
    dialog.accept();
  });
  Choose(main, "DefaultsItem");

  const CurrentUser& now = main.Context().User;
  // Reads the stored row the way a login does, so that each value is checked both in the running
  // program and for the next start.
  const CurrentUser next_login = CurrentUser::From(UserRow("ADMIN"));
  for (const CurrentUser& user : {now, next_login}) {
    EXPECT_NE(user.DefaultCountryId, 0);
    EXPECT_EQ(user.DefaultCourierId, courier);
    // 08:45 was typed, but the start of the day comes back as 08:30.
    EXPECT_EQ(user.DayStart, QTime(8, 30));
    EXPECT_EQ(user.TimeSlotIndex, 2);
    EXPECT_FALSE(user.AutoEdit);
    // The stored colour has red in its lowest byte, so red 0x10, green 0x20 and blue 0x30 give
    // 0x302010.
    EXPECT_EQ(user.FormColor, 0x302010);
    EXPECT_EQ(user.ReportFontName, "DejaVu Serif");
    EXPECT_EQ(user.LanguageIndex, 1);
  }
  EXPECT_EQ(now.MailTimerMinutes, 5) << "as the next login reads the empty field";
  EXPECT_EQ(next_login.MailTimerMinutes, 5);
  EXPECT_EQ(main.palette().window().color(), QColor(0x10, 0x20, 0x30));
}

// Font and colour from Preferences, the file dialogs from the import, each in the user's language.
TEST_F(Preferences, TheToolkitsDialogsSpeakTheUsersLanguage) {
  for (const auto& [language, suffix] : {std::pair(1, "greek"), {2, "english"}, {3, "german"}}) {
    office.ChangeUser("ADMIN", {{"S_LANG", language}});
    TMainForm& main = Start();
    std::map<std::string, QStringList> english;
    // Has to be called before the click that opens the dialog. The handler runs after this call
    // has returned, so it keeps its own copies of `kind` and `picture`, while the map outlives it
    // and is shared by reference.
    const auto look = [&](const char* kind, const QString& picture) {
      ExpectStockDialog(kind, [&, kind, picture](QDialog& dialog) {
        english[kind] += LatinWords(dialog);
        TakePicture(dialog, picture + "-" + suffix);
        dialog.reject();
      });
    };
    ExpectDialog("DefaultsForm", [&](QDialog& dialog) {
      look("QColorDialog", "color-dialog");
      Click(dialog, "SetColorBtn");
      look("QFontDialog", "font-dialog");
      Click(dialog, "FontBtn");
      Click(dialog, "CloseBtn");
    });
    Choose(main, "DefaultsItem");
    Choose(main, "AdministrationItem");
    ExpectDialog("ImportExportForm", [&](QDialog& form) {
      look("QFileDialog", "file-open-dialog");
      Click(form, "SpeedButtonFile");
      look("QFileDialog", "file-save-dialog");
      Choose(form, "SaveSettings1");
      Click(form, "CloseBtn");
    });
    Choose(main, "ImportItem");
    Settle();
    // Greek has letters of its own, so any Latin word left over is a text that was not translated.
    // English and German share the alphabet, and there one telling word of the font dialog has to
    // do.
    if (language == 1) {
      for (const auto& [kind, words] : english) EXPECT_EQ(words.join(' '), "") << kind;
    } else {
      // The toolkit's own English, and German where the toolkit's translation is installed.
      EXPECT_TRUE(english["QFontDialog"].contains(language == 2 ? "Font" : "Schriftart"))
          << english["QFontDialog"].join(' ').toStdString();
    }
    // Four dialogs but three kinds, since both file dialogs add to one entry. Without this count
    // the Greek loop would also pass if no dialog had been looked at.
    EXPECT_EQ(english.size(), 3U);
    main.close();
    // Cleans up by hand so that the next language starts afresh. The test framework calls it once
    // more at the end, so it has to bear being repeated.
    TearDown();
  }
}

TEST_F(Preferences, EmptyFieldsShowTheValuesInEffect) {
  office.ChangeUser("ADMIN", {{"S_M_TIMER", {}},
                              {"S_AUTOEDIT", {}},
                              {"S_T_HSTART", {}},
                              {"S_T_HEND", {}},
                              {"S_REP_FONT", {}}});
  TMainForm& main = Start();
  // A copy, because closing the dialog saves and changes the user it is compared with.
  const CurrentUser before = main.Context().User;
  ExpectDialog("DefaultsForm", [&](QDialog& dialog) {
    EXPECT_EQ(TextOf(dialog, "S_M_TIMER"), "5");
    EXPECT_TRUE(Find<QCheckBox>(dialog, "QuickEditCheck").isChecked());
    EXPECT_EQ(TextOf(dialog, "S_T_HSTART"), "09:00");
    EXPECT_EQ(TextOf(dialog, "S_T_HEND"), "17:00");
    EXPECT_EQ(TextOf(dialog, "S_REP_FONT"), before.ReportFontName);
    TakePicture(dialog, "preferences-defaults");
    Click(dialog, "CloseBtn");
  });
  Choose(main, "DefaultsItem");
  const CurrentUser& now = main.Context().User;
  EXPECT_EQ(now.MailTimerMinutes, 5);
  EXPECT_TRUE(now.AutoEdit);
  EXPECT_EQ(now.DayStart, QTime(9, 0));
  EXPECT_EQ(now.DayEnd, QTime(17, 0));
  EXPECT_EQ(now.ReportFontName, before.ReportFontName);
  // Closing writes the defaults shown into the row: the empty end of the day is now stored as
  // "1700", without the colon.
  EXPECT_EQ(UserRow("ADMIN")["S_T_HEND"].AsString(), "1700");
}

TEST_F(Preferences, TheStartUpListAndBatchRemindersWaitForTheNextStart) {
  TMainForm& main = Start();
  ExpectDialog("DefaultsForm", [](QDialog& dialog) {
    // Application 5 is picked twice, yet the saved list below names it once, in the order of
    // picking and with a comma after each entry.
    for (const int application : {5, 1, 5}) DoubleClickItem(dialog, "AllApps", application);
    DoubleClickItem(dialog, "StartApps", 0);
    Click(dialog, "CloseBtn");
  });
  ExpectMessage(Msg::TakesEffectAtNextStart);
  Choose(main, "DefaultsItem");
  EXPECT_EQ(UserRow("ADMIN")["S_APPLICAT"].AsString(), "5,1,");

  ExpectDialog("DefaultsForm", [&](QDialog& dialog) {
    Click(dialog, "BatchReminders");
    // This setting is written on the click itself, before the dialog closes, and is kept apart
    // from the user's row.
    EXPECT_TRUE(admin.Settings().ReadBool(settings::kBatchReminder, false));
    Click(dialog, "CloseBtn");
  });
  ExpectMessage(Msg::TakesEffectAtNextStart);
  Choose(main, "DefaultsItem");
}

// An interval that would stop the next login, and business hours that end before they start or as
// they start, empty standing for the default; the dialog stays open in the field to mend.
TEST_F(Preferences, ValuesThatWouldStopTheNextLoginOrTheScheduleAreRefused) {
  TMainForm& main = Start();
  ExpectDialog("DefaultsForm", [](QDialog& dialog) {
    Fill(dialog, "S_M_TIMER", "x");
    Click(dialog, "CloseBtn");
    // The field ends up with 12, as the check after the dialog shows, which is an interval that is
    // accepted.
    Fill(dialog, "S_M_TIMER", "120");
    // An end before the start, an end equal to the start, and an empty start that counts as 09:00
    // and so lies after 08:30.
    const std::pair<const char*, const char*> hours[] = {
        {"18:00", "09:00"}, {"10:00", "10:00"}, {"", "08:30"}};
    for (const auto& [start, end] : hours) {
      SCOPED_TRACE(start);
      Fill(dialog, "S_T_HSTART", start);
      Fill(dialog, "S_T_HEND", end);
      Click(dialog, "CloseBtn");
      EXPECT_TRUE(Find(dialog, "S_T_HEND").hasFocus());
    }
    // The start is still empty from the last pair, so the hours are now 09:00 to 18:30 and the
    // dialog can close.
    Fill(dialog, "S_T_HEND", "18:30");
    Click(dialog, "ResetColorBtn");
    TakePicture(dialog, "preferences-teal");
    Click(dialog, "CloseBtn");
  });
  ExpectMessage(Msg::BadMailInterval);
  // The first of the three refusals is taken by hand to check its message and take a picture; the
  // loop below expects the other two.
  ExpectStockDialog("QMessageBox", [](QDialog& box) {
    EXPECT_EQ(box.property("message").toInt(), static_cast<int>(Msg::BusinessHoursOutOfOrder));
    TakePicture(box, "preferences-hours-refused");
    box.accept();
  });
  for (int refused = 1; refused < 3; ++refused) ExpectMessage(Msg::BusinessHoursOutOfOrder);
  Choose(main, "DefaultsItem");
  EXPECT_EQ(main.Context().User.MailTimerMinutes, 12);
  EXPECT_EQ(main.Context().User.FormColor, kTeal);
  EXPECT_EQ(main.Context().User.DayStart, QTime(9, 0));
  EXPECT_EQ(main.Context().User.DayEnd, QTime(18, 30));
}

TEST_F(Preferences, APasswordIsChangedOnlyWithTheOldOneAndStoredAsAHash) {
  // A user with no hash yet, whose old password stands in the row as plain text.
  office.ChangeUser("ADMIN", {{"S_PWHASH", {}}, {"S_PASSWD", "OLD"}});
  TMainForm& main = Start();
  ExpectDialog("PasswordDlg", [&](QDialog& dialog) {
    // Old password, new one and its repetition. Both the old one and the repetition are wrong
    // here, and the old one is reported first.
    Type("wrong\tlong enough 12\tlong enough 13\n");
    // Only the old password is typed anew, and in small letters it matches the stored "OLD". The
    // new ones still differ, which brings the second message.
    Type("old\n");
    EXPECT_EQ(UserRow("ADMIN")["S_PASSWD"].AsString(), "OLD");
    TakePicture(dialog, "password");
    Fill(dialog, "Verification", "long enough 12\n");
  });
  ExpectMessage(Msg::WrongOldPassword);
  ExpectMessage(Msg::PasswordsDiffer);
  Choose(main, "ChangePasswordItem");
  // Typed in small letters and checked in capitals: case does not matter for the new password
  // either.
  EXPECT_TRUE(IsPasswordOf(UserRow("ADMIN"), "LONG ENOUGH 12"));
  EXPECT_TRUE(UserRow("ADMIN")["S_PASSWD"].IsNull());

  // Renaming the login under the running program leaves it without a row of its own, so both items
  // answer with a message instead of a dialog.
  office.ChangeUser("ADMIN", {{"S_LOGIN", "BOSS"}});
  for (const char* item : {"ChangePasswordItem", "DefaultsItem"}) {
    ExpectMessage(Msg::OwnUserRowMissing);
    Choose(main, item);
  }
}

TEST_F(Preferences, TheActiveUsersAreThoseWhoHaveNotLeft) {
  office.AddUser("MARIA", "PAPPA,MARIA");
  office.AddUser("NIKOS", "LEKKAS,NIKOS");
  Start("MARIA");
  // NIKOS logs in and leaves again, while MARIA stays, so only she is listed beside the
  // administrator.
  Choose(Start("NIKOS"), "ExitItem");
  ExpectDialog("InUseForm", [](QDialog& dialog) {
    EXPECT_THAT(Find<TKVDBGrid>(dialog, "InUseGrid").ShownTexts(),
                testing::ElementsAre(QStringList{"ADMIN", "ADMINISTRATOR"},
                                     QStringList{"MARIA", "PAPPA,MARIA"}));
    TakePicture(dialog, "in-use");
    Click(dialog, "CloseBtn");
  });
  Choose(Start(), "InUseItem");
}

// Each row of a form's language gives its text to the component of that name, one row for each
// kind of text; in language 0 the forms keep the texts they were built with.
TEST_F(Preferences, TheDialogsSpeakTheLanguageChosenAtLogin) {
  const TableRef langs = admin.Common("LANGS.DBF");
  // The object is written in small letters on purpose of the lookup, which finds SetColorBtn
  // regardless of case. The "00" row must have no effect: language 0 expects an empty hint.
  for (const char* code : {"00", "GR"}) {
    AddRow(langs, {{"LA_COUNTRY", code},
                   {"LA_FORM", "DefaultsForm"},
                   {"LA_OBJECT", "setcolorbtn"},
                   {"LA_CODE", static_cast<int>(TextKind::Hint)},
                   {"LA_TEXT", "Hint " + QString(code)}});
  }
  // The texts are in the order in which the two handlers below collect them: title, button, its
  // hint, second language, column title, title of the user list.
  struct Case {
    int language;
    QStringList texts;
  };
  for (const auto& [language, texts] :
       {Case{0, {"Defaults", "Set Color", "", "Greek", "LOGIN", "Active Users"}},
        Case{1,
             {"Προτιμήσεις χρήστη", "Επιλογή", "Hint GR", "Ελληνικά", "Χρήστης",
              "Ενεργοί χρήστες"}}}) {
    office.ChangeUser("ADMIN", {{"S_LANG", language}});
    TMainForm& main = Start();
    QStringList shown;
    ExpectDialog("DefaultsForm", [&](QDialog& dialog) {
      const auto& combo = Find<QComboBox>(dialog, "LanguageCombo");
      EXPECT_EQ(combo.count(), 3);
      shown << dialog.windowTitle() << TextOf(dialog, "SetColorBtn")
            << Find(dialog, "SetColorBtn").toolTip() << combo.itemText(1);
      Click(dialog, "CloseBtn");
    });
    Choose(main, "DefaultsItem");
    ExpectDialog("InUseForm", [&](QDialog& dialog) {
      shown << Find<TKVDBGrid>(dialog, "InUseGrid").Columns()[0]->DisplayLabel()
            << dialog.windowTitle();
      Click(dialog, "CloseBtn");
    });
    Choose(main, "InUseItem");
    EXPECT_EQ(shown, texts) << language;
  }

  // Another language holds for the windows opened after it was chosen.
  TMainForm& main = Start();
  ExpectDialog("DefaultsForm", [](QDialog& dialog) {
    ChooseItem(dialog, "LanguageCombo", 2);
    Click(dialog, "CloseBtn");
  });
  Choose(main, "DefaultsItem");
  ExpectDialog("InUseForm", [](QDialog& dialog) {
    // "Login" is the English text of the table; the form was built with "LOGIN", and the program
    // was started in Greek.
    EXPECT_EQ(Find<TKVDBGrid>(dialog, "InUseGrid").Columns()[0]->DisplayLabel(), "Login");
    Click(dialog, "CloseBtn");
  });
  Choose(main, "InUseItem");
  EXPECT_EQ(UserRow("ADMIN")["S_LANG"].AsInteger(), 2);
}

}  // namespace
}  // namespace vantorel::test
