/*
 * Runs Install against a temporary folder and checks the tables, documents and settings that it
 * leaves there. The fixture supplies the paths and a set of options; a test adjusts the options,
 * calls Install and reads the result back, with Column for the values of a field and Snapshot for
 * the content of a whole tree. Two equal snapshots show that a call left the root alone. The tests
 * of failures hook into the installation through WatchFileChanges, and the last test runs the
 * setup program as a process of its own.
 */
#include "setup/installation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "base/code_page.h"
#include "base/error.h"
#include "base/replacement.h"
#include "core/password.h"
#include "engine/table_file.h"
#include "engine/table_services.h"
#include "engine/view.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

// The values of one field, as UTF-8 text, in the order of a tag or of the records.
std::vector<std::string> Column(const Path& table, const char* field, const char* tag = "") {
  engine::Session session;
  const engine::View view{.table = session.Open(table), .tag = tag};
  std::vector<std::string> values;
  // At most 100,000 rows are read, so a longer table would be cut off without an error.
  for (const engine::Row& row : view.Read({}, engine::Direction::Forward, 100'000)) {
    const std::string_view text = ReadText(row.bytes, view.table->Fields().At(field));
    // Leading blanks are dropped. For a text of blanks alone find_first_not_of gives npos, and
    // substr would throw for that; std::min turns it into the size, which yields an empty value.
    values.push_back(
        cp1253::ToUtf8(text.substr(std::min(text.find_first_not_of(' '), text.size()))));
  }
  return values;
}

// Every file below the folder with its content, lock files aside.
std::map<Path, std::string> Snapshot(const Path& folder) {
  // The map is sorted by path, so two snapshots compare equal whatever order the directory
  // iterator took.
  std::map<Path, std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() != ".LCK") {
      files[entry.path()] = ReadWholeFile(entry.path());
    }
  }
  return files;
}

class Installation : public testing::Test {
 protected:
  // A watcher outlives the call that set it, so without this the mishaps of one test could strike
  // the installations of the next.
  ~Installation() override { WatchFileChanges({}); }

  // The USERS tag lists just the administrator after a fresh installation, so the first value is
  // the administrator's hash. With no such row, at() throws and the test fails.
  std::string AdminHash() const { return Column(users, "S_PWHASH", "USERS").at(0); }

  // Members are initialised in the order of their declaration and each path is built from an
  // earlier one, so folder has to stay first and options last.
  const QTemporaryDir folder;
  const Path top = folder.path().toStdString();
  // The blanks and Greek letters take every test that uses this root through the conversion
  // between UTF-8 paths and the code page of the tables.
  const Path root = top / "Το γραφείο μας";
  const Path users = root / "CDATA/SETUP.DBF";
  InstallationOptions options{.root = root, .program_dir = top / "bin"};
};

TEST_F(Installation, LaysOutARootAndPointsTheProgramAtIt) {
  // The same root by a detour: a folder that the test never creates, a step back up, and a slash
  // at the end. The stored paths are expected in their plain form, as if root itself had been
  // given.
  options.root = top / "elsewhere/.." / root.filename() / "";
  Install(options);

  // SPATH ends with a slash, while S_PPATH in the user table does not.
  EXPECT_THAT(Column(top / "bin/SETUP.DBF", "SPATH"), ElementsAre(root.string() + "/"));
  EXPECT_THAT(Column(users, "S_PPATH", "S_LOGIN"), ElementsAre(root / "USERS/ADMIN"));
  for (const char* path : {"CDATA/BACKUP", "SDATA/BACKUP/RESOURCE", "SDATA/1MAIN.MDX",
                           "SYSTEM/COMMON/BDIALER.DBF", "SYSTEM/DATA/$DEFAULT.DBF",
                           "SYSTEM/REPORTS", "USERS/ADMIN/SAVE", "USERS/ADMIN/BACKUP/RESOURCE",
                           "USERS/ADMIN/PPRIVATE.DBF", "USERS/ADMIN/RESOURCE/SYSTEM.DBF"}) {
    EXPECT_TRUE(fs::exists(root / path)) << path;
  }
  EXPECT_FALSE(fs::exists(root / "SETUP.TMP"));
  EXPECT_THAT(ReadWholeFile(root / "USERS/ADMIN/DOC/WORDPRO.DOC"), StartsWith("{\\rtf1"));
  // The Greek month is expected as one byte for each letter and the lines with CRLF ends, so a
  // file written in UTF-8 or with bare line feeds would not match.
  EXPECT_THAT(ReadWholeFile(root / "SYSTEM/RES/months.res"),
              HasSubstr("\r\n00,May|GR,\xCC\xDC\xE9\xEF\xF2|US,May|D,Mai|\r\n"));
  const QImage alarm(QString::fromStdString(root / "SYSTEM/RES/alarm.bmp"));
  const QImage blank(QString::fromStdString(root / "SYSTEM/RES/blank.bmp"));
  EXPECT_EQ(alarm.size(), QSize(16, 16));
  EXPECT_NE(alarm, blank);

  engine::Session session;
  for (const auto& [file, content] : Snapshot(root)) {
    if (file.extension() != ".DBF") continue;
    EXPECT_NO_THROW(engine::CheckIntegrity(session, file)) << file;
  }
}

