/*
 * Answers a View's queries, each through a Reading that holds the table's latch until the call has
 * its result. Reading turns key values into the lowest and highest places they can take, and Walk
 * goes from one to the other through the tag's tree or by counting record numbers. Each record is
 * read from the table and tested against the deletion mark and the filters, which FieldFilter
 * builds, before a caller's visitor gets it.
 */
#include "engine/view.h"

#include "base/error.h"
#include "base/text.h"
#include "engine/table_file.h"

namespace vantorel::engine {
namespace {

// A view for the length of one latch.
class Reading {
 public:
  explicit Reading(const View& view)
      : view_(view),
        table_(*view.table),
        latch_(table_, view.tag.empty() ? TableFile::Need::Records : TableFile::Need::Index),
        tag_(view.tag.empty() ? nullptr : &table_.Index().TagNamed(view.tag)) {}

  const Tag& RequireTag() const {
    if (tag_ == nullptr) throw Error(table_.Location().string() + " is not open on a tag.");
    return *tag_;
  }

  // Just before, or just after, all keys that begin with the values.
  Place Before(const KeyValues& values) const { return Edge(PrefixFor(values), false); }
  Place After(const KeyValues& values) const { return Edge(PrefixFor(values), true); }
  std::pair<Place, Place> Edges(const KeyValues& values) const {
    std::string prefix = PrefixFor(values);
    Place before = Edge(prefix, false);
    return {std::move(before), Edge(std::move(prefix), true)};
  }

  // Visits the view's rows between two places; `visit` returns false to stop.
  void Walk(const std::optional<Place>& low, const std::optional<Place>& high, Direction direction,
            const std::function<bool(Row&&)>& visit) const {
    // An excluded start begins after all keys with its values, not just after one entry. With no
    // values and `included` left true, the ends are the lowest and highest places, so nothing is
    // cut off.
    Place first = view_.start.included ? Before(view_.start.values) : After(view_.start.values);
    Place last = view_.end.included ? After(view_.end.values) : Before(view_.end.values);
    // The caller's places can only narrow the view's range, never widen it.
    if (low && *low > first) first = *low;
    if (high && *high < last) last = *high;
    const bool forward = direction == Direction::Forward;

    const TagTree::Visitor visit_place = [&](const Place& place) {
      if (forward ? place > last : place < first) return false;
      std::string record = RecordAt(place);
      // True goes on to the next place, so a record that is not admitted is passed over without
      // asking the visitor.
      return !Admits(record) || visit({place, std::move(record), table_.Generation()});
    };
    if (tag_ != nullptr) {
      return table_.Index().TreeOf(*tag_).Scan(forward ? first : last, direction, visit_place);
    }
    const RecordNumber count = table_.RecordCount();
    // The open ends 0 and UINT32_MAX are brought to 1 and the record count. Going backward from 1
    // gives 0, which ends the loop, and an empty table fails its test at once.
    RecordNumber number = forward ? std::max(first.record, 1U) : std::min(last.record, count);
    while (number >= 1 && number <= count && visit_place({{}, number})) number += forward ? 1 : -1;
  }

  std::optional<Row> FirstBetween(const Place& low, const std::optional<Place>& high) const {
    std::optional<Row> found;
    Walk(low, high, Direction::Forward, [&](Row&& row) {
      found = std::move(row);
      return false;
    });
    return found;
  }

 private:
  std::string PrefixFor(const KeyValues& values) const {
    return values.empty() ? std::string() : RequireTag().PrefixFor(values);
  }
  Place Edge(std::string prefix, bool after) const {
    // Padding to the full key length takes in every possible remainder: for the prefix AB and
    // 4-byte keys the edges are AB 00 00 with record 0 and AB FF FF with the highest record
    // number. This works because std::string compares its bytes as unsigned.
    if (tag_ != nullptr) prefix.resize(tag_->Format().length, after ? '\xFF' : '\x00');
    return {std::move(prefix), after ? Place::kAfterAll : Place::kBeforeAll};
  }

  // Through a tag, only a record that carries the entry's key, and that the tag holds.
  std::string RecordAt(const Place& place) const {
    if (tag_ == nullptr) return table_.ReadRecord(place.record);
    // The number comes from the index, so it is checked before the table is read with it. A
    // mismatch is reported as damage, not skipped as a missing row.
    if (place.record >= 1 && place.record <= table_.RecordCount()) {
      std::string record = table_.ReadRecord(place.record);
      if (tag_->KeyOf(record) == place.key && tag_->Holds(record)) return record;
    }
    table_.Index().Nodes().Damaged("it does not agree with its table");
  }

