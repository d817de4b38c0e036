/*
 * Tests the edits, the memo and the record buttons bound to a table. The fixture stores one person
 * and opens a form on the record; a test then types or clicks and compares what the editors show
 * with what was stored. The two can differ: input stays in the editor until it is posted, and may
 * be refused, cancelled or dropped because another user holds the record.
 */
#include "controls/editors.h"

#include "controls/navigator.h"
#include "controls/trial_form.h"

namespace vantorel::test {
namespace {

class EditorsTest : public WindowTest {
 protected:
  EditorsTest() {
    AddRecord(admin, admin.People(), "P_ID", {{"P_L_NAME", "SMITH"}, {"P_COMENTS", "Likes tea"}});
    form = &Open<TrialForm>(admin, [this](TrialForm& trial) {
      people = &trial.AddTable("People", admin.People(), "LASTFIRST1");
      return Column{UpperEdit(*people, "P_L_NAME"), Edit(*people, "P_DOB"),
                    Memo(*people, "P_COMENTS"), EditButtons(*people), MoveButtons(*people)};
    });
  }

  // Reads the table afresh rather than through the form, so that text not yet posted does not
  // count as saved.
  Record Stored() { return RowsOf(admin.People(), "LASTFIRST1").at(0); }

  Table* people = nullptr;
  TrialForm* form = nullptr;
};

TEST_F(EditorsTest, TypingStartsAnEditAndOkSavesWhatIsStillInTheEditor) {
  Fill(*form, "P_COMENTS", "two\nlinés");
  // Greek letters become capitals without accents, while ü is dropped. In the memo é goes the same
  // way, and the line break is stored as CR LF.
  Fill(*form, "P_L_NAME", "Παπάς-Müller");
  EXPECT_EQ(TextOf(*form, "P_L_NAME"), "ΠΑΠΑΣ-MLLER");
  Click(*form, "NavigatorPost");
  EXPECT_EQ(Stored()["P_L_NAME"].AsString(), "ΠΑΠΑΣ-MLLER");
  EXPECT_EQ(Stored()["P_COMENTS"].AsString(), "two\r\nlins");
}

TEST_F(EditorsTest, WithoutAutoEditOnlyTheEditButtonOpensTheRecord) {
  people->Source().SetAutoEdit(false);
  Fill(*form, "P_L_NAME", "x");
  EXPECT_EQ(TextOf(*form, "P_L_NAME"), "SMITH");
  Click(*form, "NavigatorEdit");
  Fill(*form, "P_L_NAME", "jones");
  // Esc cancels the edit and brings back the stored name.
  Press(Qt::Key_Escape);
  EXPECT_EQ(TextOf(*form, "P_L_NAME"), "SMITH");
}

TEST_F(EditorsTest, ABadDateKeepsTheFocusAndTheEdit) {
  // The message has to quote the text as it was typed. February has no 31st, so the date is
  // refused both on leaving the field and on posting.
  ExpectMessage(Msg::BadDate, Answer::Ok, "31/2/1990");
  Fill(*form, "P_DOB", "31/2/1990\t");
  EXPECT_TRUE(Find(*form, "P_DOB").hasFocus());
  ExpectMessage(Msg::BadDate);
  Click(*form, "NavigatorPost");
  EXPECT_TRUE(people->IsEditing());
  // The day comes first and dots are accepted: 1.3.90 is 1 March 1990.
  Fill(*form, "P_DOB", "1.3.90\t");
  EXPECT_EQ(TextOf(*form, "P_DOB"), "01/03/1990");
}

// A chord that is no shortcut types nothing; AltGr, which some keyboards give as Ctrl+Alt, does.
TEST_F(EditorsTest, OnlyPlainKeysAndAltGrType) {
  for (const char* name : {"P_L_NAME", "P_COMENTS"}) {
    Fill(*form, name, "a");
    TypeChord('f', Qt::AltModifier);
    TypeChord('g', Qt::ControlModifier);
    TypeChord('@', Qt::AltModifier | Qt::ControlModifier);
    TypeChord('B', Qt::ShiftModifier);
    // Of the four chords, Alt+f and Ctrl+g add nothing, while AltGr+@ and Shift+B do. The surname
    // field turns its text into capitals, so the comparison ignores case.
    EXPECT_EQ(TextOf(*form, name).toLower(), "a@b") << name;
  }
  Click(*form, "NavigatorPost");
  EXPECT_EQ(Stored()["P_L_NAME"].AsString(), "A@B");
}

TEST_F(EditorsTest, InputIsNeverLaidOverAnotherUsersNewerValue) {
  Table other(office.LogIn("ADMIN").People(), "LASTFIRST1");
  other.Edit();
  // The other session holds the lock but has not posted, so this form still shows the old name and
  // refuses to start an edit.
  other["P_L_NAME"].Set("SMYTHE");
  ExpectMessage(Msg::RecordLocked);
  Fill(*form, "P_L_NAME", "x");
  EXPECT_EQ(TextOf(*form, "P_L_NAME"), "SMITH");
  other.Post();
  // The record is free now but has changed since it was read. The key is dropped and the newer
  // name shown, so that the user sees what he would be changing.
  Fill(*form, "P_L_NAME", "x");
  EXPECT_EQ(TextOf(*form, "P_L_NAME"), "SMYTHE");
}

TEST_F(EditorsTest, DeleteAsksAndEnterDoesNotDelete) {
  // Enter takes the default button, which therefore must not be the one that deletes.
  ExpectStockDialog("QMessageBox", [](QDialog&) { Press(Qt::Key_Return); });
  Click(*form, "NavigatorDelete");
  EXPECT_FALSE(people->IsEmpty());
  ExpectMessage(Msg::ConfirmDeleteRecord);
  Click(*form, "NavigatorDelete");
  EXPECT_TRUE(people->IsEmpty());
  EXPECT_FALSE(Find(*form, "NavigatorDelete").isEnabled());
}

TEST_F(EditorsTest, APostButtonRunsItsClickHandlerFirstWhichMayStopThePost) {
  auto& post = Find<TKVDBButton>(*form, "NavigatorPost");
  bool editing_then = false;
  // The handler runs while the record is still in edit, so it can look at or change values before
  // they are saved.
  post.OnClick = [&] { editing_then = people->IsEditing(); };
  Fill(*form, "P_L_NAME", "jones");
  Click(post);
  EXPECT_TRUE(editing_then);
  EXPECT_EQ(Stored()["P_L_NAME"].AsString(), "JONES");

  // Abort stops the post without a message, and the record stays in edit with its new text
  // unsaved.
  post.OnClick = [] { throw Abort(); };
  Fill(*form, "P_L_NAME", "brown");
  Click(post);
  EXPECT_TRUE(people->IsEditing());
  EXPECT_EQ(Stored()["P_L_NAME"].AsString(), "JONES");
}

TEST_F(EditorsTest, AMoveButtonActsForAnyButtonAndWhereverItIsLetGo) {
  for (const char* name : {"TAYLOR", "YOUNG"})
    AddRecord(admin, admin.People(), "P_ID", {{"P_L_NAME", name}});
  people->Refresh();
  people->First();
  // Gives one digit for each button in the order first, prior, next, last, so "0011" means that
  // just the forward ones work.
  const auto enabled = [&] {
    QString buttons;
    for (const char* name : {"NavigatorFirst", "NavigatorPrior", "NavigatorNext", "NavigatorLast"})
      buttons += Find(*form, name).isEnabled() ? '1' : '0';
    return buttons;
  };
  EXPECT_EQ(enabled(), "0011");

  QWidget& next = Find(*form, "NavigatorNext");
  // The press on the button is what counts; letting go over the memo still moves one record on.
  DragAndDrop(next, {}, Find(*form, "P_COMENTS"), {});
  EXPECT_EQ(TextOf(*form, "P_L_NAME"), "TAYLOR");
  EXPECT_EQ(enabled(), "1111");
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // The event is built by hand to use the right button. On release the set of held buttons is
    // empty, as Qt reports it.
    QMouseEvent right(type, next.rect().center(), next.mapToGlobal(next.rect().center()),
                      Qt::RightButton,
                      type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, {});
    QApplication::sendEvent(&next, &right);
  }
  EXPECT_EQ(TextOf(*form, "P_L_NAME"), "YOUNG");
  EXPECT_EQ(enabled(), "1111") << "the end is not known until it is met";
  // There is no record after YOUNG. The failed move finds the end, and this switches off next and
  // last.
  Click(next);
  EXPECT_EQ(TextOf(*form, "P_L_NAME"), "YOUNG");
  EXPECT_EQ(enabled(), "1100");

  people->Close();
  EXPECT_EQ(enabled(), "0000");
  EXPECT_FALSE(Find(*form, "NavigatorInsert").isEnabled());
}

}  // namespace
}  // namespace vantorel::test
