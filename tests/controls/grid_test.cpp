/*
 * Drives a database grid with simulated keys, clicks and wheel turns on a form over sixty people,
 * then checks what it shows, which record is current and what was stored. The fixture builds rows,
 * tables and grid and gives the grid the focus before each test. Text typed in a cell goes first
 * to the record's field and then, when the row is left, to the table. Lines and columns count from
 * 0, with -1 for the title row and for the strip left of the first column.
 */
#include "controls/grid.h"

#include <QScrollBar>

#include "controls/lookup_combo.h"
#include "controls/trial_form.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;

class GridTest : public WindowTest {
 protected:
  GridTest() {
    engine::Batch batch(admin.Session);
    for (int i = 1; i <= 60; ++i) {
      AddRecord(admin, admin.People(), "P_ID",
                {{"P_L_NAME", QString("NAME %1").arg(i, 2, 10, QChar('0'))}, {"P_F_NAME", "ANNA"}});
    }
    batch.Commit();
    // The lambda has run by the time Open returns, since the Focus call below already uses grid;
    // form is still null inside it.
    form = &Open<TrialForm>(admin, [this](TrialForm& trial) {
      people = &trial.AddTable("People", admin.People(), "LASTFIRST1");
      countries = &trial.AddTable("Countries", admin.Resource("COUNTRY.DBF"), "COUNTRY_ID");
      people->SetColumns({{"P_L_NAME", "P_L_NAME"},
                          {"P_F_NAME", "P_F_NAME"},
                          {"P_DOB", "P_DOB"},
                          {"COUNTRY_ID", "COUNTRY_ID", 20},
                          {"P_COMENTS", "P_COMENTS", 120}});
      people->AfterInsert = [this] { (*people)["P_ID"].Set(99); };
      grid = new TKVDBGrid("Grid", *people, 2);
      grid->IDField = "P_ID";
      return Column{Grow(grid), new TEdit("Elsewhere")};
    });
    Focus(*grid);
  }

  QString Name() const { return (*people)["P_L_NAME"].AsString(); }
  QString TopName() const { return grid->ShownTexts().front().front(); }
  QPoint Cell(int column, int line) const { return grid->CellRect(column, line).center(); }
  Record Stored(const QString& name) const { return people->Lookup("LASTFIRST1", {name}); }

  Table* people = nullptr;
  Table* countries = nullptr;
  TKVDBGrid* grid = nullptr;
  TrialForm* form = nullptr;
};

