/*
 * Gives errors with English texts to FailureText and compares what the user reads. The language is
 * switched through LanguageIndex on one logged-in user, so a single office serves all cases.
 */
#include "core/failure_text.h"

#include <gmock/gmock.h>

#include "harness/office.h"

namespace vantorel::test {
namespace {

// The tables word what fails in English; the user reads it in his language, as far as the
// translation table knows the words, and in their own words beyond that.
TEST(FailureText, AFailureIsToldInTheUsersLanguage) {
  Office office;
  AppContext& user = office.LogIn("ADMIN");
  // In the third case the sentence and the advice to rebuild are translated around a reason that
  // is not known, which stays English; index 2 leaves the whole text as it was.
  const struct {
    int language;
    const char* text;
    const char* told;
  } cases[] = {
      {1, "/r/trunc.rpt is damaged: it ends too early.",
       "Το αρχείο /r/trunc.rpt είναι κατεστραμμένο: τελειώνει νωρίτερα απ' όσο πρέπει."},
      {3, "/r/a.lbl is damaged: line 33 makes no sense.",
       "/r/a.lbl ist beschaedigt: Zeile 33 ergibt keinen Sinn."},
      {1, "/d/CMAIN.MDX is damaged: a new kind of fault. Rebuild the indexes of its table.",
       "Το αρχείο /d/CMAIN.MDX είναι κατεστραμμένο: a new kind of fault. Αναδομήστε τα ευρετήρια "
       "του πίνακά του."},
      {2, "/r/trunc.rpt is damaged: it ends too early.",
       "/r/trunc.rpt is damaged: it ends too early."},
  };
  for (const auto& [language, text, told] : cases) {
    user.User.LanguageIndex = language;
    EXPECT_EQ(FailureText(user, Error(text, Fault::Damaged)).toStdString(), told);
  }
  user.User.LanguageIndex = 1;
  // Nothing in this text is known, so it comes back unchanged rather than empty.
  EXPECT_EQ(FailureText(user, Error("no room on the disk")).toStdString(), "no room on the disk");
  EXPECT_EQ(FailureText(user, Error("The ids of CMAIN.DBF are used up.")).toStdString(),
            "Οι κωδικοί του CMAIN.DBF εξαντλήθηκαν.");
  // Only the frame is translated; the path and the reason are carried over.
  EXPECT_EQ(
      FailureText(user, Error("Cannot write /d/CMAIN.DBF: No space left on device.")).toStdString(),
      "Δεν είναι δυνατή η εγγραφή στο /d/CMAIN.DBF: No space left on device.");
  // Here the kind of fault decides: the error's own word is dropped for the message that belongs
  // to Fault::Gone.
  EXPECT_EQ(FailureText(user, Error("gone", Fault::Gone)).toStdString(),
            "Η εγγραφή αυτή έχει στο μεταξύ διαγραφεί.");
}

}  // namespace
}  // namespace vantorel::test
