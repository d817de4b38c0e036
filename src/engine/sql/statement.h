#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/expression.h"

// The SQL that reports are written in. It only reads, and knows no more than this:
//
//   SELECT alias.FIELD, ...
//   FROM "table" alias [[INNER | LEFT [OUTER]] JOIN "table" alias ON condition [ELSE NULL]]..., ...
//   [WHERE condition]
//   [ORDER BY alias.FIELD [ASC | DESC], ...]
//
// A condition is made of AND, OR, NOT, parentheses and tests of a column or of UPPER(column):
// = <> < <= > >=, [NOT] IN (values) and IS [NOT] NULL. A value is a number, a sum or difference of
// numbers, or a text in either kind of quotes, in which that quote is doubled. It is read as its
// column's type: a date is "month/day/year" and a truth value "T" or "F".
//
// An alias that is named again is the same table, and is joined inner if any mention joins it so.
// ELSE NULL makes a join outer whatever stands in front of it.
namespace vantorel::engine::sql {

// The separator in a date value.
inline constexpr char kDateSeparator = '/';

struct ColumnName {
  std::string alias;  // both in capitals
  std::string field;

  bool operator==(const ColumnName&) const = default;
};

using Literal = std::variant<double, std::string>;  // a text is in the code page

struct Condition {
  enum class Op { Compare, IsNull, Not, And, Or };

  Op op = Op::Compare;
  std::vector<Condition> operands;

  ColumnName column;
  bool upper = false;
  Comparison comparison = Comparison::Equal;
  std::vector<Literal> values;      // the comparison must hold for one of them,
  std::optional<ColumnName> other;  // or for this column

  bool operator==(const Condition&) const = default;
};

struct FromTable {
  std::string alias;
  std::string table;  // a path
  std::optional<Condition> on;
  bool outer = false;
};

struct SortKey {
  ColumnName column;
  bool descending = false;
};

struct Statement {
  // The text is UTF-8. Any other text than the above is an Error that says where it goes astray.
  static Statement Parse(std::string_view text);

  std::vector<ColumnName> columns;
  std::vector<FromTable> tables;  // one for each alias
  std::optional<Condition> where;
  std::vector<SortKey> order;
};

}  // namespace vantorel::engine::sql