TEST_F(Installation, BrowsingTagsHideReservedRowsAndChoiceListsStartWithOneBlank) {
  Install(options);
  // Each case gives the ids that a tag shows, in its order. S_ALL has four rows of the user table,
  // three with id 0 and the administrator with 1; USERS leaves just the 1, while S_NAMEID and
  // S_USERNAME put a single 0 before it.
  const struct {
    const char* table;
    const char* field;
    const char* tag;
    std::vector<std::string> values;
  } cases[] = {
      {"SDATA/CMAIN.DBF", "C_ID", "C_ID", {"0", "1"}},
      {"SDATA/CMAIN.DBF", "C_ID", "C_NAME1", {}},
      {"SDATA/CMAIN.DBF", "C_ID", "C_NAMEID", {"0"}},
      {"SDATA/PMAIN.DBF", "P_ID", "LASTFIRST1", {}},
      {"SDATA/PMAIN.DBF", "P_ID", "LASTFIRST", {"0"}},
      {"SDATA/RESOURCE/PAYTERM.DBF", "PAYTERM_ID", "NAMEID", {"0"}},
      {"CDATA/US_GROUP.DBF", "UG_ID", "UG_NAMEID", {"0"}},
      {"CDATA/SETUP.DBF", "S_USER_ID", "S_ALL", {"0", "0", "0", "1"}},
      {"CDATA/SETUP.DBF", "S_USER_ID", "USERS", {"1"}},
      {"CDATA/SETUP.DBF", "S_USER_ID", "S_NAMEID", {"0", "1"}},
      {"CDATA/SETUP.DBF", "S_USER_ID", "S_USERNAME", {"0", "1"}},
      {"CDATA/SETUP.DBF", "S_USER_ID", "SMANNAME", {"0"}},
      {"CDATA/SETUP.DBF", "S_USER_ID", "COU_NAME", {"0"}},
      {"CDATA/SETUP.DBF", "S_USER_ID", "S_INUSE", {}},
  };
  for (const auto& [table, field, tag, values] : cases) {
    EXPECT_EQ(Column(root / table, field, tag), values) << table << " " << tag;
  }
}

TEST_F(Installation, CountersStartAtTheHighestIdOfTheirOwnFolder) {
  Install(options);
  EXPECT_THAT(Column(root / "SDATA/$MAIN.DBF", "FILE"),
              ElementsAre("CMAIN.DBF", "PMAIN.DBF", "NMAIN.DBF", "RMAIN.DBF"));
  // Companies start with the ids 0 and 1, so their counter stands at 1, and the other three stand
  // at 0.
  EXPECT_THAT(Column(root / "SDATA/$MAIN.DBF", "ID"), ElementsAre("1", "0", "0", "0"));
  // Read through its own tag, COUNTRY_ID comes in ascending order, so back() is the highest id in
  // use.
  EXPECT_THAT(
      Column(root / "SDATA/RESOURCE/SYSTEM.DBF", "ID"),
      Contains(Column(root / "SDATA/RESOURCE/COUNTRY.DBF", "COUNTRY_ID", "COUNTRY_ID").back()));
  EXPECT_THAT(Column(root / "SYSTEM/DATA/RESOURCE/SYSTEM.DBF", "ID"), Contains("0").Times(12));
}

