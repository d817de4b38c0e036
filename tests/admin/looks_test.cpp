#include "admin/admin_fixture.h"
#include "controls/radio_group.h"

namespace vantorel::test {
namespace {

// Every window that a test opens is checked for crowded buttons and for its size on a small screen,
// in the language that the tests run in. These windows, whose captions are the longest, are checked
// in each language.
class Looks : public AdminTest, public testing::WithParamInterface<int> {};

std::string LanguageName(const testing::TestParamInfo<int>& language) {
  constexpr const char* kNames[] = {"BuiltIn", "Greek", "English", "German"};
  return kNames[language.param];
}

TEST_P(Looks, TheLongestCaptionsKeepTheirRoomInEachLanguage) {
  office.ChangeUser("ADMIN", {{"S_LANG", GetParam()}});
  TMainForm& main = Start();
  Administer(main, "MaintenanceItem", "DBUtilsForm", [&](QDialog& form) {
    ExpectDialog("RestoreForm", [](QDialog& restore) { restore.close(); });
    Click(form, "RestoreBtn");
  });
  Administer(main, "DeletionStatusItem", "DeletedForm", [](QDialog&) {});
  Administer(main, "UsersItem", "UserForm", [](QDialog&) {});
  ExpectDialog("DefaultsForm", [&](QDialog& preferences) {
    ExpectDialog("RightsForm", [](QDialog& rights) { rights.close(); });
    Click(preferences, "RightsBtn");
    preferences.close();
  });
  Choose(main, "DefaultsItem");
}

// Wherever the keyboard is, a ring shows it on the form's colour: around an empty list, around a
// memo and not only by its caret, and around a radio button of a group where nothing is checked.
class Focus : public AdminTest, public testing::WithParamInterface<ColorValue> {
 protected:
  void ExpectLit(QWidget& control, const QString& picture, const QWidget* area = nullptr) {
    EXPECT_GE(PixelsLitByFocus(control, area), control.width() + control.height())
        << control.objectName().toStdString() << " shows no focus";
    TakePicture(*control.window(), picture + (GetParam() == kTeal ? "-teal" : "-light"));
  }
  // The radio button that Tab reaches from `before`, which must be in the group.
  QWidget& TabInto(QWidget& before, const QWidget& group) {
    vantorel::test::Focus(before);
    Press(Qt::Key_Tab);
    QWidget* reached = QApplication::focusWidget();
    if (reached == nullptr || !group.isAncestorOf(reached)) throw Error("Tab misses the group");
    return *reached;
  }
};

TEST_P(Focus, ShowsOnTheFormColourOnEveryKindOfControl) {
  office.ChangeUser("ADMIN", {{"S_FRMCOLOR", static_cast<int>(GetParam())}});
  TMainForm& main = Start();
  Administer(main, "UsersItem", "UserForm", [&](QDialog& form) {
    auto& groups = Find<QListWidget>(form, "GroupListBox");
    ASSERT_EQ(groups.count(), 0);
    ExpectLit(groups, "focus-empty-list");
  });
  ExpectDialog("DefaultsForm", [&](QDialog& preferences) {
    ExpectDialog("RightsForm", [&](QDialog& rights) {
      auto& users = Find<QListWidget>(rights, "UserListBox");
      ASSERT_EQ(users.count(), 0);
      ExpectLit(users, "focus-rights-list");
      const auto& levels = Find<TRadioGroup>(rights, "RadioRights");
      ASSERT_EQ(levels.ItemIndex(), -1);
      ExpectLit(TabInto(users, levels), "focus-radio-group", &levels);
      rights.close();
    });
    Click(preferences, "RightsBtn");
    preferences.close();
  });
  Choose(main, "DefaultsItem");
  Choose(main, "ReportsItem");
  ExpectLit(Find(*main.ActiveWindow(), "Header"), "focus-memo");
}

INSTANTIATE_TEST_SUITE_P(FormColours, Focus, testing::Values(kTeal, 0xE8ECF0));

INSTANTIATE_TEST_SUITE_P(Languages, Looks, testing::Values(1, 2, 3), LanguageName);

}  // namespace
}  // namespace vantorel::test
