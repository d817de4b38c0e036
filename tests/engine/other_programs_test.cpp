// Other programs read our tables, and we read theirs.
#include <QProcess>

#include "base/bytes.h"
#include "base/code_page.h"
#include "engine/index_layout.h"
#include "engine/sample_table.h"

namespace vantorel::test {
namespace {

using OtherProgramsTest = SampleTableTest;

// A program that fails or does not finish fails the test with its error output, but the caller
// still gets whatever was printed.
std::string OutputOf(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0)
      << process.readAllStandardError().toStdString();
  return process.readAllStandardOutput().toStdString();
}

TEST_F(OtherProgramsTest, PythonReadsOurRecords) {
  const Schema fields({{"NAME", FieldType::Text, 12},
                       {"AMOUNT", FieldType::Number, 8, 2},
                       {"DUE", FieldType::Date, 8},
                       {"PAID", FieldType::Logical, 1}});
  const std::vector<Value> rows[] = {
      {cp1253::FromUtf8("Ζωή Ά. €"), -12.5, *Date::FromCivil(2024, 2, 29), true},
      {{}, {}, {}, {}},
      {std::string("Gone"), 7.0, {}, false}};
  CreateTable(anna, path, fields, {{"NAME", "NAME"}});
  const auto table = anna.Open(path);
  // The rows share one buffer, so writing an empty value must blank what the row before left in
  // the field. The second row, empty throughout, shows whether it does.
  std::string record = fields.BlankRecord();
  for (const auto& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) WriteValue(record, fields.Fields()[i], row[i]);
    table->Append(record);
  }
  // The buffer still holds the third row here, so this only adds the deletion mark to it.
  Overwrite(*table, 3, Deleted(record));

  constexpr char kScript[] = R"(
import sys, dbfread
table = dbfread.DBF(sys.argv[1])
for row in [*table.records, {'mark': 'deleted'}, *table.deleted]:
    print(*row.values(), sep='|'))";
  // The utf8 option makes Python print UTF-8 whatever the locale, to match the Greek text expected
  // here.
  EXPECT_EQ(OutputOf("/usr/bin/python3", {"-X", "utf8", "-c", kScript, path.c_str()}),
            "Ζωή Ά. €|-12.5|2024-02-29|True\n|None|None|None\ndeleted\nGone|7.0|None|False\n");
}

TEST_F(OtherProgramsTest, PerlWalksEveryTagInOurOrder) {
  constexpr char kScript[] = R"(
use XBase::Index;
my $file = shift;
for my $tag (@ARGV) {
  my $index = XBase::Index->new($file, tag => $tag) or die XBase::Index->errstr;
  $index->prepare_select;
  while (my ($key, $number) = $index->fetch) { print "$number " }
  print "\n";
})";
  Records records = SampleRecords(300);
  // Asks for the tags in one run of Perl, which prints a line of record numbers for each. The
  // records are captured by reference, so the second call expects the changed ones.
  const auto expect_agreement = [&] {
    QStringList arguments{"-e", kScript, index_path.c_str()};
    std::string expected;
    for (const SampleTag& tag : SampleTags()) {
      arguments << tag.definition.name.c_str();
      for (const RecordNumber number : tag.Order(records)) expected += std::to_string(number) + " ";
      expected += "\n";
    }
    EXPECT_EQ(OutputOf("perl", arguments), expected);
  };
  Create(records);
  expect_agreement();

  Batch batch(anna);
  const auto table = anna.Open(path);
  // Overwrites 280 of the 300 records with deleted ones, which moves them from the OPEN tag to
  // DELETED or keeps them out of OPEN, and appends 70 live records as numbers 301 to 370. The
  // vector changes in step, because the expected order is worked out from it.
  for (int i = 0; i < 280; ++i) {
    Overwrite(*table, i + 1, records[i] = Deleted(SampleRecord(1000 + i)));
    if (i % 4 == 0) table->Append(records.emplace_back(SampleRecord(2000 + i)));
  }
  batch.Commit();
  expect_agreement();
}

