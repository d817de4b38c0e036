/*
 * Tests the attachments dialog: adding, removing and opening files, and the limits on what can be
 * stored. A test creates real files in a temporary folder, runs its script inside the modal dialog
 * through Run, and afterwards checks the list and whether the form counts itself as changed. A
 * fake desktop records which files were opened.
 */
#include "controls/attach_form.h"

#include "base/replacement.h"
#include "dataset/text.h"
#include "harness/fake_desktop.h"
#include "harness/window_fixture.h"

namespace vantorel::test {
namespace {

class AttachFormTest : public WindowTest {
 protected:
  // Writes the file and returns its path as text. The same name gives the same path again, so a
  // test may call this twice for one file.
  QString NewFile(const QString& name) {
    ReplaceFile(folder / ToPath(name), "text");
    return FromPath(folder / ToPath(name));
  }

  // ShowModal does not return until the form is closed, so the script is registered first and the
  // form closed at its end.
  void Run(TAttachForm& form, const Handler& script) {
    ExpectDialog("AttachForm", [&](QDialog&) {
      script();
      form.close();
    });
    form.ShowModal();
  }

  void Attach(TAttachForm& form, const QString& path, std::optional<Msg> refusal = {}) {
    ExpectFileDialog(ToPath(path));
    if (refusal) ExpectMessage(*refusal);
    Click(form, "AttachBtn");
  }

  TempFolder folder;
  FakeDesktop desktop;
};

TEST_F(AttachFormTest, AddsAFileOnceAndRemovingKeepsTheOrder) {
  const QString offer = NewFile("Offer.txt");
  TAttachForm form(nullptr, admin, {"F:\\DOCS\\PRICES.XLS", "A:NOTES.TXT"});
  Run(form, [&] {
    EXPECT_EQ(TextOf(form, "PathEdit"), "A:");
    Attach(form, offer);
    // Adding the same file again brings no message and leaves the list as it is.
    Attach(form, offer);
    ChooseItem(form, "FileList", 0);
    EXPECT_EQ(TextOf(form, "PathEdit"), "F:\\DOCS\\");
    TakePicture(form, "attachments");
    Click(form, "RemoveBtn");
    // After a removal no file is selected, so no folder is shown.
    EXPECT_EQ(TextOf(form, "PathEdit"), "");
  });
  EXPECT_EQ(form.AttachmentList(), (QStringList{"A:NOTES.TXT", offer}));
  EXPECT_TRUE(form.AttachChanged);
}

TEST_F(AttachFormTest, RefusesAPathThatCannotBeStoredAndAnEleventhFile) {
  const QString fits = NewFile("a.txt");
  // The limit is the exact length of the path to a.txt. ab.txt is one character over it, while
  // ü.txt has the same length and so is refused for its letter alone.
  TAttachForm form(nullptr, admin, QStringList(9, "old.txt"), static_cast<int>(fits.size()));
  Run(form, [&] {
    Attach(form, NewFile("ab.txt"), Msg::PathTooLong);
    Attach(form, NewFile("ü.txt"), Msg::BadCharacter);
    EXPECT_FALSE(form.AttachChanged);
    Attach(form, fits);
    // Nine files and a.txt make ten. The eleventh is refused before a file dialog opens, so none
    // is expected.
    ExpectMessage(Msg::TooManyAttachments);
    Click(form, "AttachBtn");
  });
  EXPECT_EQ(form.AttachmentList().size(), 10);
}

// What the refusal asks for is what is accepted: Greek letters with their accents, and Latin ones
// without.
TEST_F(AttachFormTest, AGreekNameWithAccentsIsKeptAndTheRefusalSaysSo) {
  admin.User.LanguageIndex = 1;
  TAttachForm form(nullptr, admin, {}, 255);
  Run(form, [&] {
    // Attach does not check the wording of a refusal, so its steps are written out here.
    ExpectFileDialog(ToPath(NewFile("ü.txt")));
    ExpectMessage(Msg::BadCharacter, Answer::Ok, "ελληνικά γράμματα, με ή χωρίς τόνους");
    Click(form, "AttachBtn");
    Attach(form, NewFile("προσφορά.txt"));
    TakePicture(form, "attachments");
  });
  EXPECT_EQ(form.AttachmentList(), QStringList{NewFile("προσφορά.txt")});
}

TEST_F(AttachFormTest, OpensAFileAsOneArgumentWithItsProgramOrAChosenViewer) {
  // Spaces, a semicolon, $( ) and quotes would split or change the name if it went through a
  // shell; it has to arrive whole.
  const QString odd = NewFile("a b; $(x) 'c'.txt");
  const QString unknown = NewFile("plan.unknown");
  TAttachForm form(nullptr, admin, {odd, unknown});
  Run(form, [&] {
    DoubleClick(Find(form, "FileList"), {40, 10});
    EXPECT_THAT(desktop.Opened(), testing::ElementsAre(ToPath(odd)));
    ChooseItem(form, "FileList", 1);
    // No program is known for this file, so a viewer is asked for: first the choice is cancelled,
    // then a text file is chosen that cannot be started, then a real viewer. Just the last one
    // opens the file.
    ExpectFileDialog({});
    Click(form, "OpenBtn");
    ExpectFileDialog(ToPath(odd));
    ExpectMessage(Msg::ViewerNotStarted);
    Click(form, "OpenBtn");
    ExpectFileDialog(desktop.Viewer());
    Click(form, "OpenBtn");
  });
  EXPECT_THAT(desktop.Opened(2), testing::ElementsAre(ToPath(odd), ToPath(unknown)));
  EXPECT_FALSE(form.AttachChanged);
}

TEST_F(AttachFormTest, OffersToRemoveAFileThatIsGone) {
  TAttachForm form(nullptr, admin, {FromPath(folder / "gone.txt")});
  Run(form, [&] {
    // No keeps the entry, so the second click asks again, and Yes removes it.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
      ExpectMessage(Msg::ConfirmRemoveMissingAttachment, answer);
      Click(form, "OpenBtn");
    }
  });
  EXPECT_TRUE(form.AttachmentList().isEmpty());
  EXPECT_TRUE(form.AttachChanged);
}

}  // namespace
}  // namespace vantorel::test
