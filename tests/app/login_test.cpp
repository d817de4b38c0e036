/*
 * Tests Login() against a changed ADMIN password: the command-line pair is tried first, then up to
 * three password dialogs. Entries are queued beforehand, in the order in which the dialogs will
 * use them.
 */
#include "app/login.h"

#include "core/password.h"
#include "main_window_fixture.h"

namespace vantorel::test {
namespace {

class LoginTest : public WindowTest {
 protected:
  LoginTest() {
    office.ChangeUser("ADMIN", {{"S_PWHASH", HashPassword("K7MXQ2TRW9ZB").c_str()}});
    office.AddUser("", "RALLIS,PETROS", {{"S_PWHASH", {}}});
  }
  // A tab in the keys moves from the login to the password.
  void ExpectEntry(const QString& keys) {
    ExpectDialog("PasswordForm", [keys](QDialog& dialog) {
      TakePicture(dialog, "login");
      Type(keys + '\n');
    });
  }

  AppContext nobody{office.Root()};
};

TEST_F(LoginTest, TheRightPairOnTheCommandLineNeedsNoDialog) {
  EXPECT_EQ(Login(nobody, {"ADMIN", "K7MXQ2TRW9ZB"}), LoginResult::Accepted);
  EXPECT_EQ(nobody.User.CurrentLogin, "ADMIN");
}

// The lower-case password fails on the command line but passes in the dialog, and the failed pair
// uses up none of the three dialogs.
TEST_F(LoginTest, TheCommandLineCountsAsTypedAndTheThirdDialogIsStillHeard) {
  ExpectEntry("\t");
  ExpectEntry("adm\tk7mxq2trw9zb");
  ExpectEntry("admin\tk7mxq2trw9zb");
  EXPECT_EQ(Login(nobody, {"ADMIN", "k7mxq2trw9zb"}), LoginResult::Accepted);
}

TEST_F(LoginTest, ThreeWrongEntriesOrCancelEndIt) {
  for (const char* keys : {"admin\t", "admin\tk7mxq2t", "nobody\tk7mxq2trw9zb"}) ExpectEntry(keys);
  ExpectMessage("Access Denied");
  EXPECT_EQ(Login(nobody, {"中", "中"}), LoginResult::Denied);

  ExpectEntry("admin\twrong");
  ExpectDialog("PasswordForm", [](QDialog& dialog) { Click(dialog, "CancelBtn"); });
  EXPECT_EQ(Login(nobody, {}), LoginResult::Cancelled);
  EXPECT_EQ(nobody.User.CurrentLogin, "");
}

}  // namespace
}  // namespace vantorel::test
