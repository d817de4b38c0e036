/*
 * Tests how a grid's column layout is stored as text, applied when a window opens, and changed in
 * the setup dialog. The fixture opens a form with one grid and a keeper that loads the layout for
 * the window's kind; tests compare the grid on screen with the stored text. That text holds the
 * number of fixed columns and the panel height, then a number and a width for each visible column
 * in order.
 */
#include "controls/grid_layout.h"

#include <QListWidget>

#include "controls/trial_form.h"

namespace vantorel::test {
namespace {

class GridLayoutTest : public WindowTest {
 protected:
  GridLayoutTest() { OpenWindow(GridKindCompanies); }
  // The watcher outlives a test, so one that throws has to be removed or later tests could not
  // write their files.
  ~GridLayoutTest() override { WatchFileChanges({}); }

  void OpenWindow(GridLayoutKind kind) {
    kind_ = kind;
    auto& form = Open<TrialForm>(admin, [this](TrialForm&) {
      people.Open(admin.People());
      // The last number is the one the stored text uses for a column. P_ID has none: it stays in
      // front and is not written to the text.
      people.SetColumns({{"P_ID", "Id", 3},
                         {"P_L_NAME", "Surname", 18, 1},
                         {"P_F_NAME", "Name", 12, 2},
                         {"P_CITY", "City", 9, 3},
                         {"P_ZIP", "Zip", 6, 4}});
      people["P_ZIP"].SetVisible(false);
      grid = new TKVDBGrid("Grid", people, 3);
      panel = new TGridPanel(grid, 200);
      return Column{Stretch(), panel};
    });
    // Replaces the keeper of the window opened before, so that Save and Edit act on the new grid.
    keeper.emplace(form, kind, *grid, *panel);
    keeper->Load();
  }

  QString Shown() const {
    QString text = QString("%1 fixed, %2 high:").arg(grid->FixedCols()).arg(panel->PanelHeight());
    for (const Field* field : grid->Columns())
      text += " " + field->DisplayLabel() + QString::number(field->DisplayWidth());
    return text;
  }
  QString Stored() const { return admin.Settings().Read(SettingOf(kind_)); }
  void Edit(std::function<void(QDialog&)> script) {
    ExpectDialog("GridSetupForm", std::move(script));
    keeper->Edit();
  }

