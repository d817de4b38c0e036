#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/schema.h"

namespace vantorel::engine {

enum class Comparison { Equal = 3, NotEqual, Greater, Less, GreaterOrEqual, LessOrEqual };

// Whether the comparison holds for two values whose difference has the sign of `order`.
bool Holds(Comparison comparison, int order);

// The part of the dBASE expression language that tag keys and row conditions are written in:
//
//   fields, numbers, 'texts', .T. and .F.; + between texts; = <> # < > <= >=; .NOT. .AND. .OR.;
//   UPPER(t)  LEFT(t,n)  SUBSTR(t,from,n)  STR(n[,width[,decimals]])  DTOS(d)  IIF(c,t,t)
//   ISBLANK(field)  DELETED()
//
// Every text has a fixed width, and an empty number counts as 0.
struct Expression {
  enum class Op {
    Field,
    Constant,
    Join,
    Compare,
    Not,
    And,
    Or,
    Upper,
    Slice,
    Str,
    Dtos,
    Iif,
    IsBlank,
    Deleted,
  };

  // Throws when the text is no such expression over these fields.
  static Expression Parse(std::string_view text, const Schema& schema);

  // One of these three fits the expression's type. A date is its Julian day, or 0 when empty.
  void AppendText(std::string_view record, std::string& out) const;
  double Number(std::string_view record) const;
  bool IsTrue(std::string_view record) const;

  // The first field that the expression reads, if any.
  const FieldDef* FirstField() const;

  Op op = Op::Constant;
  FieldType type = FieldType::Logical;
  size_t width = 0;  // of a text
  std::vector<Expression> operands;
  FieldDef field;
  std::string text;   // of a constant text
  double number = 0;  // a constant; the start of a slice; the decimals of STR
  Comparison comparison = Comparison::Equal;
};

}  // namespace vantorel::engine
