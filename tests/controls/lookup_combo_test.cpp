/*
 * Exercises two uses of a drop-down list: one stores the key of the chosen row in the current
 * record, the other moves a table to the chosen person. Both search as letters are typed, and the
 * choice takes effect when it is confirmed, which OnDone reports. The search box browses a second
 * table on the same file, so the people table stays where it is meanwhile.
 */
#include "controls/lookup_combo.h"

#include "controls/trial_form.h"

namespace vantorel::test {
namespace {

class LookupComboTest : public WindowTest {
 protected:
  LookupComboTest() {
    for (const char* name : {"MANAGER", "BUYER", "ΛΟΓΙΣΤΗΣ", "ΛΟΓΙΣΤΗΣ Β"}) {
      AddRecord(admin, admin.Resource("CPOS.DBF"), "CPOS_ID", {{"CPOS_NM", name}});
    }
    // Key 77 has no position behind it. The two rows for JOHN SMITH differ only in their position,
    // 2 or 3, which tells the tests which of them was reached.
    for (const auto& [last, first, position] : {std::tuple("ADAMS", "EVE", 1),
                                                {"SMITH", "ANN", 77},
                                                {"SMITH", "JOHN", 2},
                                                {"SMITH", "JOHN", 3}}) {
      AddRecord(admin, admin.People(), "P_ID",
                {{"P_L_NAME", last}, {"P_F_NAME", first}, {"CPOS_ID", position}});
    }
    form = &Open<TrialForm>(admin, [this](TrialForm& trial) {
      people = &trial.AddTable("People", admin.People(), "LASTFIRST1");
      positions = &trial.AddTable("Positions", admin.Resource("CPOS.DBF"), "CPOS_ID");
      search = SearchCombo("Search", trial.AddTable("List", admin.People(), "LASTFIRST1"),
                           "P_L_NAME;P_F_NAME", *people);
      position = LookupCombo(*people, "CPOS_ID", Lookup::OfList(*positions, "CPOS"));
      search->OnDone = position->OnDone = [this] { ++picks; };
      return Column{search, position, new TEdit("Elsewhere"), Stretch()};
    });
  }

  int Key() const { return (*people)["CPOS_ID"].AsInteger(); }

  Table* people = nullptr;
  Table* positions = nullptr;
  TKVDBLookupCombo* search = nullptr;
  TKVDBLookupCombo* position = nullptr;
  TrialForm* form = nullptr;
  int picks = 0;
};

TEST_F(LookupComboTest, StoresTheKeyOfTheRowThatTypingReaches) {
  EXPECT_EQ(position->text(), "MANAGER");
  // Neither the small letters nor the accent keep this from matching.
  Fill(*form, "CPOS_ID", "λογιστής");
  EXPECT_EQ(position->text(), "ΛΟΓΙΣΤΗΣ");
  TakePicture(position->List(), "lookup-list");
  Press(Qt::Key_Down);
  EXPECT_EQ(position->text(), "ΛΟΓΙΣΤΗΣ Β");
  EXPECT_EQ(picks, 0);
  Press(Qt::Key_Return);
  EXPECT_EQ(Key(), 4);
  EXPECT_EQ(picks, 1);

  Fill(*form, "CPOS_ID", "b");
  Press(Qt::Key_Escape);
  Press(Qt::Key_Escape);
  Type("\t");
  EXPECT_EQ(Key(), 4);

  // Tab stores the match here, whereas after the two Escs above it stored nothing.
  Fill(*form, "CPOS_ID", "b\t");
  EXPECT_EQ(Key(), 2);
  EXPECT_EQ(position->text(), "BUYER");
  EXPECT_EQ((*positions)["CPOS_NM"].AsString(), "BUYER");

  Fill(*form, "CPOS_ID", "");
  people->Post();
  EXPECT_EQ(Key(), 0);
}

TEST_F(LookupComboTest, TheMousePicksAndAMissingKeyShowsBlankAndIsKept) {
  Click(*position, "ComboButton");
  Click(position->List(), position->List().CellRect(0, 1).center());
  EXPECT_EQ(position->text(), "BUYER");
  EXPECT_FALSE(position->IsDroppedDown());

  people->Next();
  EXPECT_EQ(position->text(), "");
  // Opening the list and leaving it without a choice must not replace 77 with another key or an
  // empty one.
  Press(Qt::Key_Down);
  Type("\t");
  people->PostIfEditing();
  EXPECT_EQ(Key(), 77);

  people->Source().SetAutoEdit(false);
  Fill(*form, "CPOS_ID", "b");
  EXPECT_FALSE(position->IsDroppedDown());
  EXPECT_FALSE(Find(*position, "ComboButton").isEnabled());
  position->SetShowButton(true);
  EXPECT_TRUE(Find(*position, "ComboButton").isEnabled());
}

TEST_F(LookupComboTest, ANarrowComboNeverOpensItsList) {
  position->setFixedWidth(20);
  Fill(*form, "CPOS_ID", "b");
  Press(Qt::Key_Down);
  EXPECT_FALSE(position->IsDroppedDown());
  // One pixel decides: the list stays shut at a width of 20 and opens at 21.
  position->setFixedWidth(21);
  Press(Qt::Key_Down);
  EXPECT_TRUE(position->IsDroppedDown());
}

TEST_F(LookupComboTest, AKeyIsNotLookedUpInAnotherOrderThanItsOwn) {
  // Moving to the next person makes the combo look up its key, which is refused while the
  // positions are ordered by name.
  positions->SetIndexName("NAMEID");
  try {
    people->Next();
    ADD_FAILURE() << "a key was looked up in the order of the names";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), "CPOS_ID must be the lookup table's active index");
  }
  positions->SetIndexName({});
  people->First();
  EXPECT_EQ(position->text(), "MANAGER") << "a table in its own order is searched row by row";
}

TEST_F(LookupComboTest, ASearchBoxMovesItsTableToTheVeryRowPicked) {
  Fill(*form, "Search", "smith,j");
  // Down goes from the namesake with key 2 to the one with key 3, in the list alone.
  Press(Qt::Key_Down);
  EXPECT_EQ(search->text(), "SMITH,JOHN");
  EXPECT_EQ((*people)["P_L_NAME"].AsString(), "ADAMS");
  Press(Qt::Key_Return);
  EXPECT_EQ(Key(), 3) << "the second of two namesakes";
  EXPECT_EQ(search->text(), "");
  EXPECT_EQ(picks, 1);

  // Unlike in the key combo, Tab drops the search instead of accepting the match.
  Type("ad\t");
  EXPECT_EQ(Key(), 3);
  EXPECT_EQ(search->text(), "");
}

}  // namespace
}  // namespace vantorel::test
