/*
 * Tries the operations on whole tables, such as copy, rename, pack and rebuild, above all when the
 * files do not fit together. Most tests create a sample table, damage or replace one of its files,
 * and expect either an error that names the trouble or a repair. Stored then reads the table in a
 * new session and checks its tags too, so comparing its result covers both files. Where an
 * operation must refuse a damaged table, the bytes are compared as well, to show that nothing was
 * written.
 */
#include <map>

#include "base/bytes.h"
#include "engine/fuzz_target.h"
#include "engine/index_layout.h"
#include "engine/sample_table.h"

namespace vantorel::test {
namespace {

using ServicesTest = SampleTableTest;
using testing::ElementsAre;

TEST_F(ServicesTest, TheIndexFollowsItsTableThroughCopyRenameAndDelete) {
  const Records records{SampleRecord(1), Deleted(SampleRecord(2))};
  Create(records);
  const Path copy = folder / "COPY.DBF", renamed = folder / "RENAMED.DBF";
  // The target exists already, with another field and another tag, so the copy must replace both
  // the table and its index.
  CreateTable(anna, copy, Schema({{"OTHER", FieldType::Text, 3}}), {{"OTHER", "OTHER"}});
  CopyTable(anna, folder / "sample.dbf", copy);
  // A rename does not overwrite an existing table, and the refused attempt must leave the copy in
  // place for the next line.
  EXPECT_THROW(RenameTable(anna, copy, path), Error);
  RenameTable(anna, copy, renamed);
  DeleteTable(anna, path);

  EXPECT_THAT(ListFiles(folder.Location(), "*"),
              ElementsAre(renamed, folder / "RENAMED.MDX", folder / "VANTOREL.LCK"));
  EXPECT_EQ(ReadTagDefinitions(renamed), SampleTagDefinitions());
  // From here on a change to a file fails the test, so the index that came along must be usable
  // without being made anew.
  WatchFileChanges([](const FileChange&) { ADD_FAILURE() << "The index was not current."; });
  EXPECT_EQ(Stored(renamed), records);
  EXPECT_THAT([&] { anna.Open(path); }, FailsWith(Fault::Missing, "SAMPLE.DBF"));
  EXPECT_THAT([&] { CopyTable(anna, path, renamed); }, FailsWith(Fault::Missing, "SAMPLE.DBF"));
}

TEST_F(ServicesTest, ALostOrDamagedIndexStopsSavesUntilItIsRebuilt) {
  Create(SampleRecords(3));
  // This view uses no tag, so it can still count the rows when the index is gone or unreadable.
  const View by_record{anna.Open(path)};
  const auto save = [&] { by_record.table->Append(SampleRecord(4)); };
  RemoveFile(index_path);
  EXPECT_THAT(save, FailsWith(Fault::Missing, "Rebuild"));
  ReplaceFile(index_path, "not an index");
  EXPECT_THAT(save, FailsWith(Fault::Damaged, "SAMPLE.MDX"));
  // The two refused saves must not have left a record behind.
  EXPECT_EQ(by_record.CountRows(), 3U);

  RebuildIndexes(anna, path, SampleTagDefinitions());
  save();
  EXPECT_EQ(Stored(path), SampleRecords(4));
}

TEST_F(ServicesTest, AnIndexRestoredFromAnotherDayIsRegenerated) {
  Create(SampleRecords(3));
  const std::string yesterday = ReadWholeFile(index_path);
  Overwrite(*anna.Open(path), 2, SampleRecord(9));
  // The old index is sound in itself but has the keys of record 2 from before the change. If it
  // were taken as it is, the check of the tags in Stored would fail.
  ReplaceFile(index_path, yesterday);
  EXPECT_EQ(Stored(path)[1], SampleRecord(9));
}

TEST_F(ServicesTest, AnIndexOfAnEarlierVersionIsRegeneratedNotRefused) {
  // That version's nodes carried their tag's page in bytes 4 to 7 and no checksum, its tags'
  // headers their levels at 1020, and its mark had no layout.
  const Records records = SampleRecords(300);
  Create(records);
  std::string old = ReadWholeFile(index_path);
  std::map<std::string, size_t> headers;
  for (size_t slot = 1; slot <= Get16(old, 28); ++slot) {
    headers[GetText(old, kPageSize + slot * 32 + 4, 11)] = Get32(old, kPageSize + slot * 32);
    Put8(old, headers.rbegin()->second * kPageSize + 1020, Get8(old, mdx::kLevelsAt + slot - 1));
  }
  for (const Key& key : KeysOf(old)) {
    // Rounds the place of a key down to the start of its block. A block with several keys is
    // written several times, with the same values.
    const size_t block = key.at / kBlockSize * kBlockSize;
    Put32(old, block + 4, headers.at(key.tag));
    Put32(old, block + kBlockSize - 4, 0);
  }
  PutText(old, mdx::kLevelsAt, std::string(47, '\0'));
  std::string mark = old.substr(mdx::kMarkAt, 28);
  PutText(old, mdx::kMarkAt, mark + std::string(8, '\0'));
  // The checksum covers the 28 bytes kept from the mark and goes right behind them. It must be
  // written after the zeros, which would otherwise wipe it out.
  Put32(old, mdx::kMarkAt + 28, Crc32(mark));
  ReplaceFile(index_path, old);

  EXPECT_EQ(Stored(path), records);
  // The right records alone would not prove that the index was made anew; the changed file does.
  EXPECT_NE(ReadWholeFile(index_path), old);
  const View by_name{anna.Open(path), "NAME"};
  by_name.table->Append(SampleRecord(301));
  EXPECT_EQ(by_name.CountRows(), 301U);
}

TEST_F(ServicesTest, ATableWithADamagedHeaderIsNotWrittenTo) {
  // Records misplaced, and a number field with more decimals than digits.
  const std::function<void()> damages[] = {[&] { Patch(path, 4, "\x02"); },
                                           [&] { Patch(path, 8, "\x22"); },
                                           [&] { Patch(path, 32 + 17, "\x0C"); }};
  for (const auto& damage : damages) {
    // Starts from a sound table in each round, so that the damages do not add up.
    Create(SampleRecords(3));
    damage();
    const std::string damaged = ReadWholeFile(path);
    EXPECT_THAT([&] { anna.Open(path)->Append(SampleRecord(4)); },
                FailsWith(Fault::Damaged, "SAMPLE.DBF"));
    EXPECT_THAT([&] { PackTable(anna, path); }, FailsWith(Fault::Damaged));
    EXPECT_TRUE(ReadWholeFile(path) == damaged);
  }
}

// Nobody works on a table that has lost its last records without knowing it, but a pack keeps what
// is left of it.
TEST_F(ServicesTest, ATableCutShortIsRefusedUntilAPackKeepsItsWholeRecords) {
  const size_t record_size = SampleFields().RecordSize();
  const uint64_t end_mark = 1;
  // Here `whole` is the number of complete records left out of six, and `lost` is what the pack
  // must report. A cut of five bytes takes the end mark and four bytes of record 6, leaving 5
  // whole and 1 lost. A count of 9 over six records loses 3, although nothing was cut.
  const struct {
    const char* cut;
    std::function<void()> damage;
    size_t whole;
    RecordNumber lost;
  } cases[] = {
      {"inside the last record", [&] { resize_file(path, file_size(path) - 5); }, 5, 1},
      {"at a record, and the end mark with it",
       [&] { resize_file(path, file_size(path) - end_mark - 2 * record_size); }, 4, 2},
      {"behind a count that is too high", [&] { Patch(path, 4, "\x09"); }, 6, 3},
      {"inside the first record",
       [&] { resize_file(path, file_size(path) - end_mark - 5 * record_size - 7); }, 0, 6},
  };
  for (const auto& [cut, damage, whole, lost] : cases) {
    SCOPED_TRACE(cut);
    Records records = SampleRecords(6);
    // One deleted record lies among those kept, to show that the pack drops it without counting it
    // as lost.
    records[1] = Deleted(records[1]);
    Create(records);
    damage();
    const std::string damaged = ReadWholeFile(path);
    const std::function<void()> uses[] = {
        [&] {
          View{anna.Open(path), "NAME"}.CountRows();
        },
        [&] { View{anna.Open(path)}.Read({}, Direction::Forward, 1); },
        [&] { anna.Open(path)->Append(SampleRecord(7)); },
        [&] { RecordReader{path}; },
        [&] { CopyTable(anna, path, folder / "COPY.DBF"); },
        [&] { RegenerateIndexes(anna, path); },
        [&] { CheckIntegrity(anna, path); },
    };
    // Reading, saving, copying and regenerating must all refuse, with or without a tag, and leave
    // the bytes as they are.
    for (const auto& use : uses) {
      EXPECT_THAT(use, FailsWith(Fault::Damaged, "SAMPLE.DBF is damaged: it ends before its last"));
    }
    EXPECT_TRUE(ReadWholeFile(path) == damaged);

    EXPECT_EQ(PackTable(anna, path), lost);
    Records expected;
    std::copy_if(records.begin(), records.begin() + static_cast<ptrdiff_t>(whole),
                 std::back_inserter(expected),
                 [](const std::string& record) { return !IsDeleted(record); });
    EXPECT_EQ(Stored(path), expected);
    const RecordReader packed(path);
    EXPECT_EQ(packed.Header().RecordCount(), expected.size());
    // The file must end one byte after the place where the next record would start, even when no
    // record is left.
    EXPECT_EQ(file_size(path), packed.Header().OffsetOf(expected.size() + 1) + end_mark);
    CheckIntegrity(anna, path);
    EXPECT_EQ(View(anna.Open(path), "NAME").CountRows(), expected.size());
    // The first pack has corrected the count, so a second finds nothing missing.
    EXPECT_EQ(PackTable(anna, path), 0U);
  }
}

TEST_F(ServicesTest, ATableWhoseIndexHasNoTagsSurvivesAPack) {
  Create(SampleRecords(2));
  // An index with an empty list of tags is still an index, and the pack has to cope with it.
  RebuildIndexes(anna, path, {});
  PackTable(anna, path);
  EXPECT_EQ(Stored(path), SampleRecords(2));
}

TEST_F(ServicesTest, WhatTheFormatCannotHoldIsRefusedAndTheOldTableStays) {
  Create(SampleRecords(1));
  const FieldDef name{"NAME", FieldType::Text, 60};
  // In turn: a field named twice, a name of eleven characters, a text field of 255, a key of 120
  // characters, a key on a field that does not exist, a condition that is not true or false, and
  // two tags whose names differ only in case.
  const std::pair<std::vector<FieldDef>, std::vector<TagDef>> cases[] = {
      {{name, name}, {}},
      {{{"ELEVENCHARS", FieldType::Text, 1}}, {}},
      {{{"WIDE", FieldType::Text, 255}}, {}},
      {{name}, {{"LONG", "NAME+NAME"}}},
      {{name}, {{"UNKNOWN", "CITY"}}},
      {{name}, {{"NO_TRUTH", "NAME", "NAME"}}},
      {{name}, {{"TWICE", "NAME"}, {"twice", "NAME"}}}};
  for (const auto& [fields, tags] : cases) {
    // The schema is built inside the check, so it does not matter whether it or CreateTable
    // refuses. Either way the table under the same path must survive.
    EXPECT_THROW(CreateTable(anna, path, Schema(fields), tags), Error);
  }
  EXPECT_EQ(Stored(path), SampleRecords(1));
}

}  // namespace
}  // namespace vantorel::test
