// The outside formats, checked against other programs where there are any.
extern "C" {
#include <paradox.h>
}

#include <QProcess>

#include "base/code_page.h"
#include "base/replacement.h"
#include "dataset/text.h"
#include "files/failures.h"
#include "files/temp_folder.h"
#include "output/exchange/outside_input.h"
#include "output/exchange/outside_output.h"
#include "output/exchange/settings.h"
#include "output/exchange/text_conversion.h"
#include "output/exchange/text_records.h"

namespace vantorel::test {
namespace {

using namespace exchange;
using ParadoxDocument = std::unique_ptr<pxdoc_t, decltype(&PX_delete)>;

// The tests write and read one path in a temporary folder, so each write replaces what the one
// before has left. The reading helpers turn whole records into strings that can be compared at a
// glance.
class ExchangeFormatsTest : public testing::Test {
 protected:
  // Each record with its values joined by "|".
  QStringList Read(const FileFormat& format) const {
    QStringList rows;
    const auto input = OpenInput(file, format);
    while (const auto record = input->Next()) {
      QStringList values;
      for (const engine::Value& value : *record) values << Datum::FromEngine(value).AsString();
      rows << values.join('|');
    }
    return rows;
  }

  // Each copy is a pair: a full record with the copy's number as ID, then an empty one. So 1000
  // copies make 2000 records, and the record at index 1998 has ID 999.
  void WriteSample(const FileFormat& format, int copies = 1) const {
    const auto output = CreateOutput(file, format,
                                     {{"NAME", FieldType::Text, 20},
                                      {"AMOUNT", FieldType::Number, 8, 2},
                                      {"DUE", FieldType::Date, 8},
                                      {"PAID", FieldType::Logical, 1},
                                      {"ID", FieldType::Number, 10}});
    for (int i = 0; i < copies; ++i) {
      output->Add({"ΖΩΗ, \"Σ\"\r\nB", -12.5, QDate(2000, 1, 1), true, i});
      output->Add({{}, {}, {}, {}, {}});
    }
    output->Commit();
  }

  // Runs the script with the path of the file in `f` and returns what it prints, as UTF-8 whatever
  // the locale. A script that ends with an exception has finished too; that shows only in the
  // output or the file it leaves.
  std::string Python(const QString& script) const {
    QProcess python;
    python.start("/usr/bin/python3",
                 {"-X", "utf8", "-c", "import sys, csv, dbfread; f = sys.argv[1]\n" + script,
                  FromPath(file)});
    EXPECT_TRUE(python.waitForFinished()) << python.readAllStandardError().toStdString();
    return python.readAllStandardOutput().toStdString();
  }

