/*
 * Checks the lists of rights that users keep in their settings, and how translated texts are cut
 * and chosen. A right is looked up in the owner's settings by the id of the other user.
 */
#include <gmock/gmock.h>

#include "core/records.h"
#include "harness/office.h"

namespace vantorel::test {
namespace {

TEST(UserSettings, ARightIsFoundByTheWholeId) {
  const TempFolder folder;
  const UserIniFile owner(folder.Location(), 12);
  owner.Write(settings::kScheduleRights, "[3,2][14,5]");
  // Creating the defaults afterwards must leave the written list as it is.
  owner.CreateDefaultUserIni();
  EXPECT_EQ(owner.ScheduleRightOf(3), ScheduleRight::ReadOnly);
  EXPECT_EQ(owner.ScheduleRightOf(14), ScheduleRight::None);
  // 1 and 4 occur only as digits of 14 and must not match it; a user without an entry gets
  // ReadAppend.
  for (const RecordId unlisted : {1, 4})
    EXPECT_EQ(owner.ScheduleRightOf(unlisted), ScheduleRight::ReadAppend);

  AccessRightsList list(owner.Read(settings::kScheduleRights));
  // An id already listed is changed in its place, a new one goes to the end.
  list.Grant(14, 0);
  list.Grant(1, 4);
  list.Remove(3);
  EXPECT_EQ(list.Text(), "[14,0][1,4]");
}

TEST(UserSettings, RightsThatCannotBeReadAreNotGranted) {
  Office office;
  AppContext& admin = office.LogIn("ADMIN");
  office.AddUser("OPEN", "OPEN");
  const RecordId closed = office.AddUser("CLOSED", "CLOSED");
  const RecordId damaged = office.AddUser("DAMAGED", "DAMAGED");
  admin.SettingsOf(closed).Write(settings::kContactsRights, "[1,1]");
  // The pair for user 1 lacks its second number, which counts as a refusal; OPEN has no entry and
  // does not refuse.
  admin.SettingsOf(damaged).Write(settings::kContactsRights, "[1,]");
  EXPECT_THAT(UsersRefusingContacts(admin), testing::ElementsAre(closed, damaged));
}

TEST(Translations, ListsAndCodedLinesAreCutAtTheirBars) {
  EXPECT_EQ(SplitList("A|B|"), SplitList("A|B"));
  EXPECT_EQ(SplitList("|"), QStringList{""});
  EXPECT_EQ(SplitList(""), QStringList{});
  const QString line = "00,Old|GR,Παλιό|US,OLD, USED|";
  // Only the first comma ends the code, so the one inside the text stays.
  EXPECT_EQ(LanguageCodedText(line, "US"), "OLD, USED");
  EXPECT_EQ(LanguageCodedText(line, "D"), std::nullopt);
  EXPECT_EQ(LanguageCodedText("US,Unfinished", "US"), std::nullopt);
}

TEST(Translations, MessagesFollowTheLanguageAndEndAtTheBar) {
  Office office;
  AppContext& user = office.LogIn("ADMIN");
  for (const auto& [language, text] : {std::pair(0, "Page"), {1, "Σελίδα"}, {3, "Seite"}}) {
    user.User.LanguageIndex = language;
    EXPECT_EQ(user.GetLangMessage(Msg::FooterPage), text);
    EXPECT_TRUE(user.GetLangMessage(Msg::ExchangeDone).endsWith(": "));
  }
  EXPECT_EQ(user.GetLangMessage(static_cast<Msg>(12)), "");
}

}  // namespace
}  // namespace vantorel::test