TEST_F(Installation, TemplatesHaveTheTranslationsButNoAdministratorAndNoStartingRows) {
  Install(options);
  EXPECT_THAT(Column(root / "SYSTEM/COMMON/LANGS.DBF", "LA_TEXT"), Contains("Συνημμένα"));
  // These are the three rows with id 0 that an installed user table has as well; the
  // administrator's row is missing here.
  EXPECT_THAT(Column(root / "SYSTEM/COMMON/SETUP.DBF", "S_USER_ID"), ElementsAre("0", "0", "0"));
  EXPECT_THAT(Column(root / "SYSTEM/DATA/RESOURCE/COUNTRY.DBF", "COUNTRY_NM"), ElementsAre(""));
  EXPECT_THAT(Column(root / "SDATA/RESOURCE/COUNTRY.DBF", "COUNTRY_NM"), Contains("GREECE"));
}

// Turning to capitals also drops the accent, ό becoming Ο, and leaves the digit alone.
// VerifyPassword does not do this itself: it refuses the password as it was typed, so a caller has
// to pass capitals.
TEST_F(Installation, ThePasswordIsStoredAsAHashOfItsCapitals) {
  options.admin_password = "λόγος7x";
  Install(options);
  EXPECT_TRUE(VerifyPassword(AdminHash(), "ΛΟΓΟΣ7X"));
  EXPECT_FALSE(VerifyPassword(AdminHash(), "λόγος7x"));
  EXPECT_THAT(Column(users, "S_PASSWD", "USERS"), ElementsAre(""));
}

TEST_F(Installation, WithoutAPasswordNobodyGetsIn) {
  Install(options);
  ASSERT_NE(AdminHash(), "") << "an empty hash would let the empty S_PASSWD count";
  EXPECT_FALSE(VerifyPassword(AdminHash(), ""));
  // The stored hash must not work as a password either, or reading the table would be enough to
  // log in.
  EXPECT_FALSE(VerifyPassword(AdminHash(), QString::fromStdString(AdminHash())));
}

TEST_F(Installation, ASecondWorkstationJoinsWithoutChangingTheRoot) {
  Install(options);
  // The file is renamed before its folder, because the path in users still names the folder in
  // capitals. From here on the table has to be found whatever the case of its name.
  fs::rename(users, root / "CDATA/setup.dbf");
  fs::rename(root / "CDATA", root / "cdata");
  ReplaceFile(root / "USERS/ADMIN/DOC/WORDPRO.DOC", "my own letter");
  const auto before = Snapshot(root);
  engine::Session colleague;
  // Holding the table open shows that joining works while a colleague is logged in.
  const auto logged_in = colleague.Open(users);

  Install({.root = root, .program_dir = top / "second", .admin_password = "OTHER"});

  // Equality also proves that the password OTHER was not stored and that the edited letter was not
  // replaced.
  EXPECT_TRUE(Snapshot(root) == before);
  EXPECT_THAT(Column(top / "second/SETUP.DBF", "SPATH"), ElementsAre(root.string() + "/"));
}

TEST_F(Installation, AnOlderUserTableGetsTheHashFieldOnceNobodyIsLoggedIn) {
  using engine::FieldType;
  CreateFolders(root / "CDATA");
  engine::Session colleague;
  // Each record starts with its deletion mark, a blank or an asterisk, followed by four characters
  // for S_LOGIN and three for S_PASSWD. " ZOE ONE" is thus a live record with the login ZOE and
  // the password ONE.
  engine::CreateTable(
      colleague, users,
      engine::Schema({{"S_LOGIN", FieldType::Text, 4}, {"S_PASSWD", FieldType::Text, 3}}),
      {{"S_LOGIN", "S_LOGIN"}}, {" ZOE ONE", "*GONETWO", " ANNASIX"});
  auto logged_in = colleague.Open(users);
  EXPECT_THROW(Install(options), Error);
  // Letting go of the table ends the colleague's hold on it, which is what made the first attempt
  // throw.
  logged_in.reset();

  Install(options);

  // In the order of the logins ANNA comes before ZOE, hence SIX before ONE.
  EXPECT_THAT(Column(users, "S_PASSWD", "S_LOGIN"), ElementsAre("SIX", "ONE"));
  EXPECT_THAT(Column(users, "S_PWHASH"), ElementsAre("", ""));
  // The deleted record is skipped by Column but must survive the rebuilding of the table, so it is
  // looked for in the raw file.
  EXPECT_THAT(ReadWholeFile(users), HasSubstr("*GONETWO"));
}

