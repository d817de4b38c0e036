/*
 * Lays out a table and an index that may be damaged, puts them through reads, changes and a pack,
 * and holds each result to what the table's own records call for. UseDamagedTable drives the steps
 * and hands each tag to ReadThroughTag, which works out the true rows without the index and
 * compares every read with them through a Judge. Steps run inside Attempts, which counts an Error
 * that names the file and goes on. A broken promise is a std::logic_error, which no handler here
 * catches, so it ends the whole run. KeysOf stands apart: it walks a sound index image and lists
 * where its keys lie.
 */
#include "engine/fuzz_target.h"

#include <algorithm>
#include <fstream>

#include "base/bytes.h"
#include "base/error.h"
#include "base/text.h"
#include "engine/table_services.h"
#include "engine/view.h"

namespace vantorel::test {
namespace {

using namespace engine;

void Require(bool condition, const std::string& promise) {
  if (!condition) throw std::logic_error("Broken: " + promise);
}

// Runs steps that may fail only with an Error that names the file.
class Attempts {
 public:
  explicit Attempts(std::string_view file) : file_(file) {}

  // Returns false if the step threw an Error. Steps can be nested: an Error caught by an inner one
  // is counted there, and the outer step carries on.
  bool operator()(const std::function<void()>& step) {
    try {
      step();
      return true;
    } catch (const Error& error) {
      const std::string text = error.what();
      Require(text.find(file_) != std::string::npos, "an error names its file: " + text);
      ++errors_;
      return false;
    }
  }
  int Errors() const { return errors_; }

 private:
  std::string file_;
  int errors_ = 0;
};

// The rows that a view through the tag must give, in its order: the table's own records, read
// without the index, that the tag holds, each with the key that the tag makes of it.
std::vector<Row> TrueRows(const std::shared_ptr<TableFile>& table, const std::optional<Tag>& tag) {
  std::vector<Row> rows =
      View{.table = table, .show_deleted = true}.Read({}, Direction::Forward, SIZE_MAX);
  const std::string image = ReadWholeFile(table->Location());
  // The rows come from the engine, so they are first compared with the file's raw bytes. An offset
  // past the end makes compare throw std::out_of_range, which is a std::logic_error too.
  for (const Row& row : rows) {
    const uint64_t offset = table->Header().OffsetOf(row.place.record);
    Require(image.compare(offset, row.bytes.size(), row.bytes) == 0, "a row is in the file");
  }
  if (!tag) return rows;
  std::erase_if(rows, [&](const Row& row) { return !tag->Holds(row.bytes); });
  // The key has to be in place before the sort, which puts equal keys side by side; the removal of
  // duplicates below relies on that.
  for (Row& row : rows) row.place.key = tag->KeyOf(row.bytes);
  std::ranges::sort(rows, {}, &Row::place);
  // A unique tag, as it is made: the first record of each key.
  if (tag->Definition().unique) {
    const auto [end, last] =
        std::ranges::unique(rows, {}, [](const Row& row) { return row.place.key; });
    rows.erase(end, last);
  }
  return rows;
}

using Rows = std::vector<Row>;

// Up to `most` of the true rows at `from` and beyond it, as View::Read would give them.
Rows Expected(const Rows& truth, const std::optional<Place>& from, Direction direction,
              size_t most) {
  // The row at `from` is included both ways. With places 1, 3 and 5 and `from` at 3, Forward gives
  // 3 and 5, and Backward gives 3 and 1; from 4, Backward gives the same two.
  const auto at = [&](const Row& row) { return row.place; };
  Rows rows;
  if (direction == Direction::Forward) {
    auto row = from ? std::ranges::lower_bound(truth, *from, {}, at) : truth.begin();
    for (; row != truth.end() && rows.size() < most; ++row) rows.push_back(*row);
  } else {
    auto row = from ? std::ranges::upper_bound(truth, *from, {}, at) : truth.end();
    while (row != truth.begin() && rows.size() < most) rows.push_back(*--row);
  }
  return rows;
}

std::string Describe(const Rows& rows) {
  std::string text = "[";
  for (const Row& row : rows) text += " " + std::to_string(row.place.record);
  return text + " ]";
}

// Holds the rows that reads give to the rows that the table's records call for.
class Judge {
 public:
  // Unless `exact`, the table may have changed behind its index, which a reader notices only when
  // he meets the record: then each row must still be one of the true rows, in order.
  Judge(Rows truth, bool exact) : truth_(std::move(truth)), exact_(exact) {}

  const Rows& Truth() const { return truth_; }

