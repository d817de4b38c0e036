/*
 * Feeds small texts to ParseTranslations and ParseTables, the parsers of the installation's
 * sources, and checks the rows or the error that comes out. A good input is compared row by row.
 * Each bad one is placed at a known line after valid ones, so that the test can demand both the
 * file and line at the start of the message and a word about the mistake.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/error.h"
#include "setup/table_source.h"
#include "setup/translation_source.h"

namespace vantorel::setup {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// One faulty line and a piece of the message that it has to cause.
struct Mistake {
  std::string line;
  std::string complaint;
};

TEST(TranslationSource, GivesARowPerLanguageAndMessagesOneForTheBuiltInLanguageToo) {
  // The comment, the empty line and the CRLF end yield no rows. Message 64 gives four rows, the
  // one for 00 repeating the US text, and the form entry gives three. The form's name is that of
  // its file without folder and extension, and Greek letters come out as single bytes.
  const auto rows = ParseTranslations(
      {{"messages/a.txt", "# a comment\n\n64 :: On | :: Α | :: Am |\r\n"}},
      {{"translations/UserForm.txt", "Position :: items :: |A #1|B :: |Α|Β :: |C|D"}});
  EXPECT_THAT(rows, ElementsAre(FieldsAre("US", "Messages", "64", 4, "On |"),
                                FieldsAre("GR", "Messages", "64", 4, "\xC1 |"),
                                FieldsAre("D", "Messages", "64", 4, "Am |"),
                                FieldsAre("00", "Messages", "64", 4, "On |"),
                                FieldsAre("US", "UserForm", "Position", 3, "|A #1|B"),
                                FieldsAre("GR", "UserForm", "Position", 3, "|\xC1|\xC2"),
                                FieldsAre("D", "UserForm", "Position", 3, "|C|D")));
}

TEST(TranslationSource, NamesTheFileAndLineOfAMistake) {
  // OKBTN clashes with the OkBtn of the first line, so names are compared without regard to case.
  // The texts of 255 and 51 characters are each one over their limit.
  const Mistake mistakes[] = {
      {"Save :: caption :: Save :: Αποθήκευση", "Expected"},
      {"Save :: label :: a :: b :: c", "kind"},
      {"OKBTN :: caption :: a :: b :: c", "already"},
      {"Save :: caption :: a ::  :: c", "empty"},
      {"Save :: hint :: a :: b :: " + std::string(255, 'c'), "longer than 254"},
      {std::string(51, 'S') + " :: hint :: a :: b :: c", "longer than 50"},
      {"Save :: caption :: a :: b :: Löschen", ""},
  };
  for (const Mistake& mistake : mistakes) {
    const Source form{"translations/F.txt", "OkBtn :: caption :: a :: b :: c\n\n" + mistake.line};
    EXPECT_THAT([&] { ParseTranslations({}, {form}); },
                ThrowsMessage<Error>(AllOf(StartsWith("install/translations/F.txt:3: "),
                                           HasSubstr(mistake.complaint))))
        << mistake.line;
  }
}

TEST(TranslationSource, RefusesAMessageNumberThatAnotherFileHas) {
  // 7 and 07 are the same number, so the clash is found only if numbers are compared and not their
  // spelling. The complaint goes to the later file.
  const std::vector<Source> messages = {{"messages/a.txt", "7 :: a :: b :: c"},
                                        {"messages/b.txt", "07 :: d :: e :: f"}};
  EXPECT_THAT([&] { ParseTranslations(messages, {}); },
              ThrowsMessage<Error>(StartsWith("install/messages/b.txt:1: ")));
}

TEST(TableSource, NamesTheFileAndLineOfAMistake) {
  // The rows are measured against the two fields declared above them: ABCD has four characters for
  // the three of NAME, and a third value has no field left. In the last case the tag CITY names no
  // declared field, which comes to light at the table line and is reported there.
  const Mistake mistakes[] = {
      {"field SIZE N", "width"},
      {"rwo 1", "rwo"},
      {"row x", "a number for ID"},
      {"row 1 :: ABCD", "at most 3 characters"},
      {"row 1 :: A :: B", "no more values"},
      {"set NAME A", "a row before"},
      {"table attic T", "a place"},
      {"table common T", "CITY"},
  };
  for (const Mistake& mistake : mistakes) {
    // Three lines precede the mistake, hence the 4 in the expected position.
    const Source source{"tables/t.txt", "field ID N 4\nfield NAME C 3\ntag CITY\n" + mistake.line};
    EXPECT_THAT([&] { ParseTables({source}); },
                ThrowsMessage<Error>(
                    AllOf(StartsWith("install/tables/t.txt:4: "), HasSubstr(mistake.complaint))))
        << mistake.line;
  }
}

}  // namespace
}  // namespace vantorel::setup