TEST_F(GridTest, KeysAndWheelMoveThroughTheRowsWhileTheFixedColumnStays) {
  const int in_view = static_cast<int>(grid->ShownTexts().size());
  ASSERT_LT(in_view, 40);
  // Ctrl+Down goes to the last line in view without scrolling, so the plain Down after it brings
  // NAME 02 to the top.
  Press(Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(TopName(), "NAME 01");
  Press(Qt::Key_Down);
  EXPECT_EQ(TopName(), "NAME 02");
  Press(Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(Name(), "NAME 60");
  EXPECT_EQ(grid->CurrentLine(), in_view - 1);

  // An angle of 120 is one notch of an ordinary wheel and scrolls three rows back, from NAME 60 to
  // NAME 57.
  QWheelEvent wheel(Cell(1, 1), {}, {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
  QApplication::sendEvent(grid->viewport(), &wheel);
  EXPECT_EQ(grid->ShownTexts().back().front(), "NAME 57");

  const QRect fixed = grid->CellRect(0, 0);
  Press(Qt::Key_End);
  EXPECT_GT(grid->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(grid->CellRect(0, 0), fixed);
  EXPECT_EQ(grid->CellRect(4, 0).left(), fixed.right() + 1);
}

TEST_F(GridTest, TypingEditsACellAndLeavingTheRowSavesIt) {
  // The tabs lead from last name to first name to date of birth. There is no 30 February, so the
  // Down below is refused.
  Type("\tMaria\t30/2/80");
  ExpectMessage(Msg::BadDate);
  Press(Qt::Key_Down);
  EXPECT_EQ(Name(), "NAME 01");
  Press(Qt::Key_Escape);
  EXPECT_TRUE(people->IsEditing()) << "the first Esc undoes only the typing";
  // With the bad date undone the same key saves the row: Maria reached its field when the second
  // tab left the cell.
  Press(Qt::Key_Down);
  EXPECT_EQ(Stored("NAME 01")["P_F_NAME"].AsString(), "Maria");
  EXPECT_TRUE(Stored("NAME 01")["P_DOB"].IsNull());

  Press(Qt::Key_Home);
  // Enter writes the cell into the record, so the Esc below finds no typing to undo and cancels
  // the whole edit.
  Type("Lost\n");
  Press(Qt::Key_Escape);
  EXPECT_EQ(Name(), "NAME 02");

  Type("ZULU");
  Click(*grid, Cell(1, 3));
  EXPECT_EQ(Name(), "NAME 04") << "the row that was clicked, although the saved one has moved away";
  EXPECT_TRUE(Stored("ZULU"));
}

TEST_F(GridTest, NewRowsAreKeptOnlyWhenSomethingWasTyped) {
  // With this field set, leaving the grid saves a typed row; a test below shows the edit staying
  // open without it.
  grid->RequiredField = &(*people)["P_L_NAME"];
  Press(Qt::Key_Insert);
  EXPECT_EQ(TopName(), "");
  Press(Qt::Key_Down);
  EXPECT_EQ(Name(), "NAME 01");

  Press(Qt::Key_End, Qt::ControlModifier);
  Press(Qt::Key_Down);
  Press(Qt::Key_Up);
  EXPECT_EQ(Name(), "NAME 60");
  Press(Qt::Key_Down);
  Type("OMEGA");
  Focus(Find(*form, "Elsewhere"));
  EXPECT_TRUE(Stored("OMEGA"));

  people->Source().SetAutoEdit(false);
  Focus(*grid);
  Press(Qt::Key_Down);
  Press(Qt::Key_Insert);
  Type("X");
  EXPECT_FALSE(people->IsEditing());

  // The answer must be ready before the key opens the box. OMEGA had made 61 rows.
  ExpectMessage(Msg::ConfirmDeleteRecord);
  Press(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(people->CountRows(), 60);
}

TEST_F(GridTest, ControlClicksSelectRowsAndTitlesResizeAndMoveColumns) {
  for (const int line : {4, 1, 2, 1}) Click(*grid, Cell(1, line), Qt::ControlModifier);
  Press(Qt::Key_Down);
  EXPECT_THAT(grid->SelectedIDs(), ElementsAre("5", "3"));
  TakePicture(*form, "grid");
  Click(*grid, Cell(1, 0));
  EXPECT_TRUE(grid->SelectedIDs().isEmpty());

  // The right edge of a title is the grip for sizing. Five digit widths turn 12 into 17, and the
  // edge is measured again afterwards because it has moved.
  const QPoint border = grid->CellRect(1, -1).topRight() + QPoint(0, 5);
  DragAndDrop(*grid, border, *grid,
              border + QPoint(5 * grid->fontMetrics().horizontalAdvance('0'), 0));
  EXPECT_EQ((*people)["P_F_NAME"].DisplayWidth(), 17);
  const QPoint wide = grid->CellRect(1, -1).topRight() + QPoint(0, 5);
  DragAndDrop(*grid, wide, *grid, {grid->CellRect(1, -1).left() + 2, wide.y()});
  EXPECT_EQ((*people)["P_F_NAME"].DisplayWidth(), 1);
  const int titled = grid->CellRect(1, 0).width();
  grid->SetOptions(kDefaultGridOptions & ~dgTitles);
  EXPECT_GT(titled, grid->CellRect(1, 0).width()) << "a column keeps one letter of its title";
  grid->SetOptions(kDefaultGridOptions);
  (*people)["P_F_NAME"].SetDisplayWidth(12);
  DragAndDrop(*grid, Cell(2, -1), *grid, Cell(0, -1));
  EXPECT_EQ(grid->Columns().front()->Name(), "P_DOB");
}

// The room a grid leaves goes to the titles it would cut, from the left, and only while it lasts.
TEST_F(GridTest, RoomToSpareUncutsTheTitlesFromTheLeft) {
  const QString long_title = "The surname as the company writes it";
  admin.User.LanguageIndex = 0;  // a title of this test's own
  const TableRef file = admin.People();
  auto& trial = Open<TrialForm>(admin, [&](TrialForm& form) {
    Table& rows = form.AddTable("Rows", file, "LASTFIRST1");
    rows.SetColumns({{"P_L_NAME", long_title, 3}, {"P_F_NAME", long_title, 3}});
    return Column{Grow(new TKVDBGrid("Narrow", rows, 0))};
  });
  auto& narrow = Find<TKVDBGrid>(trial, "Narrow");
  const int title = QFontMetrics(narrow.TitleFont()).horizontalAdvance(long_title);
  // Both columns ask for three characters only, far less than the title, so a wider cell can come
  // only from spare room.
  const int digits = 3 * narrow.fontMetrics().horizontalAdvance('0');
  trial.resize(3 * title, 300);
  Settle();
  EXPECT_GT(narrow.CellRect(0, -1).width(), title);
  EXPECT_GT(narrow.CellRect(1, -1).width(), title);
  trial.resize(title * 3 / 2, 300);
  Settle();
  EXPECT_GT(narrow.CellRect(0, -1).width(), title);
  EXPECT_LT(narrow.CellRect(1, -1).width(), title);
  trial.resize(digits, 300);
  Settle();
  EXPECT_LT(narrow.CellRect(0, -1).width(), 2 * digits);
}

TEST_F(GridTest, OnlyAPlainLeftOrMiddlePressClearsTheSelection) {
  const auto press = [&](Qt::MouseButton button, QPoint at) {
    QTest::mouseClick(grid->viewport(), button, {}, at);
    Settle();
  };
  const QPoint title = Cell(1, -1);
  const std::pair<std::function<void()>, QStringList> cases[] = {
      // The second press of a double-click; the first is a click of its own.
      {[&] {
         // Sent by itself, because a full double-click would begin with a plain press that clears
         // the selection.
         SendMouse(*grid->viewport(), QEvent::MouseButtonDblClick, Cell(1, 5));
         SendMouse(*grid->viewport(), QEvent::MouseButtonRelease, Cell(1, 5));
       },
       {"2", "3"}},
      // The pop-up menu's commands act on the rows picked.
      {[&] { press(Qt::RightButton, Cell(1, 5)); }, {"2", "3"}},
      {[&] { press(Qt::RightButton, title); }, {"2", "3"}},
      {[&] { press(Qt::MiddleButton, Cell(1, 5)); }, {}},
      {[&] { Click(*grid, title); }, {}},
      {[&] { Click(*grid, Cell(1, 2), Qt::ControlModifier); }, {"2"}},
  };
  for (int i = 0; const auto& [act, kept] : cases) {
    SCOPED_TRACE(i++);
    // A Ctrl+click on a row still picked from the previous case would take it out instead of
    // picking it.
    grid->SetSelectedIDs({});
    Click(*grid, Cell(1, 1), Qt::ControlModifier);
    Click(*grid, Cell(1, 2), Qt::ControlModifier);
    act();
    EXPECT_EQ(grid->SelectedIDs(), kept);
  }
}

TEST_F(GridTest, AClickTellsTheGridCellOutsideAnEdit) {
  QStringList told;
  grid->OnMyMouseDown = [&](const QMouseEvent&, int column, int row) {
    told << QString("%1,%2").arg(column).arg(row);
  };
  Click(*grid, Cell(1, 2));
  Click(*grid, Cell(-1, 4));
  Click(*grid, Cell(1, -1));  // the titles move and size columns
  Type("x");
  Click(*grid, Cell(0, 4));
  EXPECT_THAT(told, ElementsAre("2,3", "0,5"));
  EXPECT_EQ(Name(), "NAME 05");
  people->Cancel();
  grid->SetOptions(kDefaultGridOptions & ~dgColumnResize);
  Click(*grid, Cell(2, -1));
  EXPECT_THAT(told, ElementsAre("2,3", "0,5", "3,0"));
  EXPECT_EQ(grid->SelectedField()->Name(), "P_DOB");
}

TEST_F(GridTest, APickedRowIsMarkedOnlyInItsScrollingCells) {
  Click(*grid, Cell(1, 3), Qt::ControlModifier);
  Press(Qt::Key_Down);
  const QImage shown = grid->viewport()->grab().toImage();
  const auto ground = [&](int column, int line) {
    return shown.pixelColor(grid->CellRect(column, line).topLeft() + QPoint(2, 3));
  };
  EXPECT_EQ(ground(0, 3), ground(0, 5)) << "a fixed cell";
  EXPECT_NE(ground(1, 3), ground(1, 5));
}

TEST_F(GridTest, LeavingTheGridWritesAndDropsOnlyWithItsOption) {
  const auto leave = [&] { Focus(Find(*form, "Elsewhere")); };
  const auto& cell_edit = Find<QLineEdit>(*grid, "CellEdit");
  Press(Qt::Key_Insert);
  leave();
  EXPECT_FALSE(people->IsEditing()) << "an untouched new row";
  EXPECT_EQ(people->CountRows(), 60);

  Focus(*grid);
  Type("\tMaria");
  leave();
  EXPECT_TRUE(people->IsEditing()) << "without a required field the row is not saved";
  EXPECT_EQ(Name(), "NAME 01");
  EXPECT_EQ((*people)["P_F_NAME"].AsString(), "Maria");
  people->Cancel();

  grid->SetOptions(kDefaultGridOptions & ~dgPostOnLooseFocus);
  grid->RequiredField = &(*people)["P_L_NAME"];
  Focus(*grid);
  Type("Maria");
  // Without dgPostOnLooseFocus the cell is not even written to its field: Maria waits in the
  // editor while the field still says ANNA.
  leave();
  EXPECT_TRUE(people->IsEditing());
  EXPECT_EQ((*people)["P_F_NAME"].AsString(), "ANNA");
  EXPECT_EQ(cell_edit.text(), "Maria");
}

TEST_F(GridTest, ACellEditorGetsTheKeysOfItsColumn) {
  TKVDBLookupCombo* combo =
      LookupCombo(*people, "COUNTRY_ID", Lookup::OfList(*countries, "COUNTRY"));
  grid->CellEditor = [&](Field& field) { return field.Name() == "COUNTRY_ID" ? combo : nullptr; };
  Type("\t\t\tgree\t");
  EXPECT_FALSE(combo->isVisible());
  EXPECT_EQ(grid->SelectedField()->Name(), "P_COMENTS");
  Press(Qt::Key_Down);
  EXPECT_EQ(
      countries->Lookup("COUNTRY_ID", {Stored("NAME 01")["COUNTRY_ID"]})["COUNTRY_NM"].AsString(),
      "GREECE");
  // The function refers to this test's local combo, while the grid belongs to the fixture and
  // outlives the test body.
  grid->CellEditor = {};
}

}  // namespace
}  // namespace vantorel::test
