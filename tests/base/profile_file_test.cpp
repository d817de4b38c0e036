/*
 * Tests an INI file's keys: a write keeps the lines it does not name, refuses a file that is no
 * text, and loses nothing when several processes write at once.
 */
#include "base/profile_file.h"

#include "base/replacement.h"
#include "files/failures.h"
#include "files/processes.h"
#include "files/temp_folder.h"

namespace vantorel::test {
namespace {

class ProfileFileTest : public testing::Test {
 protected:
  TempFolder folder;
  const ProfileFile profile{folder / "USER.INI"};
};

TEST_F(ProfileFileTest, AWriteChangesOnlyItsOwnKeys) {
  // There is no file yet, so the default comes back, as it does below for x, which is no number.
  EXPECT_EQ(profile.ReadInteger("Main", "Left", 7), 7);
  ReplaceFile(profile.Location(), "; ours\n[Main]\n left = 12 \nTitle=a=b\n\n[Other]\nLeft=x");
  EXPECT_EQ(profile.ReadInteger("MAIN", "Left", 7), 12);
  EXPECT_EQ(profile.ReadInteger("Other", "Left", 7), 7);
  EXPECT_EQ(profile.Read("Main", "title"), "a=b");

  profile.Write({{"main", "Left", "1"}, {"Main", "Top", "2"}, {"New", "Key", ""}});
  // Create leaves a key that exists, so Left stays 1. The line break in the next value would open
  // a section, and the whole write is refused.
  profile.Create({{"Main", "Left", "99"}});
  EXPECT_THROW(profile.Write({{"Main", "Top", "3\n[Other]"}}), Error);
  // Top goes after the last key of Main but before the blank line, New goes to the end, and line
  // ends become CR LF.
  EXPECT_EQ(ReadWholeFile(profile.Location()),
            "; ours\r\n[Main]\r\nLeft=1\r\nTitle=a=b\r\nTop=2\r\n\r\n"
            "[Other]\r\nLeft=x\r\n\r\n[New]\r\nKey=\r\n");
}

TEST_F(ProfileFileTest, AFileThatIsNoTextIsNeverWritten) {
  // The length is given because the text would otherwise end at its zero byte.
  const std::string content("[A]\0\1", 5);
  ReplaceFile(profile.Location(), content);
  EXPECT_THAT([&] { profile.Write({{"A", "B", "C"}}); }, FailsWith(Fault::Damaged, "USER.INI"));
  EXPECT_EQ(ReadWholeFile(profile.Location()), content);
}

TEST_F(ProfileFileTest, ProcessesNeverUndoEachOther) {
  constexpr int kUsers = 6, kEach = 15;
  ASSERT_TRUE(RunAtOnce(kUsers, [&](int user) {
    // Users share no key: user 2 writes 30 to 44. A key that is missing afterwards was undone by
    // another user's write.
    for (int i = 0; i < kEach; ++i)
      profile.Write({{"Keys", std::to_string(user * kEach + i), "1"}});
  }));
  for (int key = 0; key < kUsers * kEach; ++key) {
    EXPECT_TRUE(profile.ReadBool("Keys", std::to_string(key), false)) << key;
  }
}

}  // namespace
}  // namespace vantorel::test
