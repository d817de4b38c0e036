/*
 * Compiles a condition tree into a function that tests one tuple of rows. Compile() walks the
 * tree, and CompileTest() picks for each leaf the type class that knows how to read, parse and
 * order its values. Compare() parses the literals once, in advance, so a bad one is an Error
 * before any row is tested. The predicates refer to the vector of snapshots, which must outlive
 * them and may be loaded later. Conjuncts() and AliasesIn() take conditions apart for the join.
 */
#include "engine/sql/predicate.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/error.h"
#include "base/text.h"

namespace vantorel::engine::sql {
namespace {

using Op = Condition::Op;

[[noreturn]] void Mismatch(const FieldDef& field) {
  throw Error("Field " + cp1253::ToUtf8(field.name) + " cannot be compared with such a value.");
}

std::optional<Date> ParseDate(std::string_view text) {
  int month = 0, day = 0, year = 0;
  const char* at = text.data();
  const char* const end = at + text.size();
  // Month, day, year, with a separator before the second and third. A part without digits stays 0
  // and is left to FromCivil() to judge.
  for (int* part : {&month, &day, &year}) {
    if (part != &month && (at == end || *at++ != kDateSeparator)) return {};
    at = std::from_chars(at, end, *part).ptr;
  }
  return at == end ? Date::FromCivil(year, month, day) : std::nullopt;
}

// How each type is read from a record and from a literal, and put in order.
struct Texts {
  using Constant = std::string;
  // Nothing for an empty text, so that no comparison holds for it.
  std::optional<std::string_view> Read(std::string_view record, const FieldDef& field) const {
    const std::string_view text = ReadText(record, field);
    return text.empty() ? std::nullopt : std::optional(text);
  }
  static std::optional<std::string> Parse(std::string text) { return text; }
  int Order(std::string_view a, std::string_view b) const {
    // With upper, only a is turned into capitals; b is taken as it is, so a literal in small
    // letters finds no match.
    if (!upper) return ComparePadded(a, b);
    // Most texts differ at once, and need not be turned into capitals as a whole.
    while (!a.empty() && !b.empty() && cp1253::Upper(a.front()) == b.front()) {
      a.remove_prefix(1);
      b.remove_prefix(1);
    }
    // One letter of a decides when both texts go on, as it is known to differ: "Smith" against
    // "SMYTH" comes down to "I" against "YTH". If b has ended, the whole rest of a is compared
    // with its padding.
    return ComparePadded(cp1253::Upper(b.empty() ? a : a.substr(0, 1)), b);
  }

