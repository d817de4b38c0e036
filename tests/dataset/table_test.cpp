/*
 * Checks the cursor on a table: order, ranges and filters, saving, locks, packing, and master and
 * detail. The fixture fills one file through people and leaves it on the first row by name, so the
 * tests start on Bert. Further cursors are opened on the same path by the same session or by
 * boris, who acts as a second user. After each test the integrity of the file is checked, which
 * covers what a refused or abandoned change left behind.
 */
#include "dataset/table.h"

#include <gmock/gmock.h>

#include "engine/table_services.h"
#include "files/temp_folder.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;

class TableTest : public testing::Test {
 protected:
  TableTest() {
    engine::CreateTable(anna, path,
                        engine::Schema({{"ID", FieldType::Number, 5},
                                        {"NAME", FieldType::Text, 12},
                                        {"FIRM", FieldType::Number, 5},
                                        {"BORN", FieldType::Date, 8}}),
                        {{"ID", "ID"},
                         {"NAME", "UPPER(NAME)"},
                         {"FIRM", "STR(FIRM,5)+STR(ID,5)"},
                         {"NEWEST", "STR(FIRM,5)+STR(ID,5)", "", true},
                         {"DELETED", "ID", "DELETED()"}});
    people.Open({&anna, path}, "NAME");
    int id = 0;
    // The ids follow this order, from Dora 1 to Carl 4, and match the record numbers until a pack.
    for (const auto& [name, firm] : {std::pair("Dora", 2), {"Bert", 1}, {"Ζωή", 2}, {"Carl", 3}}) {
      people.Add([&] {
        people["ID"].Set(++id);
        people["NAME"].Set(name);
        people["FIRM"].Set(firm);
      });
    }
    people.First();
  }
  void TearDown() override { EXPECT_NO_THROW(engine::CheckIntegrity(anna, path)); }

  static QStringList Names(const Table& table) {
    QStringList names;
    table.ForEachRow([&] { names << table["NAME"].AsString(); });
    return names;
  }
  QString Name() const { return people["NAME"].AsString(); }

  TempFolder folder;
  Path path = folder / "PEOPLE.DBF";
  engine::Session anna, boris;
  Table people;
};

TEST_F(TableTest, SeeksRangesAndFilters) {
  EXPECT_THAT(Names(people), ElementsAre("Bert", "Carl", "Dora", "Ζωή"));
  // Neither case nor accent counts in this search. The one for Car fails because the key must be
  // whole, and it leaves the cursor on Ζωή.
  EXPECT_TRUE(people.FindKey({"ζωη"}));
  EXPECT_FALSE(people.FindKey({"Car"}));
  EXPECT_EQ(Name(), "Ζωή");
  people.FindNearest({"Car"});
  EXPECT_EQ(Name(), "Carl");
  EXPECT_FALSE(people.Lookup("ID", {9}));
  EXPECT_EQ(people.Lookup("ID", {2})["NAME"].AsString(), "Bert");

  people.SetIndexName("NEWEST");
  EXPECT_EQ(Name(), "Carl");
  // Only the firm is given and the index runs downwards, so the range begins after firm 3 and ends
  // with all of firm 2.
  people.SetRange(Excluding({3}), Including({2}));
  EXPECT_THAT(Names(people), ElementsAre("Ζωή", "Dora"));
  EXPECT_EQ(people.MoveBy(5), 1);
  EXPECT_TRUE(people.Eof());

  people.AddFilter("NAME", Comparison::Equal, "do");
  people.ActivateFilters();
  EXPECT_THAT(Names(people), ElementsAre("Dora"));
  people.AddFilter("BORN", Comparison::Less, QDate(2000, 1, 1));
  people.ActivateFilters();
  EXPECT_TRUE(people.IsEmpty()) << "an empty date satisfies no comparison";
}

