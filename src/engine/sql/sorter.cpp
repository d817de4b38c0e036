/*
 * Sorts joined rows by turning the sort columns of each row into one string of bytes, whose plain
 * byte order is the order wanted. The constructor fixes the size of every part, so all keys are
 * equally long and lie in one block. Only small entries are moved while sorting, and the rows are
 * put in place at the end.
 */
#include "engine/sql/sorter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "base/code_page.h"

namespace vantorel::engine::sql {
namespace {

constexpr size_t kWordSize = sizeof(uint64_t);

// Anything but a text as a number that orders like it; 0 when it is empty.
uint64_t RankOf(std::string_view record, const FieldDef& field) {
  if (field.type == FieldType::Date) return ReadDate(record, field).value_or(Date()).julian_day;
  if (field.type == FieldType::Logical) return ReadLogical(record, field).value_or(false);
  const std::optional<double> number =
      field.type == FieldType::Number ? ReadNumber(record, field) : std::nullopt;
  if (!number) return 0;
  const auto bits = std::bit_cast<uint64_t>(*number);
  // The bits of positive doubles already order by size, those of negative ones the wrong way
  // round. Inverting the negatives corrects that and clears their top bit, which positives get
  // set: -2 becomes 0x3FFF..., -1 becomes 0x400F... and 1 becomes 0xBFF0....
  return *number < 0 ? ~bits : bits | uint64_t{1} << 63;
}

const std::array<unsigned char, 256> kCapitals = [] {
  std::array<unsigned char, 256> capitals{};
  for (int code = 1; code < 256; ++code) capitals[code] = cp1253::Upper(static_cast<char>(code));
  capitals[0] = ' ';  // other programs pad with it
  return capitals;
}();

}  // namespace

Sorter::Sorter(const std::vector<SortKey>& order, std::vector<Snapshot>& tables) : tables_(tables) {
  for (const SortKey& key : order) {
    const Column column = Column::Bind(key.column, tables);
    const bool text = column.field.type == FieldType::Text;
    keys_.push_back({column, key.descending, text ? column.field.width : kWordSize});
    key_size_ += keys_.back().size;
  }
  // The head is read from a full word, so a key of one 3-byte text gets five zero bytes behind it.
  key_size_ = std::max(key_size_, kWordSize);
}

void Sorter::WriteKey(Tuple row, unsigned char* key) const {
  for (const auto& [column, descending, size] : keys_) {
    const std::string_view record = column.RecordIn(tables_, row);
    // Inverted bytes order backwards, so a descending column needs no comparison of its own.
    const unsigned char flip = descending ? 0xFF : 0;
    if (column.field.type == FieldType::Text) {
      for (const unsigned char code : BytesOf(record, column.field))
        *key++ = kCapitals[code] ^ flip;
    } else {
      const uint64_t rank = RankOf(record, column.field);
      for (int shift = 56; shift >= 0; shift -= 8) *key++ = (rank >> shift & 0xFF) ^ flip;
    }
  }
}

void Sorter::Sort(std::vector<RowIndex>& tuples) const {
  if (keys_.empty()) return;
  const size_t width = tables_.size();
  const size_t count = tuples.size() / width;
  const auto tuple = [&](size_t row) { return Tuple(tuples).subspan(row * width, width); };

  // The head of its key travels with each row, and settles most comparisons.
  struct Entry {
    uint64_t head = 0;
    size_t row = 0;
  };
  std::vector<unsigned char> keys(count * key_size_);
  std::vector<Entry> entries(count);
  for (size_t row = 0; row < count; ++row) {
    unsigned char* const key = &keys[row * key_size_];
    WriteKey(tuple(row), key);
    entries[row].row = row;
    // The first byte ends up highest, so heads compare as numbers just as their bytes would.
    for (size_t i = 0; i < kWordSize; ++i) entries[row].head = entries[row].head << 8 | key[i];
  }
  std::ranges::sort(entries, [&](const Entry& a, const Entry& b) {
    if (a.head != b.head) return a.head < b.head;
    const int order = std::memcmp(&keys[a.row * key_size_], &keys[b.row * key_size_], key_size_);
    // std::ranges::sort is not stable, so the row number settles ties.
    return order != 0 ? order < 0 : a.row < b.row;
  });

  // The old list is still being read through tuple, so the rows need a new one.
  std::vector<RowIndex> sorted;
  sorted.reserve(tuples.size());
  for (const Entry& entry : entries) std::ranges::copy(tuple(entry.row), back_inserter(sorted));
  tuples = std::move(sorted);
}

}  // namespace vantorel::engine::sql
