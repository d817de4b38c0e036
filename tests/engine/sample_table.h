#pragma once

#include <gmock/gmock.h>

#include <random>

#include "engine/table_file.h"
#include "engine/table_services.h"
#include "engine/view.h"
#include "files/failures.h"
#include "files/temp_folder.h"

// A table with every kind of field and tag, and what its tags must hold, worked out without the
// engine. Long keys make its trees deep early, and a record spans disk sectors.
namespace vantorel::test {

using namespace engine;

using Records = std::vector<std::string>;
using Numbers = std::vector<RecordNumber>;

const Schema& SampleFields();
// Names, kinds, amounts and dates repeat often, and may be empty.
std::string SampleRecord(int id);
Records SampleRecords(int count);
std::string Deleted(std::string record);

struct SampleTag {
  TagDef definition;
  std::vector<std::string> key_fields;
  std::function<bool(std::string_view record)> holds = [](std::string_view) { return true; };

  // As one would seek the record.
  KeyValues ValuesOf(std::string_view record) const;
  // Orders two keys by their first `count` values.
  int Compare(const KeyValues& a, const KeyValues& b, size_t count) const;
  Numbers Order(const Records& records) const;
};
const std::vector<SampleTag>& SampleTags();
std::vector<TagDef> SampleTagDefinitions();

void Overwrite(TableFile& table, RecordNumber number, const std::string& record);
Numbers NumbersOf(const std::vector<Row>& rows);
// Changes a file in place, as a disk fault or another program would.
void Patch(const Path& file, uint64_t offset, std::string_view bytes);

class SampleTableTest : public testing::Test {
 protected:
  ~SampleTableTest() override { WatchFileChanges({}); }

  void Create(const Records& records) const;
  // As a new user finds them, deleted ones too. Throws unless the tags agree with them.
  static Records Stored(const Path& table);

  TempFolder folder;
  const Path path = folder / "SAMPLE.DBF";
  const Path index_path = folder / "SAMPLE.MDX";
  Session anna, boris;
};

}  // namespace vantorel::test
