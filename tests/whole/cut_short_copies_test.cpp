// Backups and restores of a filled office, their processes killed at random moments. VANTOREL_KILLS
// sets the number of kills of each.
#include <chrono>
#include <iostream>
#include <thread>

#include "admin/cut_short_copies.h"
#include "base/replacement.h"
#include "files/processes.h"
#include "sample/sample_data.h"
#include "whole.h"

namespace vantorel::test {
namespace {

using Clock = std::chrono::steady_clock;

// Each try falls under exactly one of the outcomes; wrongly_told counts in addition those whose
// messages did not suit the state of the files.
struct Tally {
  int old_untold = 0, undone = 0, finished = 0, mixes = 0, wrongly_told = 0;
  int new_untold = 0;  // the copy had ended before the kill
};

TEST(CutShortCopies, EachKillLeavesTheWholeOldStateOrTheWholeNewAndSaysWhich) {
  Office office;
  {
    AppContext& filler = office.LogIn("ADMIN");
    sample::FillStaffAndLists(filler);
    sample::FillCompanies(filler, 3000);
    BackupOfAll(filler).Run(filler);
    // Adding data after the backup makes the office differ from it, so that restoring has
    // something to change.
    sample::FillCompanies(filler, 1500, 2);
    sample::FillMail(filler, 500);
  }
  const Snapshot start(office.Root());
  const Files before = EveryFileIn(office.Root());

  const Path shared = office.Root() / "SDATA";
  const WorkFolder folder{WorkMode::Databases, Resolve(shared)};
  const int kills = Setting("VANTOREL_KILLS", 12);
  sample::Dice dice(7);
  for (const auto& [name, copy, finished, undone] : EveryCopy(folder)) {
    start.PutBack();
    const auto began = Clock::now();
    // One undisturbed run gives both the finished state to compare with and the time within which
    // the kills are spread. That time includes starting the process and logging in.
    ASSERT_EQ(ChildProcess([&] {
                AppContext& user = office.LogIn("ADMIN");
                copy(user).Run(user);
              }).Wait(),
              0)
        << name;
    auto lasts = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - began);
    const Files after = EveryFileIn(office.Root());
    // If the copy changed nothing, the old state and the new could not be told apart below.
    ASSERT_NE(after, before) << name;

    // Only a kill that comes before the copy has ended counts; after one that came too late the
    // moments are drawn from a shorter time.
    Tally tally;
    int tries = 0;
    // Tries that come too late do not count as kills, so their total is limited to four times the
    // kills, 48 for 12, or the loop might never end.
    for (int kill = 0; kill < kills && tries < 4 * kills; ++tries) {
      start.PutBack();
      {
        ChildProcess desk([&] {
          AppContext& user = office.LogIn("ADMIN");
          copy(user).Run(user);
        });
        // Picks a moment in thousandths of the measured time: with 2 seconds and a throw of 250
        // the kill comes after half a second.
        std::this_thread::sleep_for(lasts * dice.Below(1000) / 1000);
      }  // killed
      // The next login is what reports a copy cut short, so it has to come before the files are
      // compared.
      AppContext& next = office.LogIn("ADMIN");
      const std::vector<Msg> told = next.CopiesCutShort;
      // Drafts left behind by the killed process would otherwise make an old or new state look
      // like a mix.
      RemoveAbandonedDrafts(next);
      const Files now = EveryFileIn(office.Root());
      if (now == after && told.empty()) {
        ++tally.new_untold;
        // Takes a tenth off the time after each late kill, so 1000 ms becomes 900 and then 810.
        lasts = lasts * 9 / 10;
        continue;
      }
      ++kill;
      if (now == before) {
        // With the old files in place the user may hear nothing, if the copy had not got far, or
        // exactly the one message that it was undone.
        tally.wrongly_told += !told.empty() && told != std::vector{undone};
        (told.empty() ? tally.old_untold : tally.undone) += 1;
      } else if (now == after) {
        // Silence with the new files was dealt with above, so here the single message about
        // finishing is required.
        tally.wrongly_told += told != std::vector{finished};
        ++tally.finished;
      } else {
        ++tally.mixes;
        ADD_FAILURE() << name << " left a mix at kill " << kill;
      }
    }
    EXPECT_EQ(tally.mixes, 0) << name;
    EXPECT_EQ(tally.wrongly_told, 0) << name;
    // Falls short of the number of kills when the limit on tries ended the loop early.
    EXPECT_EQ(tally.old_untold + tally.undone + tally.finished + tally.mixes, kills) << name;
    std::cout << name << ", " << kills << " kills in " << tries << " tries: old untold "
              << tally.old_untold << ", undone " << tally.undone << ", finished " << tally.finished
              << ", ended before the kill " << tally.new_untold << ", mixes " << tally.mixes
              << '\n';
  }
}

}  // namespace
}  // namespace vantorel::test