TEST_F(TableTest, AMoveSavesAChangeAndARefusalKeepsIt) {
  people.BeforePost = [&] {
    if (Name() == "Nobody") throw Abort();
  };
  people.Edit();
  people["NAME"].Set("Nobody");
  // A move posts first; the refusal stops the move and leaves the row in editing with its change.
  EXPECT_THROW(people.Next(), Abort);
  EXPECT_TRUE(people.IsEditing());
  EXPECT_THROW(people["FIRM"].Set(123456), Error);
  EXPECT_THROW(people["NAME"].Set("Müller"), Error);

  people["NAME"].Set("Cleo");
  // Cleo now stands behind Carl in the index, and the move counts from that new place, so it
  // reaches Dora.
  people.Next();
  EXPECT_EQ(Name(), "Dora");
  EXPECT_THAT(Names(people), ElementsAre("Carl", "Cleo", "Dora", "Ζωή"));

  people["NAME"].Required = true;
  people.Insert();
  EXPECT_THROW(people.Post(), Error);
  // Nothing was entered in the inserted row, so the move drops it where Post complained of the
  // missing name.
  people.Prior();
  EXPECT_EQ(Name(), "Cleo");
  EXPECT_EQ(people.RecordCount(), 4);
}

TEST_F(TableTest, ARowThatLeavesHandsTheCursorToTheNext) {
  people.SetIndexName("FIRM");
  people.SetRangeTo({2});
  people.Update([&] { people["FIRM"].Set(7); });
  EXPECT_EQ(Name(), "Ζωή");
  people.Delete();
  EXPECT_TRUE(people.IsEmpty());

  people.SetIndexName("DELETED");
  // The index holds deleted rows only, so undeleting takes the row out of it.
  people.ShowDeleted(true);
  EXPECT_THAT(Names(people), ElementsAre("Ζωή"));
  people.Undelete();
  EXPECT_TRUE(people.IsEmpty());
  EXPECT_TRUE(people.Lookup("ID", {3}));
}

TEST_F(TableTest, UsersMeetAtTheRecordLock) {
  Table other({&boris, path}, "NAME");
  people.Edit();
  people["FIRM"].Set(9);
  EXPECT_THROW(other.Edit(Patience(10)), Error);

  Table own_second({&anna, path}, "NAME");
  // A second cursor of the same session may write the locked row, but must not release the lock of
  // people by finishing. The Post that follows stores FIRM without undoing BORN.
  own_second.Update([&] { own_second["BORN"].Set(QDate(1990, 5, 17)); });
  EXPECT_THROW(other.Edit(Patience(10)), Error);
  people.Post();

  other.Edit();
  EXPECT_EQ(other["FIRM"].AsInteger(), 9);
  EXPECT_EQ(other["BORN"].AsDate(), QDate(1990, 5, 17));
  other.Delete();
  EXPECT_THROW(people.Edit(), Error);
  EXPECT_EQ(Name(), "Carl");
}

TEST_F(TableTest, ARowReadBeforeAPackIsNeverWrittenOverAnother) {
  people.FindKey({"Dora"});
  people.Delete();
  people.FindKey({"Bert"});
  // Bert moves from number 2 to 1 and Ζωή takes 2; an edit by the old number would overwrite Ζωή.
  engine::PackTable(anna, path);
  EXPECT_THROW(people.Edit(), Error);
  people.Refresh();
  people.Update([&] { people["NAME"].Set("Berta"); });
  EXPECT_THAT(Names(people), ElementsAre("Berta", "Carl", "Ζωή"));
}

TEST_F(TableTest, ABookmarkFromBeforeAPackIsNotTakenForAnotherRow) {
  people.SetIndexName("");
  people.First();
  people.Delete();
  const Record bert = people.Current();
  engine::PackTable(anna, path);
  EXPECT_FALSE(people.GotoRecord(bert)) << "another record has its number now";
}

TEST_F(TableTest, ADetailFollowsItsMasterUnlessTheControlsAreHeld) {
  Table colleagues({&anna, path}, "FIRM");
  colleagues.SetMaster(people, {"FIRM"});
  colleagues.AddCalculatedField("LABEL", FieldType::Text, 6);
  colleagues.OnCalcFields = [&] { colleagues["LABEL"].Set("Mr " + colleagues["NAME"].AsString()); };
  EXPECT_EQ(colleagues["LABEL"].AsString(), "Mr Ber");
  {
    // While this lives, people can move to firm 2 and the detail stays on firm 1; it catches up
    // when the block ends.
    const ControlsHold hold(people);
    people.Last();
    EXPECT_THAT(Names(colleagues), ElementsAre("Bert"));
  }
  EXPECT_THAT(Names(colleagues), ElementsAre("Dora", "Ζωή"));

  colleagues.Insert();
  colleagues["NAME"].Set("Emil");
  // The move of the master first saves Emil, with the firm 2 that he took from the master.
  people.Insert();
  EXPECT_TRUE(colleagues.IsEmpty());
  EXPECT_EQ(people.Lookup("NAME", {"Emil"})["FIRM"].AsInteger(), 2);
}