TEST_F(OtherProgramsTest, AForeignTableIsReadAndLeftAsItIs) {
  constexpr char kScript[] = R"(
use XBase;
my $table = XBase->create(name => shift, field_names => ['1ST NAME', 'STORY', 'PRICE-$', 'SEEN'],
    field_types => [qw(C M F D)], field_lengths => [8, 10, 7, 8], field_decimals => [0, 0, 2, 0])
    or die XBase->errstr;
$table->set_record($_, "Row $_", 'A long story', $_ + 0.25, '19970711') for 0 .. 2;
$table->delete_record(1);)";
  // Perl makes the file under a lower-case name, while path is in upper case; Resolve finds the
  // name on disk.
  OutputOf("perl", {"-e", kScript, (folder / "sample.dbf").c_str()});
  Patch(Resolve(path), 28, "\x01");
  // These bytes are no index. Reading without a tag must work all the same, and from the next line
  // on a change to a file fails the test.
  ReplaceFile(index_path, std::string(5000, '\x02'));
  WatchFileChanges([](const FileChange& change) { ADD_FAILURE() << change.path; });

  RecordReader reader(path);
  const Schema& fields = reader.Header().Fields();
  const std::vector<Row> rows = View{anna.Open(path)}.Read({}, Direction::Forward, SIZE_MAX);
  // Perl counts from 0, so its record 1 is our record 2, and being deleted it is missing here.
  ASSERT_EQ(NumbersOf(rows), Numbers({1, 3}));
  for (const Row& row : rows) EXPECT_EQ(reader.Next(), row.bytes);
  EXPECT_FALSE(reader.Next());
  // The second row is record 3, which Perl wrote with $_ = 2: hence Row 2 and 2.25. Field names
  // are found in any case, and the memo field reads as empty.
  EXPECT_EQ(ReadValue(rows[1].bytes, fields.At("1st name")), Value("Row 2"));
  EXPECT_EQ(ReadValue(rows[1].bytes, fields.At("STORY")), Value());
  EXPECT_EQ(ReadValue(rows[1].bytes, fields.At("PRICE-$")), Value(2.25));
  // 2450641 is the Julian day number of 11 July 1997, the date the script wrote.
  EXPECT_EQ(ReadValue(rows[1].bytes, fields.At("SEEN")), Value(Date{2450641}));
}

TEST_F(OtherProgramsTest, RowsThatAnotherProgramAppendsReachTheTags) {
  Create(SampleRecords(3));
  const View by_id{anna.Open(path), "ID"};
  EXPECT_FALSE(by_id.Find({77.0}));
  // Perl's record 3 is the fourth in the table. The view was opened before this append and must
  // find the new key without being opened again.
  OutputOf("perl", {"-MXBase", "-e", "XBase->new(shift)->set_record(3, 77, 'New')", path.c_str()});
  EXPECT_TRUE(by_id.Find({77.0}));
  EXPECT_EQ(Stored(path).size(), 4U);
}

TEST_F(OtherProgramsTest, RecordsThatACrashLeftPastTheCountAreCutAwayByTheNextWrite) {
  constexpr char kScript[] = R"(
import sys, dbfread
table = dbfread.DBF(sys.argv[1], raw=True)
print(len(table.records) + len(table.deleted)))";
  const auto python_count = [&] {
    return std::stoi(OutputOf("/usr/bin/python3", {"-c", kScript, path.c_str()}));
  };
  // An append and an overwrite must both cut the leftovers away, although the overwrite does not
  // change the number of records.
  const std::function<void(TableFile&)> kWrites[] = {
      [](TableFile& table) { table.Append(SampleRecord(6)); },
      [](TableFile& table) { Overwrite(table, 2, Deleted(SampleRecord(2))); }};
  for (const auto& write : kWrites) {
    Create(SampleRecords(5));
    // As a killed import leaves them: whole records and the start of one, and no end byte.
    const uint64_t end = file_size(path) - 1;
    // The patch starts on the end byte and so replaces it. The count in the header still says 5.
    Patch(path, end, SampleRecord(90) + SampleRecord(91) + SampleRecord(92).substr(0, 20));
    const size_t counted = Stored(path).size();
    // dbfread goes on past the count in the header, so it sees the leftover records that our
    // reader ignores.
    EXPECT_GT(python_count(), static_cast<int>(counted));
    write(*anna.Open(path));
    // Both readers agree again: on 6 records after the append, on 5 after the overwrite.
    EXPECT_EQ(python_count(), static_cast<int>(Stored(path).size()));
    EXPECT_EQ(ReadWholeFile(path).back(), '\x1A');
  }
}