  void Require(const Rows& found, const Rows& expected, Direction direction,
               const std::string& read) const {
    const auto same = [](const Row& a, const Row& b) {
      return a.place == b.place && a.bytes == b.bytes;
    };
    if (exact_) {
      // The name needs its namespace, because the members called Require hide the free function.
      test::Require(std::ranges::equal(found, expected, same),
                    read + " gives the rows of a sound index: " + Describe(found) + " instead of " +
                        Describe(expected));
      return;
    }
    // Rows that are absent from `found` pass here; only those that were given are looked up in the
    // truth, which must be sorted for the search.
    for (size_t i = 0; i < found.size(); ++i) {
      const auto at = [](const Row& row) { return row.place; };
      const auto row = std::ranges::lower_bound(truth_, found[i].place, {}, at);
      test::Require(row != truth_.end() && same(*row, found[i]), read + " gives true rows");
      test::Require(
          i == 0 || (found[i - 1].place < found[i].place) == (direction == Direction::Forward),
          read + " gives rows in order");
    }
  }

  void Require(const std::optional<Row>& found, const std::optional<Row>& expected,
               const std::string& read) const {
    Require(found ? Rows{*found} : Rows{}, expected ? Rows{*expected} : Rows{}, Direction::Forward,
            read);
  }

 private:
  Rows truth_;
  bool exact_;
};

// The edge of all keys that begin with the values, as a view finds it.
Place Edge(const Tag& tag, const KeyValues& values, char padding, RecordNumber record) {
  // For a prefix AB and a key length of 4, the padding makes AB followed by two 0x00 bytes or by
  // two 0xFF bytes, the lowest and the highest key that begin so.
  std::string key = tag.PrefixFor(values);
  key.resize(tag.Format().length, padding);
  return {std::move(key), record};
}

std::optional<Row> First(const Rows& rows) {
  if (rows.empty()) return {};
  return rows.front();
}

void ChangeMany(Session& session, const View& view) {
  Batch batch(session);
  // The rows are all read before the first change, so the copies appended here are not visited in
  // turn.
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

int ReadThroughTag(const std::shared_ptr<TableFile>& table, const TagDef& definition,
                   std::string_view file, size_t stride, bool exact) {
  Attempts attempt(file);
  const View view{.table = table, .tag = definition.name, .show_deleted = true};
  std::optional<Tag> tag;
  std::optional<Judge> judge;
  // Without the true rows there is nothing to compare with, so a failure here ends the whole call
  // with its one error.
  if (!attempt([&] {
        if (!definition.name.empty()) {
          // The latch covers only the fetching of the tag and is released before TrueRows reads
          // the table.
          const TableFile::Latch latch(*table, TableFile::Need::Index);
          tag.emplace(table->Index().TagNamed(definition.name));
        }
        judge.emplace(TrueRows(table, tag), exact);
      })) {
    return attempt.Errors();
  }
  const Rows& truth = judge->Truth();
  const std::string name = "tag " + (definition.name.empty() ? "(none)" : definition.name);

  for (const Direction direction : {Direction::Forward, Direction::Backward}) {
    attempt([&] {
      judge->Require(view.Read({}, direction, SIZE_MAX), Expected(truth, {}, direction, SIZE_MAX),
                     direction, "a walk through " + name);
    });
  }
  // `stride` must be at least 1, or the loop would not advance. With no true rows the body is
  // skipped, so truth.size() - 1 below cannot wrap.
  for (size_t i = 0; i < truth.size(); i += stride) {
    const Row& row = truth[i];
    const std::string where = " from row " + std::to_string(row.place.record) + " through " + name;
    for (const Direction direction : {Direction::Forward, Direction::Backward}) {
      Place beside = row.place;
      // One record further on in the reading direction, so this row itself must be left out: for
      // record 5, Forward starts at 6 and Backward at 4, with the same key.
      beside.record += direction == Direction::Forward ? 1 : -1;
      for (const Place& from : {row.place, beside}) {
        attempt([&] {
          judge->Require(view.Read(from, direction, 2), Expected(truth, from, direction, 2),
                         direction, "a positioned read" + where);
        });
      }
    }
    if (!tag) continue;
    // A seek, and a range from this row's values to those of a row a little further on.
    const Row& later = truth[std::min(truth.size() - 1, i + 3)];
    KeyValues values, end;
    for (const FieldDef& field : tag->KeyFields()) {
      values.push_back(ReadValue(row.bytes, field));
      end.push_back(ReadValue(later.bytes, field));
    }
    Place low, high, last;
    try {
      low = Edge(*tag, values, '\x00', Place::kBeforeAll);
      high = Edge(*tag, values, '\xFF', Place::kAfterAll);
      last = Edge(*tag, end, '\xFF', Place::kAfterAll);
    } catch (const Error&) {
      // Caught outside of `attempt`, so it does not count as a failed read; only the seeks and the
      // range of this row are skipped.
      continue;  // a damaged record can hold a number that its field has no room for
    }
    const auto up_to = [&](Rows rows, const Place& edge) {
      std::erase_if(rows, [&](const Row& row) { return row.place > edge; });
      return rows;
    };
    attempt([&] {
      // The first row at or after `low` counts only if it is not past `high`; otherwise no key
      // begins with the values and the seek must find nothing. FindNearest has no such upper
      // limit.
      judge->Require(view.Find(values),
                     First(up_to(Expected(truth, low, Direction::Forward, 1), high)),
                     "a seek" + where);
    });
    attempt([&] {
      judge->Require(view.FindNearest(values), First(Expected(truth, low, Direction::Forward, 1)),
                     "a seek of the nearest" + where);
    });
    View range = view;
    range.start = {values};
    range.end = {end};
    attempt([&] {
      // The range takes in its end: it runs from the first row with this row's values to the last
      // with those of the later row.
      judge->Require(range.Read({}, Direction::Forward, SIZE_MAX),
                     up_to(Expected(truth, low, Direction::Forward, SIZE_MAX), last),
                     Direction::Forward, "a range" + where);
    });
  }
  return attempt.Errors();
}

// Follows page numbers without checking them, so the image must be sound. A branch's key is listed
// before the keys of the child below it, which puts the root's first key at the front for each
// tag.
std::vector<Key> KeysOf(const std::string& index) {
  std::vector<Key> keys;
  std::string tag;
  const std::function<void(PageNumber, size_t, size_t)> visit = [&](PageNumber page, size_t length,
                                                                    size_t item) {
    const size_t block = page * kPageSize;
    const size_t count = Get32(index, block);
    // The number behind the last item is zero in a leaf; in a branch it is the page of one more
    // child, which has no key of its own.
    const bool branch = Get32(index, block + 8 + count * item) != 0;
    for (size_t i = 0; i < count; ++i) {
      // Items begin 8 bytes into the node, each with a 4-byte number before its key. In a block at
      // 1024 with items of 16 bytes, the key of item 2 is at 1024 + 8 + 32 + 4 = 1068.
      const size_t at = block + 8 + i * item + 4;
      keys.push_back({tag, at, length, branch, i + 1 < count ? at + item : at - item});
      if (branch) visit(Get32(index, at - 4), length, item);
    }
    if (branch) visit(Get32(index, block + 8 + count * item), length, item);
  };
  for (size_t slot = 1; slot <= Get16(index, 28); ++slot) {
    const size_t header = Get32(index, kPageSize + slot * 32) * kPageSize;
    tag = GetText(index, kPageSize + slot * 32 + 4, 11);
    visit(Get32(index, header), Get16(index, header + 12), Get16(index, header + 18));
  }
  return keys;
}

int UseDamagedTable(const Path& folder, std::string_view table, std::string_view index,
                    bool sound_table) {
  const Path path = folder / "FUZZ.DBF";
  // The stream is a temporary, so the file is closed at the end of the statement, before anything
  // opens it.
  std::ofstream(path, std::ios::binary) << table;
  std::ofstream(folder / "FUZZ.MDX", std::ios::binary) << index;

  // The text up to the dot fits the names of both the table and the index.
  Attempts attempt("FUZZ.");
  int errors = 0;
  Session session;
  std::vector<TagDef> tags;
  attempt([&] {
    // A view finds the first tag of its name, whatever a damaged index calls the others.
    for (TagDef& tag : ReadTagDefinitions(path)) {
      const auto same = [&](const TagDef& other) { return SameText(other.name, tag.name); };
      if (std::ranges::none_of(tags, same)) tags.push_back(std::move(tag));
    }
  });
  tags.emplace_back();  // record order
  attempt([&] {
    for (RecordReader reader(path); reader.Next();) continue;
  });
  attempt([&] {
    const auto file = session.Open(path);
    for (const TagDef& tag : tags) {
      attempt([&] {
        // Failed reads are counted inside the call and do not throw, so the fields below are still
        // read after them.
        errors += ReadThroughTag(file, tag, "FUZZ.", 7, sound_table);
        for (const Row& row :
             View{.table = file, .tag = tag.name}.Read({}, Direction::Forward, 64)) {
          for (const FieldDef& field : file->Fields().Fields()) ReadValue(row.bytes, field);
        }
      });
    }
    // A damaged table may fail this check, which only counts as an error; the one after the pack
    // must pass.
    attempt([&] { CheckIntegrity(session, path); });
    attempt([&] { ChangeMany(session, {file}); });
    // Not in an attempt of its own: if the pack fails, the step around it ends here and the
    // promise below is not put to the test.
    PackTable(session, path);
    Require(attempt([&] { CheckIntegrity(session, path); }), "a packed table is sound");
  });
  return errors + attempt.Errors();
}

}  // namespace vantorel::test