  bool Admits(std::string_view record) const {
    return (view_.show_deleted || !IsDeleted(record)) &&
           std::ranges::all_of(view_.filters, [&](const auto& filter) { return filter(record); });
  }

  const View& view_;
  TableFile& table_;
  // Stands between table_ and tag_ because members are initialised in the order of declaration:
  // the tag must be looked up with the latch already held.
  TableFile::Latch latch_;
  const Tag* tag_;
};

template <typename T>
int Order(const T& a, const T& b) {
  return (a > b) - (a < b);
}

template <typename T>
T Expect(const Value& value, const FieldDef& field) {
  // An empty value stands for the type's default, such as 0 or false. Any other type throws while
  // the filter is being made, before a record is read.
  if (std::holds_alternative<std::monostate>(value)) return T();
  if (const T* held = std::get_if<T>(&value)) return *held;
  throw Error("Field " + cp1253::ToUtf8(field.name) + " cannot be compared with such a value.");
}

}  // namespace

RecordFilter FieldFilter(const FieldDef& field, Comparison comparison, const Value& value) {
  if (field.type == FieldType::Number) {
    return [=, number = Expect<double>(value, field)](std::string_view record) {
      return Holds(comparison, Order(ReadNumber(record, field).value_or(0), number));
    };
  }
  if (field.type == FieldType::Date) {
    return [=, date = Expect<Date>(value, field)](std::string_view record) {
      const std::optional<Date> stored = ReadDate(record, field);
      return stored && Holds(comparison, Order(*stored, date));
    };
  }
  if (field.type == FieldType::Logical) {
    return [=, truth = Expect<bool>(value, field)](std::string_view record) {
      return Holds(comparison, Order(ReadLogical(record, field).value_or(false), truth));
    };
  }
  return [=, text = Expect<std::string>(value, field)](std::string_view record) {
    // Equal looks only at as many bytes as the value has, while the other comparisons weigh the
    // whole text. A field ABC therefore passes Equal for AB, though the two do not order as equal.
    if (comparison == Comparison::Equal) {
      return SameText(BytesOf(record, field).substr(0, text.size()), text);
    }
    return Holds(comparison, ComparePadded(ReadText(record, field), text));
  };
}

std::vector<Row> View::Read(const std::optional<Place>& from, Direction direction,
                            size_t most) const {
  std::vector<Row> rows;
  // The visitor below adds a row before it counts, so without this a request for 0 rows would
  // return one.
  if (most == 0) return rows;
  const bool forward = direction == Direction::Forward;
  Reading(*this).Walk(forward ? from : std::nullopt, forward ? std::nullopt : from, direction,
                      [&](Row&& row) {
                        rows.push_back(std::move(row));
                        return rows.size() < most;
                      });
  return rows;
}

std::optional<Row> View::Find(const KeyValues& values) const {
  const Reading reading(*this);
  const auto [low, high] = reading.Edges(values);
  for (size_t i = 0; i < values.size(); ++i) {
    const auto* text = std::get_if<std::string>(&values[i]);
    // A text wider than its key field can equal no stored value, so the search ends here. For a
    // width of 5, ABCDEF finds nothing, while ABC with four trailing blanks counts as 3 and goes
    // on.
    if (text && TrimRight(*text).size() > reading.RequireTag().KeyFields()[i].width) return {};
  }
  return reading.FirstBetween(low, high);
}

std::optional<Row> View::FindNearest(const KeyValues& values) const {
  const Reading reading(*this);
  return reading.FirstBetween(reading.Before(values), std::nullopt);
}

Place View::PlaceOf(RecordNumber number, std::string_view record) const {
  if (tag.empty()) return {{}, number};
  return {Reading(*this).RequireTag().KeyOf(record), number};
}

std::vector<FieldDef> View::KeyFields() const {
  if (tag.empty()) return {};
  // The fields are copied into the result while the temporary Reading still holds its latch.
  return Reading(*this).RequireTag().KeyFields();
}

size_t View::CountRows() const {
  size_t count = 0;
  // Nothing is taken from a stored total: each record in the range is read and tested, so the cost
  // grows with the range.
  Reading(*this).Walk({}, {}, Direction::Forward, [&](Row&&) {
    ++count;
    return true;
  });
  return count;
}

}  // namespace vantorel::engine
