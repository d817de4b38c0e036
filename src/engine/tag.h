#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/expression.h"
#include "engine/key_format.h"

namespace vantorel::engine {

// A tag as its index file declares it.
struct TagDef {
  std::string name;
  std::string key;
  std::string condition;  // empty: the tag holds every record, deleted ones too
  bool descending = false;
  // Holds only the first record of each key, as other programs keep such a tag.
  bool unique = false;

  bool operator==(const TagDef&) const = default;
};

// Values for a tag's leading key fields. Each term of the key expression is one key field.
using KeyValues = std::vector<Value>;

// A tag's expressions, made ready for the records of one table.
class Tag {
 public:
  Tag(TagDef definition, const Schema& schema);

  const TagDef& Definition() const { return definition_; }
  const KeyFormat& Format() const { return format_; }
  const std::vector<FieldDef>& KeyFields() const { return key_fields_; }

  bool Holds(std::string_view record) const { return !condition_ || condition_->IsTrue(record); }
  std::string KeyOf(std::string_view record) const;
  // What the keys of all records with these values begin with.
  std::string PrefixFor(const KeyValues& values) const;

 private:
  std::string Evaluate(std::string_view record, size_t term_count) const;

  TagDef definition_;
  std::vector<Expression> terms_;
  std::vector<FieldDef> key_fields_;
  std::optional<Expression> condition_;
  KeyFormat format_;
  size_t key_reach_ = 1;  // the bytes of a record that the key reads; a prefix writes no more
};

}  // namespace vantorel::engine