TEST_F(OtherProgramsTest, AKeyChangedBehindTheIndexIsReportedNotMisread) {
  Create(SampleRecords(3));
  // The last record starts its own length plus the end byte before the end of the file. This
  // offset is one byte further on, past the deletion mark, where the ten characters of the ID
  // begin.
  Patch(path, file_size(path) - SampleFields().RecordSize(), "        77");
  const View by_id{anna.Open(path), "ID"};
  // The tag still leads from key 3 to the third record, whose bytes now say 77. The seek must
  // notice that instead of returning the row.
  EXPECT_THAT([&] { by_id.Find({3.0}); }, FailsWith(Fault::Damaged, "Rebuild"));
  RegenerateIndexes(anna, path);
  EXPECT_TRUE(by_id.Find({77.0}));
}

TEST_F(OtherProgramsTest, AForeignIndexIsRegeneratedIfItsExpressionsCanBeRead) {
  for (const std::string key : {"upper( name )", "SOUNDEX(NAME)"}) {
    Create(SampleRecords(30));
    Patch(index_path, mdx::kMarkAt, std::string(mdx::kMarkSize, '\0'));
    // The zero byte ends the new expression, so nothing of the old text behind it counts. One of
    // the two keys is the same expression in other case and spacing, the other a function that
    // cannot be read.
    Patch(index_path, ReadWholeFile(index_path).find("UPPER(NAME)"), key + '\0');
    const View by_name{anna.Open(path), "NAME"};
    // Without a tag the table stays readable in both cases; only the tag with the unreadable key
    // is refused, and only when it is used.
    EXPECT_EQ(View{by_name.table}.CountRows(), 30U);
    if (key.starts_with("SOUNDEX")) {
      EXPECT_THAT([&] { by_name.CountRows(); }, FailsWith(Fault::Damaged, "Rebuild the indexes"));
    } else {
      EXPECT_EQ(by_name.CountRows(), 30U);
    }
  }
}

// Record numbers through a tag, as Perl's reader of indexes walks it.
std::string PerlWalk(const Path& index, const std::string& tag) {
  constexpr char kScript[] = R"(
use XBase::Index;
my $index = XBase::Index->new(shift, tag => shift) or die XBase::Index->errstr;
$index->prepare_select;
while (my ($key, $number) = $index->fetch) { print "$number " })";
  return OutputOf("perl", {"-e", kScript, index.c_str(), tag.c_str()});
}

// Gives the numbers in the same form as PerlWalk, with a space after each, so that the two can be
// compared as text.
std::string Walked(const View& view) {
  std::string numbers;
  for (const Row& row : view.Read({}, Direction::Forward, SIZE_MAX))
    numbers += std::to_string(row.place.record) + " ";
  return numbers;
}

TEST_F(OtherProgramsTest, AUniqueTagKeepsTheFirstRecordOfEachKey) {
  const Schema fields({{"CODE", FieldType::Text, 4}, {"NAME", FieldType::Text, 10}});
  const auto record = [&](const char* code, const char* name) {
    std::string bytes = fields.BlankRecord();
    WriteValue(bytes, fields.At("CODE"), std::string(code));
    WriteValue(bytes, fields.At("NAME"), std::string(name));
    return bytes;
  };
  CreateTable(anna, path, fields, {{"CODE", "CODE"}, {"NAME", "NAME"}},
              {record("B", "one"), record("A", "two"), record("B", "three"), record("A", "four"),
               record("C", "five")});
  // As another program leaves it: the tag marked unique, and no mark of ours.
  const std::string index = ReadWholeFile(index_path);
  // The first tag's slot gives the page on which that tag's header starts, so CODE is the tag
  // marked here.
  const size_t header = Get32(index, kPageSize + 32) * kPageSize;
  Patch(index_path, header + 8, "\x50");
  Patch(index_path, header + 23, "\x40");
  Patch(index_path, mdx::kMarkAt, std::string(mdx::kMarkSize, '\0'));

  const View by_code{anna.Open(path), "CODE"};
  // A is first in record 2, B in record 1 and C in record 5; records 3 and 4 repeat keys and stay
  // out.
  EXPECT_EQ(Walked(by_code), "2 1 5 ");
  EXPECT_TRUE(ReadTagDefinitions(path).front().unique);
  EXPECT_EQ(PerlWalk(index_path, "CODE"), "2 1 5 ");

  // A later record with a key that the tag has stays out of it; a new key comes in, and a record
  // that gives its key up leaves the tag.
  by_code.table->Append(record("A", "six"));
  by_code.table->Append(record("D", "seven"));
  Overwrite(*by_code.table, 5, Deleted(record("E", "five")));
  EXPECT_EQ(Walked(by_code), "2 1 7 ");  // and the deleted 5
  EXPECT_EQ(Stored(path).size(), 7U);

  // A pack makes the tag anew, with the first record of each key among those that are left.
  Overwrite(*by_code.table, 2, Deleted(record("A", "two")));
  // The result counts records lost to damage, not deleted ones dropped, so it is 0. Old records 1,
  // 3, 4, 6 and 7 become 1 to 5.
  EXPECT_EQ(PackTable(anna, path), 0U);
  EXPECT_EQ(Walked(by_code), "3 1 5 ");  // A four, B one, D seven
  EXPECT_EQ(PerlWalk(index_path, "CODE"), "3 1 5 ");
  // NAME is not unique, so it has all five: four, one, seven, six, three.
  EXPECT_EQ(PerlWalk(index_path, "NAME"), "3 1 5 4 2 ");
  EXPECT_TRUE(ReadTagDefinitions(path).front().unique);
  EXPECT_EQ(CheckIntegrity(anna, path), 1);
}

