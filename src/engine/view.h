#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/expression.h"
#include "engine/tag.h"
#include "engine/tag_tree.h"

namespace vantorel::engine {

class TableFile;

// A record as it was read, with its place in the order it was read in.
struct Row {
  Place place;
  std::string bytes;
  uint32_t generation = 0;  // of the file that it came from
};

// One end of a range. Without values the range is open at that end.
struct Bound {
  KeyValues values;
  bool included = true;
};

using RecordFilter = std::function<bool(std::string_view record)>;

// For a text, Equal means that the field begins with the value, in either case. An empty number
// counts as 0 and an empty truth value as false; an empty date satisfies no comparison.
RecordFilter FieldFilter(const FieldDef& field, Comparison comparison, const Value& value);

// A way of looking at a table: an order, a range of it, and filters. It keeps no position and no
// rows; each call sees the table as it is then.
struct View {
  std::shared_ptr<TableFile> table;
  std::string tag;  // empty: record order
  Bound start;      // in the tag's order, so on a descending tag the start is the larger key
  Bound end;
  std::vector<RecordFilter> filters;
  bool show_deleted = false;

  // Up to `most` rows at `from` and beyond it; without a place, from the view's first or last row.
  std::vector<Row> Read(const std::optional<Place>& from, Direction direction, size_t most) const;
  // The first row whose leading key fields have exactly these values.
  std::optional<Row> Find(const KeyValues& values) const;
  // The first row that is not before these values.
  std::optional<Row> FindNearest(const KeyValues& values) const;

  // The place that a record has in the view's order, whether or not the view holds it.
  Place PlaceOf(RecordNumber number, std::string_view record) const;
  std::vector<FieldDef> KeyFields() const;
  size_t CountRows() const;
};

}  // namespace vantorel::engine
