/*
 * Checks how rows of the translation table reach the controls of a form. AddText writes the rows
 * first, because they are applied by the time Open returns; the test then reads the title, labels,
 * combo box and radio group of the finished form.
 */
#include "controls/editors.h"
#include "controls/radio_group.h"
#include "controls/trial_form.h"

namespace vantorel::test {
namespace {

class TranslationTest : public WindowTest {
 protected:
  // The index has to match the country code US in the rows of AddText, or they would not apply to
  // this user.
  TranslationTest() { admin.User.LanguageIndex = 2; }

  void AddText(const char* object, TextKind kind, const QString& text) {
    AddRow(admin.Common("LANGS.DBF"), {{"LA_COUNTRY", "US"},
                                       {"LA_FORM", "TrialForm"},
                                       {"LA_OBJECT", object},
                                       {"LA_CODE", static_cast<int>(kind)},
                                       {"LA_TEXT", text}});
  }
};

// A form takes its caption from any row of its name; each other row goes to the first component of
// its name, whatever the case of its letters, and lists become the pieces of their rows.
TEST_F(TranslationTest, EachRowGoesToOneComponentAndListsBecomeItsPieces) {
  AddText("trialform", TextKind::Hint, "Trial");
  AddText("greeting", TextKind::Caption, "Good day");
  // Caption and hint are different kinds, so both rows reach the first label; the second keeps its
  // dash and gets no hint.
  AddText("GREETING", TextKind::Hint, "Said first");
  // The closing bar ends the third piece and does not add an empty fourth.
  AddText("Choices", TextKind::Items, "One|Two|Three|");
  AddText("Kinds", TextKind::Items, "Small|Large");
  TrialForm& form = Open<TrialForm>(admin, [](TrialForm&) {
    return Column{Label("Greeting", "Hello"), Label("GREETING", "-"),
                  Choice("Choices", {"First", "Second"}),
                  new TRadioGroup("Kinds", {}, {"Short", "Tall", "Wide"}), Stretch()};
  });
  EXPECT_EQ(form.windowTitle(), "Trial");
  const auto& first = Find<QLabel>(form, "Greeting");
  const auto& second = Find<QLabel>(form, "GREETING");
  EXPECT_EQ(first.text(), "Good day");
  EXPECT_EQ(first.toolTip(), "Said first");
  EXPECT_EQ(second.text(), "-") << "the rows are taken";
  EXPECT_EQ(second.toolTip(), "");

  const auto& choices = Find<QComboBox>(form, "Choices");
  QStringList items;
  for (int i = 0; i < choices.count(); ++i) items << choices.itemText(i);
  EXPECT_EQ(items, QStringList({"One", "Two", "Three"}));
  auto& kinds = Find<TRadioGroup>(form, "Kinds");
  // Three buttons were built and the row has two pieces, so the surplus one must go.
  ASSERT_EQ(kinds.Count(), 2);
  EXPECT_EQ(kinds.ButtonAt(1)->text(), "Large");
  ChooseItem(form, "Kinds", 1);
  EXPECT_EQ(kinds.ItemIndex(), 1);
  TakePicture(form, "translated-trial");
}

}  // namespace
}  // namespace vantorel::test