  bool upper;
};

template <typename T, std::optional<T> (*read)(std::string_view, const FieldDef&),
          std::optional<T> (*parse)(std::string_view)>
struct Scalars {
  using Constant = T;
  static constexpr auto Read = read;
  static constexpr auto Parse = parse;
  static int Order(const T& a, const T& b) { return (a > b) - (a < b); }
};

std::optional<double> ParseNumber(std::string_view text) {
  // Reads the literal as a field that starts at 0 and fills the whole text, so literals and
  // records follow the same rules.
  return ReadNumber(text, {.width = text.size()});
}
std::optional<bool> ParseTruth(std::string_view text) {
  // ReadLogical() looks at the first byte without checking that there is one.
  return text.empty() ? std::nullopt : ReadLogical(text, {});
}
std::optional<bool> ReadTruth(std::string_view record, const FieldDef& field) {
  // A blank truth value compares as false, while IsNull still finds it blank. Blank fields of the
  // other types satisfy no comparison.
  return ReadLogical(record, field).value_or(false);
}

std::string TextOf(const Literal& literal) {
  if (const auto* text = std::get_if<std::string>(&literal)) return *text;
  char digits[32];
  const double number = std::get<double>(literal);
  // Keeps whole numbers free of an exponent: the shortest form of 100000 is "1e+05", which would
  // not match the digits in a text field.
  if (std::abs(number) < 1e15 && number == std::floor(number)) return FormatFixed(number, 0);
  return {digits, std::to_chars(digits, std::end(digits), number).ptr};
}

template <typename Type>
Predicate Compare(Type type, const Condition& test, const Column& column,
                  std::vector<Snapshot>& tables) {
  // Holds the snapshots by reference but the type by value, since the predicate is called long
  // after Compare() has returned.
  const auto read = [type, &tables](const Column& from, Tuple row) {
    return type.Read(from.RecordIn(tables, row), from.field);
  };
  const Comparison comparison = test.comparison;
  if (test.other) {
    const Column other = Column::Bind(*test.other, tables);
    if (other.field.type != column.field.type) Mismatch(column.field);
    return [=](Tuple row) {
      // A blank on either side makes the test false, whatever the comparison, even for two blanks.
      const auto a = read(column, row), b = read(other, row);
      return a && b && Holds(comparison, type.Order(*a, *b));
    };
  }
  std::vector<typename Type::Constant> constants;
  for (const Literal& literal : test.values) {
    const auto constant = Type::Parse(TextOf(literal));
    if (!constant) Mismatch(column.field);
    constants.push_back(*constant);
  }
  return [=](Tuple row) {
    const auto value = read(column, row);
    // One matching value is enough, so a list of values works as alternatives.
    return value && std::ranges::any_of(constants, [&](const auto& constant) {
             return Holds(comparison, type.Order(*value, constant));
           });
  };
}

Predicate CompileTest(const Condition& test, std::vector<Snapshot>& tables) {
  const Column column = Column::Bind(test.column, tables);
  if (test.op == Op::IsNull) {
    return [=, &tables](Tuple row) { return IsBlank(column.RecordIn(tables, row), column.field); };
  }
  switch (column.field.type) {
    case FieldType::Number:
      return Compare(Scalars<double, ReadNumber, ParseNumber>(), test, column, tables);
    case FieldType::Date:
      return Compare(Scalars<Date, ReadDate, ParseDate>(), test, column, tables);
    case FieldType::Logical:
      return Compare(Scalars<bool, ReadTruth, ParseTruth>(), test, column, tables);
    // Text, and also Unknown, which reads as empty and so passes no comparison.
    default:
      return Compare(Texts{test.upper}, test, column, tables);
  }
}

}  // namespace

Predicate Compile(const Condition& condition, std::vector<Snapshot>& tables) {
  // A condition without operands is a single test; the others combine the results of their
  // operands.
  if (condition.operands.empty()) return CompileTest(condition, tables);
  std::vector<Predicate> operands;
  operands.reserve(condition.operands.size());
  for (const Condition& operand : condition.operands) operands.push_back(Compile(operand, tables));
  return [op = condition.op, operands = std::move(operands)](Tuple row) {
    const auto holds = [row](const Predicate& operand) { return operand(row); };
    if (op == Op::And) return std::ranges::all_of(operands, holds);
    // Or holds when some operand does, and what is left, a negation, when none does. There is no
    // third truth value: a comparison with a blank is false, so its negation is true.
    return std::ranges::any_of(operands, holds) == (op == Op::Or);
  };
}

// Flattens nested Ands and drops repeated parts: A and (B and A) gives A, B. An Or stays whole, as
// its operands need not hold one by one.
std::vector<Condition> Conjuncts(const Condition& condition) {
  if (condition.op != Op::And) return {condition};
  std::vector<Condition> parts;
  for (const Condition& operand : condition.operands) {
    for (Condition& part : Conjuncts(operand)) {
      if (std::ranges::find(parts, part) == parts.end()) parts.push_back(std::move(part));
    }
  }
  return parts;
}

// An alias is listed once for each mention, so callers must cope with repeats.
std::vector<std::string> AliasesIn(const Condition& condition) {
  std::vector<std::string> aliases;
  if (condition.operands.empty()) aliases.push_back(condition.column.alias);
  if (condition.other) aliases.push_back(condition.other->alias);
  for (const Condition& operand : condition.operands) {
    std::ranges::move(AliasesIn(operand), std::back_inserter(aliases));
  }
  return aliases;
}

}  // namespace vantorel::engine::sql
