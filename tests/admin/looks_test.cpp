#include "admin/admin_fixture.h"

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

INSTANTIATE_TEST_SUITE_P(Languages, Looks, testing::Values(1, 2, 3), LanguageName);

}  // namespace
}  // namespace vantorel::test
