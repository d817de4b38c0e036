/*
 * Tests the rules of a recurring series directly on the schedule table, without a window. Saving,
 * completing or deleting the latest instance through `entries` makes the attached rules create its
 * successor, while the catch-up of Series brings the series of a login up to today.
 */
#include <thread>

#include "schedule/schedule_fixture.h"

namespace vantorel::test {
namespace {

class SeriesTest : public ScheduleTest {
 protected:
  void GoToLatest(RecordId master) {
    // A failed ASSERT leaves this helper but not the calling test.
    ASSERT_TRUE(entries.GotoRecord(entries.Lookup("L_INSTANCE", {1, master})));
  }
  void GoTo(RecordId id) { ASSERT_TRUE(entries.GotoRecord(Entry(id))); }

  Table entries{ScheduleTable(admin)};
  // Declared after `entries`, which it needs already constructed.
  EntryRules rules{admin, entries, 1};
};

TEST_F(SeriesTest, ALatestInstanceHasOneSuccessorUpToTheSeriesEnd) {
  const RecordId master = AddSeries(admin, "Post", "00", March(12), March(17));
  GoToLatest(master);
  MarkAsCompleted(entries);
  EXPECT_TRUE(entries["T_INSTANCE"].AsBoolean());
  EXPECT_EQ(InstancesOf(master), "12 13*");

  GoToLatest(master);
  // The 13th is detached by its new date, and the successor is counted from the 13th, not from the
  // 25th: the next working day is Monday the 16th. Saving the detached row again adds nothing.
  entries.Update([&] { entries["T_DATETODO"].Set(March(25)); });
  EXPECT_FALSE(entries["T_INSTANCE"].AsBoolean());
  entries.Update([&] { entries["T_DESCRIPT"].Set("Parcels"); });
  EXPECT_EQ(InstancesOf(master), "12 16* 25");

  GoToLatest(master);
  entries.Delete();
  GoToLatest(master);
  // The 17th is the series' last day, so no row is marked as the latest afterwards, and the master
  // then refuses deletion.
  MarkAsCompleted(entries);
  EXPECT_EQ(InstancesOf(master), "12 17 25");

  GoTo(master);
  EXPECT_THROW(entries.Delete(), Refusal);
}

TEST_F(SeriesTest, NothingFollowsARefusedSaveOrADeletedMaster) {
  const RecordId master = AddSeries(admin, "Post", "01", March(10));
  GoToLatest(master);
  rules.OnCheck = [] { throw Abort(); };
  EXPECT_THROW(MarkAsCompleted(entries), Abort);
  EXPECT_EQ(InstancesOf(master), "10*");

  GoTo(master);
  // OnCheck would still throw here, but it does not stop a deletion. The latest instance goes with
  // its master and gets no successor.
  entries.Delete();
  EXPECT_TRUE(Entries().empty());
}

TEST_F(SeriesTest, TheCatchUpBringsEverySeriesOfTheUserUpToDate) {
  const RecordId ended = AddSeries(admin, "Fair", "01", March(2), March(4));
  const RecordId weekly = AddSeries(admin, "Report", "10010000", QDate(2026, 2, 24));
  const RecordId ahead = AddSeries(admin, "Rent", "3011", QDate(2026, 2, 11));
  const RecordId broken = AddSeries(admin, "Damaged", "10000000", March(1));
  const RecordId hers = AddSeries(maria, "Calls", "01", March(8));
  const RecordId old = AddSeries(admin, "Backup", "01", March(10).addDays(-1000));

  Series(admin).UpdateRecurringTasks();

  EXPECT_EQ(InstancesOf(ended), "2 3 4*");
  EXPECT_EQ(InstancesOf(weekly), "24 3 10*");
  EXPECT_EQ(InstancesOf(ahead), "11*");
  EXPECT_EQ(InstancesOf(broken), "1*");
  EXPECT_EQ(InstancesOf(hers), "8*");
  const Record latest = entries.Lookup("L_INSTANCE", {1, old});
  EXPECT_EQ(latest["T_DATETODO"].AsDate(), March(10));
  EXPECT_EQ(latest["T_D_CHANGE"].AsDate(), March(2));
  // Six series make 12 rows; the catch-up adds two to the fair, two to the report and 1000 to the
  // backup, whose last row gets the highest id. The rent is not due until the 11th.
  EXPECT_EQ(latest["T_ID"].AsInteger(), 12 + 2 + 2 + 1000);
}

TEST_F(SeriesTest, TwoLoginsAtOnceCreateNoInstanceTwice) {
  std::vector<RecordId> masters;
  masters.reserve(10);
  for (int i = 0; i < 10; ++i) masters.push_back(AddSeries(admin, "Post", "01", March(7)));
  {
    // Both logins work on the same ten series. The threads are joined at the end of the block,
    // before the rows are read, and a duplicate would show as a repeated day.
    const auto catch_up = [](AppContext* login) { Series(*login).UpdateRecurringTasks(); };
    AppContext& one = office.LogIn("ADMIN");
    AppContext& other = office.LogIn("ADMIN");
    const std::jthread first(catch_up, &one);
    const std::jthread second(catch_up, &other);
  }
  for (const RecordId master : masters) EXPECT_EQ(InstancesOf(master), "7 8 9 10*");
}

}  // namespace
}  // namespace vantorel::test