TEST_F(TableTest, ADetailThatIsOpenedLaterStartsInItsRange) {
  Table colleagues;
  colleagues.SetMaster(people, {"FIRM"});
  colleagues.Open({&anna, path}, "FIRM");
  EXPECT_THAT(Names(colleagues), ElementsAre("Bert"));
}

TEST_F(TableTest, ASecondCursorKeepsTheFiltersWhenItAddsItsOwn) {
  people.AddFilter("FIRM", Comparison::Equal, 2);
  people.ActivateFilters();
  Table second;
  second.OpenLike(people);
  // Bert and Carl also have ids above 1, so they would appear if the filter taken from people were
  // lost.
  second.AddFilter("ID", Comparison::Greater, 1);
  second.ActivateFilters();
  EXPECT_THAT(Names(second), ElementsAre("Ζωή"));
}

TEST_F(TableTest, DeleteTakesTheRowThatWasMeantOrNone) {
  people.BeforeDelete = [&] {
    // The handler moves away and starts an edit. Bert, on whom Delete was called, must still be
    // the one to go, and the edit of Ζωή must be saved.
    people.Last();
    people.Edit();
    people["FIRM"].Set(8);
  };
  people.Delete();
  EXPECT_THAT(Names(people), ElementsAre("Carl", "Dora", "Ζωή"));
  EXPECT_EQ(people.Lookup("ID", {3})["FIRM"].AsInteger(), 8);

  people.BeforeDelete = {};
  people.Edit();
  // The new cursor starts on Carl, whom people is editing. With that row gone, Delete must fail
  // rather than take Dora.
  Table({&anna, path}, "NAME").Delete();
  EXPECT_THROW(people.Delete(), Error);
  EXPECT_THAT(Names(people), ElementsAre("Dora", "Ζωή"));
}

TEST_F(TableTest, ASaveThatIsStoredSucceedsEvenIfTheRowsCannotBeReadAgain) {
  bool unreadable = false, saved = false;
  people.AddFilter([&](const Record&) { return unreadable ? throw Error("Unreadable.") : true; });
  people.ActivateFilters();
  // From here on the filter throws, so the row is stored but cannot be read again. The save still
  // counts as done, and the error comes at the next move.
  people.BeforePost = [&] { unreadable = true; };
  people.AfterPost = [&] { saved = true; };
  people.Add([&] { people["NAME"].Set("Abel"); });
  EXPECT_TRUE(saved);
  EXPECT_EQ(Name(), "Abel");
  EXPECT_THROW(people.Next(), Error);
}

TEST_F(TableTest, AnUpdateThatFailsAnywhereLeavesNoLock) {
  // The lock is already held when AfterEdit throws, so Update has to release it.
  people.AfterEdit = [] { throw Abort(); };
  EXPECT_THROW(people.Update([] {}), Abort);
  EXPECT_NO_THROW(Table({&boris, path}, "NAME").Edit(Patience(0)));
}

TEST_F(TableTest, ABatchThatIsNotCommittedLeavesNothing) {
  {
    const engine::Batch batch(anna);
    people.Delete();
    people.Add([&] { people["NAME"].Set("Abel"); });
    EXPECT_THAT(Names(people), ElementsAre("Abel", "Carl", "Dora", "Ζωή"));
  }
  // Leaving the block without a commit undid both changes; the cursor has to read the file again
  // to show that.
  people.Refresh();
  EXPECT_THAT(Names(people), ElementsAre("Bert", "Carl", "Dora", "Ζωή"));
}

}  // namespace
}  // namespace vantorel::test