TEST_F(Installation, WhatCannotBeStoredIsRefusedBeforeAnythingIsWritten) {
  // Builds a path of exactly this length: the folder, one slash and as many letters as are left.
  // The length has to exceed that of top by at least one, or the unsigned subtraction wraps
  // around.
  const auto of_length = [&](size_t length) {
    return top / std::string(length - top.string().size() - 1, 'x');
  };
  // Both lengths miss by one character. A root of 90 becomes 91 with the final slash of SPATH; a
  // root of 79 becomes 91 with the 12 characters of /USERS/ADMIN in S_PPATH.
  const std::pair<InstallationOptions, std::string> cases[] = {
      {{of_length(90), top / "bin"}, "91 characters, and the field SPATH holds 90"},
      {{of_length(79), top / "bin"}, "91 characters, and the field S_PPATH holds 90"},
      {{top / "Büro", top / "bin"}, "has a character that cannot be stored"},
      {{root, top / "bin", "Grüße"}, "The password has a character"},
      {{root, root / "CDATA"}, "cannot be the program folder"},
  };
  for (const auto& refused : cases) {
    EXPECT_THAT([&] { Install(refused.first); }, ThrowsMessage<Error>(HasSubstr(refused.second)));
    EXPECT_TRUE(fs::is_empty(top)) << refused.second;
  }
  // With 78 characters S_PPATH comes to exactly 90, the longest that fits.
  EXPECT_NO_THROW(Install({of_length(78), top / "bin"}));
}

TEST_F(Installation, NeverReplacesTheUserTableOrBuildsOverARootThatLostIt) {
  Install(options);
  // The program folder gets a SETUP.DBF of its own, which here would land on the user table of the
  // same name.
  EXPECT_THROW(Install({.root = root, .program_dir = root / "CDATA"}), Error);
  EXPECT_THAT(Column(users, "S_LOGIN", "USERS"), ElementsAre("ADMIN"));

  // The other folders of the root remain, so this is neither an empty place nor a complete root,
  // and Install has to refuse it untouched.
  fs::remove_all(root / "CDATA");
  const auto before = Snapshot(root);
  EXPECT_THAT([&] { Install(options); }, ThrowsMessage<Error>(HasSubstr("no user table")));
  EXPECT_TRUE(Snapshot(root) == before);
}

TEST_F(Installation, AFailureOrACrashLeavesNoHalfRoot) {
  // Sets a watcher that runs the mishap when a change concerns a file or folder of this name. The
  // mishap is a plain function pointer, so the lambdas passed in cannot capture anything.
  const auto at = [](const char* name, void (*mishap)()) {
    WatchFileChanges([=](const FileChange& change) {
      if (change.path.filename() == name) mishap();
    });
  };
  for (const char* name : {"PTM.DBF", "CDATA"}) {
    at(name, [] { throw Error("The disk is full."); });
    EXPECT_THROW(Install(options), Error) << name;
    // Snapshot lists regular files, so this does not rule out empty folders.
    EXPECT_THAT(Snapshot(top), IsEmpty()) << name;
  }
  // _exit ends the process without running destructors, so whatever cleans up after an exception
  // gets no chance here.
  at("CPRIVATE.DBF", [] { _exit(9); });
  // The crash happens in a child process, and what it wrote stays on disk for the checks and the
  // new installation below.
  EXPECT_EXIT(Install(options), testing::ExitedWithCode(9), "");
  EXPECT_FALSE(IsInstalled(root));

  WatchFileChanges({});
  Install(options);
  EXPECT_TRUE(IsInstalled(root));
  EXPECT_FALSE(fs::exists(root / "SETUP.TMP"));
}

TEST_F(Installation, TheProgramShowsAGeneratedPasswordOnce) {
  // The program inherits this environment, and a password set there would keep it from generating
  // one.
  qunsetenv("VANTOREL_ADMIN_PASSWORD");
  const auto run = [&] {
    QProcess program;
    // The setup program is expected in the same folder as the running test, which is found through
    // /proc and so on Linux.
    program.start(
        QString::fromStdString(fs::canonical("/proc/self/exe").parent_path() / "vantorel-setup"),
        {QString::fromStdString(root), "--program-dir", folder.filePath("bin")});
    EXPECT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    return QRegularExpression("password is (\\w+)").match(program.readAll()).captured(1);
  };
  const QString password = run();
  // The second run finds the root installed and joins it, so there is no new password to show, and
  // the first one still has to match the hash below.
  EXPECT_EQ(run(), "");
  EXPECT_EQ(password.size(), 12);
  EXPECT_TRUE(VerifyPassword(AdminHash(), password));
}

}  // namespace
}  // namespace vantorel
