/*
 * Evaluates a parsed expression tree against the raw bytes of one record. The evaluators recurse
 * through the operands and call one another where types mix: a comparison has Order find a sign
 * for Holds, STR() asks for a number, IIF() for a condition. Evaluation changes nothing in the
 * tree, so one expression serves many records.
 */
#include "engine/expression.h"

#include "base/text.h"

namespace vantorel::engine {
namespace {

// Looks only at the left operand's type, so both must have the same one, which the parser
// requires. False sorts before true, and an empty date or number counts as 0.
int Order(const Expression& left, const Expression& right, std::string_view record) {
  if (left.type == FieldType::Text) {
    std::string a, b;
    left.AppendText(record, a);
    right.AppendText(record, b);
    return ComparePadded(a, b);
  }
  if (left.type == FieldType::Logical) return left.IsTrue(record) - right.IsTrue(record);
  const double a = left.Number(record), b = right.Number(record);
  return (a > b) - (a < b);
}

}  // namespace

bool Holds(Comparison comparison, int order) {
  switch (comparison) {
    case Comparison::Equal:
      return order == 0;
    case Comparison::NotEqual:
      return order != 0;
    case Comparison::Greater:
      return order > 0;
    case Comparison::Less:
      return order < 0;
    case Comparison::GreaterOrEqual:
      return order >= 0;
    case Comparison::LessOrEqual:
      return order <= 0;
  }
  return false;
}

// Works only on the bytes from `start` on, so a join can pass the same string to its operands in
// turn.
void Expression::AppendText(std::string_view record, std::string& out) const {
  const size_t start = out.size();
  switch (op) {
    case Op::Field:
      out += ReadText(record, field);
      break;
    case Op::Join:
      for (const Expression& operand : operands) operand.AppendText(record, out);
      break;
    case Op::Upper:
      operands[0].AppendText(record, out);
      for (size_t i = start; i < out.size(); ++i) out[i] = cp1253::Upper(out[i]);
      break;
    case Op::Slice:
      operands[0].AppendText(record, out);
      // Only the front is cut here; the resize at the end cuts the tail. SUBSTR('ABCDE',2,3) has
      // number 1 and width 3: 'ABCDE' becomes 'BCDE', then 'BCD'.
      out.erase(start, static_cast<size_t>(number));
      break;
    case Op::Str: {
      const std::string digits = FormatFixed(operands[0].Number(record), static_cast<int>(number));
      // A number that is too long becomes stars instead of losing digits: 1234 in width 3 gives
      // "***".
      if (digits.size() > width) {
        out.append(width, '*');
      } else {
        out.append(width - digits.size(), ' ').append(digits);
      }
      break;
    }
    case Op::Dtos:
      // An empty date adds nothing here and so becomes eight spaces below.
      if (ReadDate(record, operands[0].field)) out += BytesOf(record, operands[0].field);
      break;
    case Op::Iif:
      operands[operands[0].IsTrue(record) ? 1 : 2].AppendText(record, out);
      break;
    default:
      out += text;
  }
  // Pads or cuts the result to its declared width, which keeps the keys of a tag equally long.
  out.resize(start + width, ' ');
}

double Expression::Number(std::string_view record) const {
  // Besides fields, the parser makes numbers only as constants; the operators give a text or a
  // logical value.
  if (op != Op::Field) return number;
  if (type == FieldType::Date) return ReadDate(record, field).value_or(Date{}).julian_day;
  return ReadNumber(record, field).value_or(0);
}

bool Expression::IsTrue(std::string_view record) const {
  switch (op) {
    case Op::Field:
      return ReadLogical(record, field).value_or(false);
    case Op::Compare:
      return Holds(comparison, Order(operands[0], operands[1], record));
    case Op::Not:
      return !operands[0].IsTrue(record);
    case Op::And:
      return operands[0].IsTrue(record) && operands[1].IsTrue(record);
    case Op::Or:
      return operands[0].IsTrue(record) || operands[1].IsTrue(record);
    case Op::IsBlank:
      return IsBlank(record, operands[0].field);
    case Op::Deleted:
      return IsDeleted(record);
    default:
      return number != 0;
  }
}

// Searches depth first, from left to right. The pointer leads into this tree and is good only as
// long as the tree is.
const FieldDef* Expression::FirstField() const {
  if (op == Op::Field) return &field;
  for (const Expression& operand : operands) {
    if (const FieldDef* found = operand.FirstField()) return found;
  }
  return nullptr;
}

}  // namespace vantorel::engine