  Table people;
  TKVDBGrid* grid = nullptr;
  TGridPanel* panel = nullptr;
  std::optional<GridLayoutKeeper> keeper;
  GridLayoutKind kind_{};
};

QPoint Middle(const QListWidget& list, int row) {
  return list.visualItemRect(list.item(row)).center();
}

TEST_F(GridLayoutTest, AStoredTextIsAppliedAsFarAsItCanBeRead) {
  const QString designed = "3 fixed, 200 high: Id3 Surname18 Name12 City9";
  // Columns left out of a readable text are hidden, numbers that match no column are passed over,
  // and a repeated column keeps its first width. Reading stops at a broken or unfinished entry,
  // and the remaining columns follow as designed. If the first pair cannot be used, the whole
  // design applies.
  const std::pair<QString, QString> cases[] = {
      {"2,120|4,8|1,10|", "2 fixed, 120 high: Id3 Zip8 Surname10"},
      {"1,90|", "1 fixed, 90 high: Id3"},
      {"2,120|0,5|77,5|2,7|2,9|", "2 fixed, 120 high: Id3 Name7"},
      {"2,120|3,5|x|1,4|", "2 fixed, 120 high: Id3 City5 Surname18 Name12"},
      {"2,120|3,5|1,1", "2 fixed, 120 high: Id3 City5 Surname18 Name12"},
      {"", designed},
      {"2;120|3,5|", designed},
      {"-1,99999999999|", designed}};
  for (const auto& [text, shown] : cases) {
    admin.Settings().Write(settings::kCompanyLayout, text);
    OpenWindow(GridKindCompanies);
    EXPECT_EQ(Shown(), shown) << text.toStdString();
  }
}

TEST_F(GridLayoutTest, SavingNotesWhatTheUserHasDragged) {
  people["P_CITY"].SetIndex(1);
  people["P_CITY"].SetDisplayWidth(14);
  panel->SetPanelHeight(150);
  keeper->Save();
  // City was moved to the front and widened to 14, so 3,14 now comes before Surname and Name.
  EXPECT_EQ(Stored(), "3,150|3,14|1,18|2,12|");
}

TEST_F(GridLayoutTest, TheDialogShowsHidesAndOrdersColumnsHoweverItIsClosed) {
  Edit([](QDialog& dialog) {
    // The dialog leaves out the Id column, so the grid's three fixed columns are shown as 2.
    EXPECT_EQ(TextOf(dialog, "FixedColsEdit"), "2");
    TakePicture(dialog, "grid-setup");
    auto& available = Find<QListWidget>(dialog, "Fields");
    auto& visible = Find<QListWidget>(dialog, "VisibleFields");
    // Zip is added at the end and Name removed, which leaves Surname, City, Zip. Zip is dragged to
    // the top, and Surname, dropped below the last row, goes to the end. Three columns are left,
    // so 9 is cut to 3, stored as 4 with Id.
    DoubleClick(available, Middle(available, 0));
    DoubleClick(visible, Middle(visible, 1));
    DragAndDrop(visible, Middle(visible, 2), visible, Middle(visible, 0));
    DragAndDrop(visible, Middle(visible, 1), visible, {20, 200});
    Fill(dialog, "FixedColsEdit", "9");
    Press(Qt::Key_Escape);
  });
  EXPECT_EQ(Stored(), "4,200|4,6|3,9|1,18|");
  EXPECT_EQ(Shown(), "4 fixed, 200 high: Id3 Zip6 City9 Surname18");
}

TEST_F(GridLayoutTest, TheTaskGridKeepsTwoFixedColumns) {
  OpenWindow(GridKindPTM);
  Edit([](QDialog& dialog) {
    // Both an empty box and a lower number turn back into 2, which with Id is stored as 3.
    for (const char* typed : {"", "1"}) {
      Fill(dialog, "FixedColsEdit", typed);
      EXPECT_EQ(TextOf(dialog, "FixedColsEdit"), "2");
    }
    Click(dialog, "ExitBtn");
  });
  EXPECT_EQ(Stored(), "3,200|1,18|2,12|3,9|");
}

TEST_F(GridLayoutTest, DefaultsForgetsTheLayoutEvenOfAWindowThatNotesItsOwn) {
  OpenWindow(GridKindCourrier);
  // A window of this kind writes its layout on opening. Closing the dialog after DefaultBtn must
  // therefore not write it again.
  EXPECT_NE(Stored(), "");
  Edit([&](QDialog& dialog) {
    ExpectMessage(Msg::TakesEffectAtNextStart);
    Click(dialog, "DefaultBtn");
  });
  EXPECT_EQ(Stored(), "");
}

TEST_F(GridLayoutTest, ALayoutThatCannotBeSavedIsReportedAndTheSecondCloseLeaves) {
  SpeakEnglish();  // it compares the wording of failures
  WatchFileChanges([](const FileChange&) { throw Error("The disk is full."); });
  Edit([&](QDialog& dialog) {
    ExpectMessage("The disk is full.");
    // The first close reports the failure and keeps the dialog open with its columns; the second
    // gives up the change, so that the user is not shut in.
    Click(dialog, "ExitBtn");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Find<QListWidget>(dialog, "VisibleFields").count(), 3);
    Click(dialog, "ExitBtn");
  });
  EXPECT_EQ(Stored(), "");
}

TEST_F(GridLayoutTest, DefaultsThatCannotBeWrittenAreReportedAndTheLayoutStays) {
  SpeakEnglish();  // it compares the wording of failures
  // The layout is saved before the watcher starts to throw, so that there is something to lose.
  keeper->Save();
  const QString saved = Stored();
  WatchFileChanges([](const FileChange&) { throw Error("The disk is full."); });
  Edit([&](QDialog& dialog) {
    ExpectMessage("The disk is full.");
    Click(dialog, "DefaultBtn");
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_EQ(Stored(), saved);
}

}  // namespace
}  // namespace vantorel::test
