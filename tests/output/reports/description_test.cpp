/*
 * Checks ReadDescription from two sides: the seven installed files must give usable titles in four
 * languages, and a file written here shows how many entries are read and which damage is refused.
 */
#include "output/reports/description.h"

#include "files/failures.h"
#include "harness/office.h"
#include "output/text_lines.h"

namespace vantorel::test {
namespace {

TEST(ReportDescription, EveryInstalledEntryHasATitleOfItsOwnInEachLanguage) {
  Office office;
  const std::vector<Path> files = ListFiles(ServerFolders(office.Root()).ReportsDir, "*desc.rpt");
  ASSERT_EQ(files.size(), 7U);
  for (const Path& file : files) {
    for (int language = 0; language < 4; ++language) {
      // Starting with an empty text makes an untitled entry fail just as a repeated title does.
      QStringList titles = {""};
      for (const ReportFieldEntry& entry : ReadDescription(file, LanguageCode(language))) {
        EXPECT_FALSE(titles.contains(entry.Title)) << file << ' ' << entry.SlotNumber;
        titles << entry.Title;
      }
    }
  }
}

TEST(ReportDescription, IsReadUpToItsLimitAndRefusedWhenDamaged) {
  const TempFolder folder;
  const Path file = folder / "desc.rpt";
  QStringList lines = {"45"};
  for (int slot = 0; slot <= 45; ++slot) {
    lines << "!00,!Name|GR,Όνομα" << QString("%1 is its place").arg(slot) << "company.C_NAME"
          << QStringList(8, kNoLine) << "1" << kNoLine;
  }
  WriteLines(file, lines);
  EXPECT_EQ(ReadDescription(file, "00").size(), 39U);
  EXPECT_EQ(ReadDescription(file, "00", 26).back().Title, "Name");
  EXPECT_EQ(ReadDescription(file, "GR").front().Title, "");

  // After the count each entry takes 13 lines, so these indexes hit the count itself, the first
  // entry's place (0 becomes 7) and its last line but one (1 becomes 6).
  for (const auto& [line, text] : {std::pair{0, "many"}, {2, "7"}, {12, "6"}}) {
    QStringList damaged = lines;
    damaged[line] = text;
    WriteLines(file, damaged);
    EXPECT_THAT([&] { ReadDescription(file, "00"); }, FailsWith(Fault::Damaged, "desc.rpt"));
  }
  WriteLines(file, lines.mid(0, 20));
  EXPECT_THAT([&] { ReadDescription(file, "00"); }, FailsWith(Fault::Damaged, "ends too early"));
}

}  // namespace
}  // namespace vantorel::test
