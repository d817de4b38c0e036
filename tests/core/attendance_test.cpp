/*
 * Logs in by constructing Attendance on an AppContext and checks what that reads from the user
 * table and marks there. Two contexts of the same login let one hold a row or stay logged in while
 * the other tries. The last test turns to passwords, on a table that has no field for a hash.
 */
#include "core/attendance.h"

#include "core/password.h"
#include "engine/table_file.h"
#include "engine/table_services.h"
#include "files/failures.h"
#include "harness/office.h"

namespace vantorel::test {
namespace {

class AttendanceTest : public testing::Test {
 protected:
  Office office;
  AppContext& admin = office.LogIn("ADMIN");
  AppContext& other = office.LogIn("ADMIN");
};

TEST_F(AttendanceTest, OnlyTheFirstLoginOfADayIsTheFirst) {
  EXPECT_TRUE(Attendance(admin).FirstLoginToday());
  EXPECT_FALSE(Attendance(admin).FirstLoginToday());
  // The day comes from the clock of the office, so moving it by one day makes the next login a
  // first one again.
  office.Now = office.Now.addDays(1);
  EXPECT_TRUE(Attendance(admin).FirstLoginToday());
}

TEST_F(AttendanceTest, BlankFieldsHaveTheirDefaults) {
  // The end of the day keeps a value: 1830 must become 18:30, while the blank start falls back to
  // 9:00.
  Values blanks = {{"S_T_HEND", "1830"}};
  for (const char* field : {"S_PRVSHARE", "S_ADMIN", "S_T_HSTART", "S_T_TIMEIN", "S_REP_FONT",
                            "S_AUTOEDIT", "S_FRMCOLOR", "S_LANG"})
    blanks.emplace_back(field, Datum());
  office.ChangeUser("ADMIN", blanks);
  const Attendance attendance(admin);
  const CurrentUser& user = admin.User;
  EXPECT_FALSE(admin.WorkingPrivate() || user.IsAdmin || !user.AutoEdit);
  EXPECT_EQ(std::pair(user.DayStart, user.DayEnd), std::pair(QTime(9, 0), QTime(18, 30)));
  EXPECT_EQ(std::tuple(user.TimeSlotIndex, user.FormColor, user.LanguageIndex),
            std::tuple(1, kTeal, 0));
  EXPECT_EQ(user.ReportFontName, "MS Sans Serif");
}

TEST_F(AttendanceTest, ARowThatCannotBeReadOrMarkedStopsTheLogin) {
  const auto log_in = [&] { const Attendance attendance(admin); };
  Table users(other.Users(), "S_LOGIN");
  // The edit locks the row, so the login cannot mark it. Post below frees it, and the login then
  // fails on the hour 25 instead.
  users.Edit();
  EXPECT_THAT(log_in,
              FailsWith(Fault::Other, admin.GetLangMessage(Msg::UserFileNotUpdated).toStdString()));
  users["S_T_HSTART"].Set("2500");
  users.Post();
  EXPECT_THAT(log_in, FailsWith(Fault::Other,
                                admin.GetLangMessage(Msg::LoginParametersInvalid).toStdString()));
}

TEST_F(AttendanceTest, NobodyGetsInWhileTheUserTableIsReplacedButAfterAFailure) {
  Attendance attendance(admin);
  const auto log_in = [&] { Attendance(other).Leave(); };
  const auto maintain = [&] {
    attendance.WorkAlone([&] {
      engine::PackTable(admin.Session, admin.Users().path);
      EXPECT_THAT(log_in, FailsWith(Fault::InUse));
      // The error comes after the lock-out was seen to work, to show that others get in again even
      // when the work fails.
      throw Error("disk full");
    });
  };
  EXPECT_THAT(maintain, FailsWith(Fault::Other, "disk full"));
  Attendance colleague(other);
  // The first attendance still exists, so the colleague is not alone and is refused.
  EXPECT_THROW(colleague.WorkAlone([] {}), Refusal);
}

TEST_F(AttendanceTest, AUserTableWithoutHashesIsReadButGetsNoNewPassword) {
  const Path path = office.Root() / "OLD.DBF";
  engine::CreateTable(
      admin.Session, path,
      engine::Schema({admin.Session.Open(admin.Users().path)->Fields().At("S_PASSWD")}), {});
  AddRow(admin.At(path), {{"S_PASSWD", "OLD"}});
  Table users(admin.At(path));
  EXPECT_THROW(users.Update([&] { SetPassword(admin, users, "NEW"); }), Refusal);
  EXPECT_TRUE(IsPasswordOf(users.Current(), "OLD"));
  // The comparison is exact: another case, a missing letter, a blank at the end and an empty
  // password all fail.
  for (const char* wrong : {"old", "OL", "OLD ", ""})
    EXPECT_FALSE(IsPasswordOf(users.Current(), wrong)) << wrong;
}

}  // namespace
}  // namespace vantorel::test
