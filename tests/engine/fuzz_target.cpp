#include "engine/fuzz_target.h"

#include <fstream>

#include "base/error.h"
#include "engine/table_file.h"
#include "engine/table_services.h"
#include "engine/view.h"

namespace vantorel::test {
namespace {

using namespace engine;

void Require(bool condition, const std::string& promise) {
  if (!condition) throw std::logic_error("Broken: " + promise);
}

void ReadEveryWay(const View& view, const Path& path) {
  const std::string image = ReadWholeFile(path);
  for (const Direction direction : {Direction::Forward, Direction::Backward}) {
    const std::vector<Row> rows = view.Read({}, direction, SIZE_MAX);
    for (size_t i = 0; i < rows.size(); ++i) {
      const Row& row = rows[i];
      const uint64_t offset = view.table->Header().OffsetOf(row.place.record);
      Require(image.compare(offset, row.bytes.size(), row.bytes) == 0, "a row is in the file");
      Require(i == 0 || (rows[i - 1].place < row.place) == (direction == Direction::Forward),
              "rows come in order");
      if (i % 16 != 0) continue;
      for (const FieldDef& field : view.table->Fields().Fields()) ReadValue(row.bytes, field);
      view.Read(row.place, direction, 2);
    }
  }
}

void ChangeMany(Session& session, const View& view) {
  Batch batch(session);
  for (const Row& row : view.Read({}, Direction::Forward, 40)) {
    view.table->Append(row.bytes);
    view.table->Update(row.place.record, row.generation, [&](std::string& record) {
      record = view.table->Fields().BlankRecord();
      MarkDeleted(record, true);
    });
  }
  batch.Commit();
}

}  // namespace

int UseDamagedTable(const Path& folder, std::string_view table, std::string_view index) {
  const Path path = folder / "FUZZ.DBF";
  std::ofstream(path, std::ios::binary) << table;
  std::ofstream(folder / "FUZZ.MDX", std::ios::binary) << index;

  int errors = 0;
  const auto attempt = [&](const std::function<void()>& step) {
    try {
      step();
      return true;
    } catch (const Error& error) {
      const std::string text = error.what();
      Require(text.find("FUZZ.") != std::string::npos, "an error names its file: " + text);
      ++errors;
      return false;
    }
  };
  Session session;
  std::vector<TagDef> tags;
  attempt([&] { tags = ReadTagDefinitions(path); });
  tags.emplace_back();  // record order
  attempt([&] {
    for (RecordReader reader(path); reader.Next();) continue;
  });
  attempt([&] {
    const auto file = session.Open(path);
    for (const TagDef& tag : tags) {
      attempt([&] { ReadEveryWay({.table = file, .tag = tag.name, .show_deleted = true}, path); });
    }
    attempt([&] { CheckIntegrity(session, path); });
    attempt([&] { ChangeMany(session, {file}); });
    PackTable(session, path);
    Require(attempt([&] { CheckIntegrity(session, path); }), "a packed table is sound");
  });
  return errors;
}

}  // namespace vantorel::test