TEST_F(OtherProgramsTest, FieldNamesThatBeginWithAnUnderscoreAreReadInKeys) {
  constexpr char kScript[] = R"(
use XBase;
my $table = XBase->create(name => shift, field_names => ['_ID', '_PARID', 'NAME'],
    field_types => [qw(N N C)], field_lengths => [8, 8, 10], field_decimals => [0, 0, 0])
    or die XBase->errstr;
$table->set_record(0, 3, 1, 'n3');
$table->set_record(1, 1, 1, 'n1');
$table->set_record(2, 2, 0, 'n2');)";
  OutputOf("perl", {"-e", kScript, (folder / "sample.dbf").c_str()});
  RebuildIndexes(anna, path, {{"_ID", "_ID"}, {"PARENT", "STR(_PARID,8)+NAME"}});
  const Path index = mdx::PathBeside(Resolve(path));              // beside Perl's lower-case name
  Patch(index, mdx::kMarkAt, std::string(mdx::kMarkSize, '\0'));  // as another program's

  const auto table = anna.Open(path);
  // The IDs are 3, 1 and 2 in record order, so the tag runs 2, 3, 1. PARENT sorts by parent first,
  // which puts n2 with parent 0 ahead, then n1 and n3 by name.
  EXPECT_EQ(Walked({table, "_ID"}), "2 3 1 ");
  EXPECT_EQ(Walked({table, "PARENT"}), "3 2 1 ");
  EXPECT_EQ(ReadTagDefinitions(path).front().key, "_ID");
  Overwrite(*table, 2, Deleted(table->ReadRecord(2)));
  EXPECT_EQ(PackTable(anna, path), 0U);
  // With n1 gone, n3 is record 1 and n2 is record 2. Both tags now put record 2 first, one by ID 2
  // before 3, the other by parent 0 before 1.
  EXPECT_EQ(Walked({table, "_ID"}), "2 1 ");
  EXPECT_EQ(PerlWalk(index, "_ID"), "2 1 ");
  EXPECT_EQ(PerlWalk(index, "PARENT"), "2 1 ");
  EXPECT_EQ(
      OutputOf(
          "/usr/bin/python3",
          {"-c", "import sys, dbfread\nfor row in dbfread.DBF(sys.argv[1]): print(*row.values())",
           path.c_str()}),
      "3 1 n3\n2 0 n2\n");
}

TEST(KeyFormatTest, NumbersAndDatesAreStoredAsOtherProgramsExpect) {
  const auto stored = [](FieldType type, const std::string& key) {
    const std::string bytes = KeyFormat{type, key.size()}.ToStored(key);
    return QByteArray::fromStdString(bytes).toHex().toStdString();
  };
  // The first byte rises with the digits before the point: 34 for 0, 36 for 17 and 37 for -100.
  // The zeros that end -100 are not kept as digits; zeros fill the key up to 12 bytes.
  EXPECT_EQ(stored(FieldType::Number, KeyFormat::NumberKey(17)), "360917000000000000000000");
  EXPECT_EQ(stored(FieldType::Number, KeyFormat::NumberKey(-100)), "378510000000000000000000");
  EXPECT_EQ(stored(FieldType::Number, KeyFormat::NumberKey(0)), "340100000000000000000000");
  // A date is stored as its day number in a double, lowest byte first.
  EXPECT_EQ(stored(FieldType::Date, KeyFormat::DateKey(Date{2450641})), "0000008068b24241");
}

}  // namespace
}  // namespace vantorel::test
