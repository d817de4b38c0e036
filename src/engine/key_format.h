#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/schema.h"

namespace vantorel::engine {

// In memory a key is a string whose byte order is the tag's order, whatever its type and direction,
// so the tree only ever compares bytes. This turns such keys into the file's form and back.
struct KeyFormat {
  FieldType type = FieldType::Text;
  size_t length = 0;
  bool descending = false;
  // The page of the tag's header in its index file, which each node's checksum covers; 0 where
  // the tag is not in a file yet.
  uint32_t owner = 0;

  static constexpr size_t kNumberLength = 12;
  static constexpr size_t kDateLength = 8;

  // Keys for an ascending tag; Orient() makes them this tag's.
  static std::string NumberKey(double number);
  static std::string DateKey(std::optional<Date> date);
  std::string Orient(std::string key) const;

  std::string ToStored(std::string_view key) const;
  std::string FromStored(std::string_view stored) const;

  // A node's item is a link and a key, padded to a multiple of four bytes.
  size_t ItemSize() const { return (4 + length + 3) / 4 * 4; }
  size_t MostKeysInNode() const;

  bool operator==(const KeyFormat&) const = default;
};

inline constexpr size_t kPageSize = 512;
inline constexpr size_t kBlockSize = 1024;

}  // namespace vantorel::engine
