/*
 * Turns the definition of a tag into keys computed from records. The constructor checks the
 * definition and splits the key into terms, noting the first field of each. Stored keys and search
 * prefixes go through the same evaluation, so they compare byte for byte: a search writes its
 * values into a blank record and evaluates that as if it were a real one.
 */
#include "engine/tag.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/error.h"

namespace vantorel::engine {
namespace {

// How far into a record the expression reads: past the deletion mark at least.
size_t Reach(const Expression& expression) {
  // A field at offset 11 with width 8 reaches 19; an expression with operands reaches as far as
  // the furthest of them.
  size_t reach =
      expression.op == Expression::Op::Field ? expression.field.offset + expression.field.width : 1;
  for (const Expression& operand : expression.operands) reach = std::max(reach, Reach(operand));
  return reach;
}

}  // namespace

Tag::Tag(TagDef definition, const Schema& schema) : definition_(std::move(definition)) {
  constexpr size_t kLongestName = 10, kLongestExpression = 219, kLongestKey = 100;
  const auto require = [&](bool condition, const std::string& what) {
    if (!condition) throw Error("Tag " + cp1253::ToUtf8(definition_.name) + " " + what + ".");
  };
  definition_.name = cp1253::Upper(definition_.name);
  require(!definition_.name.empty() && definition_.name.size() <= kLongestName,
          "has no legal name");
  require(std::max(definition_.key.size(), definition_.condition.size()) <= kLongestExpression,
          "has too long an expression");

  const Expression key = Expression::Parse(definition_.key, schema);
  format_ = {key.type, key.width, definition_.descending};
  // Number keys have one fixed length, whatever the width of the field.
  if (key.type == FieldType::Number) format_.length = KeyFormat::kNumberLength;
  require(key.type != FieldType::Logical && format_.length > 0 && format_.length <= kLongestKey,
          "has no legal key");
  // A joined key is kept as separate terms, so that a prefix can stop after any of them.
  terms_ = key.op == Expression::Op::Join ? key.operands : std::vector{key};
  for (const Expression& term : terms_) {
    // PrefixFor writes a sought value into this field, so a term without one could not be
    // searched.
    require(term.FirstField() != nullptr, "has a key term without a field");
    key_fields_.push_back(*term.FirstField());
    key_reach_ = std::max(key_reach_, Reach(term));
  }

  if (definition_.condition.empty()) return;
  condition_ = Expression::Parse(definition_.condition, schema);
  require(condition_->type == FieldType::Logical, "has a condition that is neither true nor false");
}

std::string Tag::KeyOf(std::string_view record) const { return Evaluate(record, terms_.size()); }

std::string Tag::PrefixFor(const KeyValues& values) const {
  if (values.empty()) return {};
  if (values.size() > terms_.size()) {
    throw Error("Tag " + cp1253::ToUtf8(definition_.name) + " has too few key fields.");
  }
  // Long enough for every term, so evaluation does not read past its end.
  std::string record(key_reach_, ' ');
  for (size_t i = 0; i < values.size(); ++i) WriteValue(record, key_fields_[i], values[i]);
  // With two terms and one value, only the first term enters the prefix.
  return Evaluate(record, values.size());
}

std::string Tag::Evaluate(std::string_view record, size_t term_count) const {
  // Number and date keys consist of one value, so the term count plays no part.
  if (format_.type == FieldType::Number) {
    return format_.Orient(KeyFormat::NumberKey(terms_[0].Number(record)));
  }
  if (format_.type == FieldType::Date) {
    return format_.Orient(KeyFormat::DateKey(ReadDate(record, key_fields_[0])));
  }
  std::string key;
  key.reserve(format_.length);
  for (size_t i = 0; i < term_count; ++i) terms_[i].AppendText(record, key);
  return format_.Orient(std::move(key));
}

}  // namespace vantorel::engine