  TempFolder folder;
  Path file = folder / "OUTSIDE.DB";
};

// CR, LF and CRLF each end a record, and a blank line makes none. An apostrophe before "-5" is
// dropped, and a quote inside a value stays. After a quote that is never closed, the rest of the
// line is one value, comma included. A title row is skipped whole, even when a quoted title spans
// two lines.
TEST_F(ExchangeFormatsTest, TextIsCutIntoRecordsAndValues) {
  const FileFormat csv{.titles = false};
  const auto delimited = [](Delimiters delimiters) {
    return FileFormat{.kind = FileKind::Delimited, .delimiters = delimiters, .titles = false};
  };
  // Layout positions count from zero here: {1, 10} takes "123456789A" out of "0123456789ABCDEFG",
  // {11, 5} takes "BCDEF", and the rest is ignored. The short line "012" gives "12" and an empty
  // value.
  const std::tuple<FileFormat, const char*, QStringList> cases[] = {
      {csv, "a,b\rc\nd,\r\n\r\n\x1A", {"a|b", "c", "d|"}},
      {csv, "\"a,\"\"b\"\"\r\nc\",'-5,5\" disk\r\nnext", {"a,\"b\"\r\nc|-5|5\" disk", "next"}},
      {csv, "\"never closed,x\r\nb,\"c\"\r\n", {"never closed,x", "b|c"}},
      {{}, "\"two\r\nlines\",title\na,b", {"a|b"}},
      {delimited({'\'', ';', '\f'}), "'a';it's\f\"b\";c\f\r\n", {"a|its", "\"b\"|c"}},
      {delimited({'\0', '\t', '\n'}), "a\tb\r\nc\n", {"a|b", "c"}},
      {{.kind = FileKind::FixedLength, .layout = {{1, 10}, {11, 5}}, .titles = false},
       "0123456789ABCDEFG\r\n012",
       {"123456789A|BCDEF", "12|"}}};
  for (const auto& [format, content, expected] : cases) {
    ReplaceFile(file, content);
    EXPECT_EQ(Read(format), expected) << content;
  }
}

TEST_F(ExchangeFormatsTest, ValuesAreJoinedIntoLines) {
  // Values that start with a minus or an apostrophe get an apostrophe in front, the one that
  // reading drops again. A value with a comma or a quote is enclosed, with its own quotes doubled.
  EXPECT_EQ(JoinRecord({"a,b", "-5", "5\"", "-1,5", "'t"}, {}),
            "\"a,b\",'-5,\"5\"\"\",\"'-1,5\",''t\r\n");
  EXPECT_EQ(JoinTitles({"a,b", "c"}, {}), "\"a,b\",c\r\n");
  // Without a text delimiter nothing can enclose a line break, so it becomes a space; here a tab
  // also follows the last value.
  EXPECT_EQ(JoinRecord({"a\r\nb", "-c"}, {FileKind::Delimited, {'\0', '\t'}}), "a b\t-c\t\r\n");
  EXPECT_EQ(JoinRecord({"a,b", "c"}, {FileKind::Delimited, {'\''}}), "'\"a,b\"','c'\r\n");
  const FileFormat fixed{FileKind::FixedLength, {}, {{1, 5}, {6, 3}}};
  // Position 0 stays blank, "ABC" is filled up to five places from 1 on, and "XY" to three from 6
  // on.
  EXPECT_EQ(JoinRecord({"ABC", "XY"}, fixed), " ABC  XY \r\n");
  // A value that is too long is written whole and pushes the next one along: "XY" starts at 8
  // instead of 6.
  EXPECT_EQ(JoinRecord({"ABCDEFG", "XY"}, fixed), " ABCDEFGXY \r\n");
}

TEST_F(ExchangeFormatsTest, PythonReadsOurFilesInBothCodePages) {
  for (const bool dos : {false, true}) {
    WriteSample({.dos = dos});
    // Row 0 holds the titles, so the first record is row 1. Python does not know the apostrophe
    // before a negative number and shows it as part of the value.
    EXPECT_EQ(Python(QString("print(list(csv.reader(open(f, newline='', encoding='%1')))[1])")
                         .arg(dos ? "cp737" : "cp1253")),
              "['ΖΩΗ, \"Σ\"\\r\\nB', \"'-12.5\", '01/01/2000', 'True', '0']\n");
    WriteSample({.kind = FileKind::DBase, .dos = dos});
    EXPECT_EQ(Python("for row in dbfread.DBF(f): print(*row.values(), sep='|')"),
              "ΖΩΗ, \"Σ\"\r\nB|-12.5|2000-01-01|True|0\n|None|None|None|None\n");
  }
}

// Each record holds a line break inside quotes, so a reader that split at line ends would find
// twice as many rows.
TEST_F(ExchangeFormatsTest, WeReadPythonsCsvHoweverLong) {
  Python(R"(with open(f, 'w', newline='', encoding='cp1253') as out:
  csv.writer(out).writerows([['Όνομα, "x"', 'N']] + [['Ζωή, "a"\nb', i] for i in range(20000)]))");
  EXPECT_EQ(ReadOutsideFields(file, {}).at(0).name, "Όνομα, \"x\"");
  const QStringList rows = Read({});
  ASSERT_EQ(rows.size(), 20000);
  // ASSERT stops at the first wrong row instead of reporting up to 20000 of them.
  for (int i = 0; i < rows.size(); ++i) ASSERT_EQ(rows[i], "Ζωή, \"a\"\nb|" + QString::number(i));
}

TEST_F(ExchangeFormatsTest, PxlibReadsOurParadoxTable) {
  WriteSample({FileKind::Paradox}, 1000);
  const ParadoxDocument table(PX_new(), PX_delete);
  ASSERT_EQ(PX_open_file(table.get(), file.c_str()), 0);
  ASSERT_EQ(PX_get_num_records(table.get()), 2000);
  EXPECT_STREQ(PX_get_field(table.get(), 4)->px_fname, "ID");

  std::string record(PX_get_recordsize(table.get()), '\0');
  // An even index, so this is the full record of its pair, the last one written: 1998 / 2 = 999.
  ASSERT_NE(PX_get_record(table.get(), 1998, record.data()), nullptr);
  double amount = 0;
  long day = 0, id = 0;
  char paid = 0;
  // The offsets add up the stored sizes: 20 bytes of name, 8 of amount from 20, 4 of date from 28,
  // 1 of logical at 32, 4 of ID from 33.
  PX_get_data_double(table.get(), &record[20], 8, &amount);
  PX_get_data_long(table.get(), &record[28], 4, &day);
  PX_get_data_byte(table.get(), &record[32], 1, &paid);
  PX_get_data_long(table.get(), &record[33], 4, &id);
  // c_str() ends at the first zero byte, which cuts off the unused rest of the name field.
  EXPECT_EQ(FromStored(record.c_str()), "ΖΩΗ, \"Σ\"\r\nB");
  // Paradox counts days from 1 January of the year 1 as day 1, which makes 1 January 2000 day
  // 730120.
  EXPECT_EQ(std::tuple(amount, day, paid, id), std::tuple(-12.5, 730120, 1, 999));
  PX_close(table.get());
}

TEST_F(ExchangeFormatsTest, WeReadPxlibsParadoxTablesAndSkipTheirBlobs) {
  const std::tuple<const char*, char, int> declared[] = {
      {"Id", pxfShort, 2},  {"Memo", pxfMemoBLOb, 20}, {"Full name", pxfAlpha, 3},
      {"Born", pxfDate, 4}, {"Sum", pxfNumber, 8},     {"Seen", pxfTimestamp, 8}};
  for (const int type : {pxfFileTypNonIndexDB, pxfFileTypIndexDB}) {
    ParadoxDocument table(PX_new(), PX_delete);
    // The document frees its fields.
    auto* fields = static_cast<pxfield_t*>(calloc(std::size(declared), sizeof(pxfield_t)));
    for (size_t i = 0; const auto& [name, kind, size] : declared)
      fields[i++] = {strdup(name), kind, size, 0};
    ASSERT_EQ(PX_create_file(table.get(), fields, std::size(declared), file.c_str(), type), 0);
    // Starts at -1 so that a negative number is read as well; up to 998 that makes 1000 records.
    for (short id = -1; id < 999; ++id) {
      // The record is 2 + 20 + 3 + 4 + 8 + 8 = 45 bytes long. The memo's 20 bytes from offset 2
      // stay zero, and the name follows at 22.
      std::string record(45, '\0'), name = ToStored("Ζωή");
      PX_put_data_short(table.get(), &record[0], 2, id);
      PX_put_data_alpha(table.get(), &record[22], 3, name.data());
      PX_put_data_long(table.get(), &record[25], 4, 730120);
      PX_put_data_double(table.get(), &record[29], 8, id / 4.0);
      // A timestamp is in milliseconds: the days times 86,400,000, plus 3,723,000 for 1 hour, 2
      // minutes and 3 seconds.
      PX_put_data_double(table.get(), &record[37], 8, 730120 * 86'400'000.0 + 3'723'000);
      PX_put_record(table.get(), record.data());
    }
    PX_close(table.get());
    // pxlib has to be done with the file before our reader opens it.
    table.reset();

    const QStringList rows = Read({FileKind::Paradox});
    ASSERT_EQ(rows.size(), 1000);
    EXPECT_EQ(rows.first(), "-1||Ζωή|01/01/2000|-0.25|01/01/2000 01:02:03");
    EXPECT_EQ(rows.last(), "998||Ζωή|01/01/2000|249.5|01/01/2000 01:02:03");
    // The memo reads as an empty value but keeps its place among the fields, so "Full name" is at
    // index 2.
    EXPECT_EQ(ReadOutsideFields(file, {FileKind::Paradox}).at(2).name, "Full name");
  }
}

// The table is written anew for each case, so exactly one byte is wrong at a time. The byte at
// 2048 belongs to the first block's link to the next: 0 ends the chain before all counted records
// are read, and 1 leads the block back to itself.
TEST_F(ExchangeFormatsTest, ADamagedParadoxTableIsNeverTakenForAShorterOne) {
  const std::tuple<size_t, char, const char*> cases[] = {
      {2048, 0, "header counts"}, {2048, 1, "loop"}, {2052, 1, "do not fit"}, {0x79, 21, "add up"}};
  for (const auto& [at, byte, words] : cases) {
    WriteSample({FileKind::Paradox}, 1000);
    File(file, File::Mode::Update).Write(at, {&byte, 1});
    EXPECT_THAT([&] { Read({FileKind::Paradox}); }, FailsWith(Fault::Damaged, words));
  }
}

TEST_F(ExchangeFormatsTest, GreekIsConvertedAndMended) {
  // The two conversions are not inverses: \xF2 passes this one unchanged, while DosToWin makes a
  // capital Σ of \xAA. Plain ASCII stays as it is both ways.
  EXPECT_EQ(WinToDos("\xD3\xF2\xC5 a1"), "\x91\xF2\x84 a1");
  EXPECT_EQ(cp1253::ToUtf8(DosToWin("\x80\x97\x98\xE0\xAA\xEB\xE9 a1")), "ΑΩαωΣΕΩ a1");
  // Lookalike letters follow those that belong to one alphabet: Θ makes the first word Greek, and
  // B with C makes the second Latin. "SΣA" has letters of both kinds, so it is left alone and is
  // not called ambiguous.
  const NormalisedText mended = NormaliseGreekWords(ToStored("AΘHNA ΑBC SΣA"));
  EXPECT_EQ(FromStored(mended.text), "ΑΘΗΝΑ ABC SΣA");
  EXPECT_FALSE(mended.AmbiguousWordSeen);
  // Every letter of "KAI" exists in both alphabets, so nothing decides; in "Kai" below, the small
  // letters do.
  EXPECT_TRUE(NormaliseGreekWords("LTD KAI").AmbiguousWordSeen);
  EXPECT_TRUE(NormaliseGreekWords("12 K-A").AmbiguousWordSeen);
  for (const char* decided : {"210 7654321", "26100-12 - .", "Kai", ""})
    EXPECT_FALSE(NormaliseGreekWords(decided).AmbiguousWordSeen) << decided;
}

TEST_F(ExchangeFormatsTest, SettingsAreSixLines) {
  const std::string content = "0\r\n1\r\n1 2 32 \r\n1 0 124 \r\n1 4\r\n1 0 2\r\n";
  ReplaceFile(file, content);
  const ExchangeSettings settings = LoadSettings(file);
  const Delimiters delimiters = settings.Format()->delimiters;
  // 124 is the code of "|", taken as the field delimiter. The 32 in the third line is not used,
  // since the choice 2 before it stands for the quote.
  EXPECT_EQ((std::string{delimiters.text, delimiters.field, delimiters.record}), "\"|\n");
  SaveSettings(file, settings);
  // Saving what was loaded must give the same bytes, down to the blanks at the line ends.
  EXPECT_EQ(ReadWholeFile(file), content);

  // Differs from the good content only in the 9 of the third line, which must be refused.
  ReplaceFile(file, "0\r\n1\r\n1 9 32 \r\n1 0 124 \r\n1 4\r\n1 0 2\r\n");
  EXPECT_THAT([&] { LoadSettings(file); }, FailsWith(Fault::Damaged));
}

}  // namespace
}  // namespace vantorel::test
