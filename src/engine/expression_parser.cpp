/*
 * Turns the text of an expression into a tree of Expression nodes in one pass. Each level of
 * precedence has a method that calls the next tighter one, from ParseOr down to ParseTerm, and
 * parentheses and arguments lead back to ParseOr. They share `rest_`, the unread text, which
 * shrinks from the front as tokens are taken. Types and widths are settled on the way, and what
 * does not fit fails in Require, because evaluation does not check types again.
 */
#include <cctype>
#include <charconv>
#include <utility>

#include "base/error.h"
#include "base/text.h"
#include "engine/expression.h"

namespace vantorel::engine {
namespace {

using Op = Expression::Op;
using Operands = std::vector<Expression>;

// Recursive descent. The format limits an expression to 220 characters, and so the depth.
class Parser {
 public:
  // Keeps views and a reference, so the text and the schema must outlive the parser. `whole_`
  // stays uncut for the error message.
  Parser(std::string_view text, const Schema& schema)
      : whole_(text), rest_(text), schema_(schema) {}

  Expression ParseAll() {
    Expression expression = ParseOr();
    // Without this, text after a complete expression would be dropped silently: "A B" would count
    // as A.
    Require(Trim(rest_).empty());
    return expression;
  }

 private:
  void Require(bool condition) const {
    if (!condition)
      throw Error("The expression \"" + cp1253::ToUtf8(whole_) + "\" cannot be read.");
  }

  // Skips blanks even when the token does not follow. ParseTerm relies on that when it looks at
  // the first character of `rest_` after failed calls.
  bool Take(std::string_view token) {
    rest_ = Trim(rest_);
    if (!SameText(rest_.substr(0, token.size()), token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  Expression Logic(Op op, Operands operands) const {
    for (const Expression& operand : operands) Require(operand.type == FieldType::Logical);
    // The type is left at its default, Logical.
    return {.op = op, .operands = std::move(operands)};
  }

  // The loop groups from the left: A .OR. B .OR. C becomes (A .OR. B) .OR. C.
  Expression ParseOr() {
    Expression left = ParseAnd();
    while (Take(".OR.")) left = Logic(Op::Or, {std::move(left), ParseAnd()});
    return left;
  }

  Expression ParseAnd() {
    Expression left = ParseNot();
    while (Take(".AND.")) left = Logic(Op::And, {std::move(left), ParseNot()});
    return left;
  }

  // Binds looser than a comparison, so .NOT. A = B negates the whole comparison.
  Expression ParseNot() { return Take(".NOT.") ? Logic(Op::Not, {ParseNot()}) : ParseComparison(); }

  Expression ParseComparison() {
    // The two-character signs must come first, or "<=" would be taken as "<" and leave a stray
    // "=".
    static constexpr std::pair<std::string_view, Comparison> kSigns[] = {
        {"<>", Comparison::NotEqual},       {"<=", Comparison::LessOrEqual},
        {">=", Comparison::GreaterOrEqual}, {"#", Comparison::NotEqual},
        {"=", Comparison::Equal},           {"<", Comparison::Less},
        {">", Comparison::Greater}};
    Expression left = ParseJoin();
    for (const auto& [sign, comparison] : kSigns) {
      if (!Take(sign)) continue;
      Expression right = ParseJoin();
      // Order() reads both sides by the type of the left one.
      Require(left.type == right.type);
      // Returns after one sign, so A = B = C leaves "= C" unread and is refused.
      return {.op = Op::Compare,
              .operands = {std::move(left), std::move(right)},
              .comparison = comparison};
    }
    return left;
  }

  Expression ParseJoin() {
    Operands terms{ParseTerm()};
    while (Take("+")) terms.push_back(ParseTerm());
    // A single term passes with any type; only a real join demands texts, so "+" does not add
    // numbers.
    if (terms.size() == 1) return std::move(terms.front());
    size_t width = 0;
    for (const Expression& term : terms) {
      Require(term.type == FieldType::Text);
      width += term.width;
    }
    return Text(Op::Join, width, std::move(terms));
  }

  Expression ParseTerm() {
    if (Take("(")) {
      Expression inner = ParseOr();
      Require(Take(")"));
      return inner;
    }
    // Logical by default; IsTrue() takes a constant as true when its number is not 0.
    if (Take(".T.")) return {.number = 1};
    if (Take(".F.")) return {.number = 0};
    if (rest_.starts_with('\'') || rest_.starts_with('"')) return ParseQuoted();
    const std::string name = cp1253::Upper(TakeName());
    if (name.empty()) return ParseNumber();
    // An opening parenthesis makes the name a function, even if a field has the same name.
    if (Take("(")) return Call(name, ParseArguments());
    const FieldDef* field = schema_.Find(name);
    Require(field != nullptr && field->type != FieldType::Unknown);
    return {.op = Op::Field, .type = field->type, .width = field->width, .field = *field};
  }

  std::string_view TakeName() {
    // Gives 0 past the end, which stops the loop below. The cast matters because std::isalpha must
    // not get a negative value, as bytes above 127 may be.
    const auto at = [&](size_t i) { return i < rest_.size() ? static_cast<uint8_t>(rest_[i]) : 0; };
    size_t length = 0;
    // As in a table, a name may begin with '_'.
    while (std::isalpha(at(length)) || at(length) == '_' ||
           (length > 0 && std::isdigit(at(length)))) {
      ++length;
    }
    // May return an empty name, which tells ParseTerm to try a number.
    return std::exchange(rest_, rest_.substr(length)).substr(0, length);
  }

  // The text ends at the next quote of the kind that opened it, so the other kind may stand
  // inside. There is no escape, and '' is a text of width 0.
  Expression ParseQuoted() {
    const size_t close = rest_.find(rest_.front(), 1);
    Require(close != std::string_view::npos);
    const std::string text(rest_.substr(1, close - 1));
    rest_.remove_prefix(close + 1);
    return {.type = FieldType::Text, .width = text.size(), .text = text};
  }

  Expression ParseNumber() {
    double number = 0;
    // The fixed format takes no exponent, but it does take a leading minus sign.
    auto [end, failure] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number,
                                          std::chars_format::fixed);
    Require(failure == std::errc());
    if (end[-1] == '.') --end;  // the point of "1.AND." is not the number's
    rest_.remove_prefix(end - rest_.data());
    return {.type = FieldType::Number, .number = number};
  }

  Operands ParseArguments() {
    Operands arguments;
    if (Take(")")) return arguments;
    do {
      arguments.push_back(ParseOr());
    } while (Take(","));
    Require(Take(")"));
    return arguments;
  }

  static Expression Text(Op op, size_t width, Operands operands, size_t number = 0) {
    return {.op = op,
            .type = FieldType::Text,
            .width = width,
            .operands = std::move(operands),
            .number = static_cast<double>(number)};
  }

  // Finds the function by a signature of its name and one letter per argument type:
  // SUBSTR(NAME,2,3) on a text field gives "SUBSTR:CNN". One comparison thus checks name, count
  // and types together.
  Expression Call(const std::string& name, const Operands& arguments) const {
    std::string call = name + ":";
    for (const Expression& argument : arguments) call += static_cast<char>(argument.type);
    // Reads a width or position, which must be a constant because widths are fixed while parsing.
    // A missing argument gives `otherwise`, so STR(n) is 10 wide with no decimals; a fraction is
    // cut off.
    const auto count = [&](size_t i, size_t otherwise = 0) {
      if (i >= arguments.size()) return otherwise;
      const Expression& given = arguments[i];
      Require(given.op == Op::Constant && given.number >= 0 && given.number <= 254);
      return static_cast<size_t>(given.number);
    };
    if (call == "DELETED:") return {.op = Op::Deleted};
    if (call == "UPPER:C") return Text(Op::Upper, arguments[0].width, arguments);
    if (call == "DTOS:D") return Text(Op::Dtos, 8, arguments);
    // Does not widen the text: LEFT(t,20) of a text 10 wide stays 10 wide.
    if (call == "LEFT:CN")
      return Text(Op::Slice, std::min(count(1), arguments[0].width), arguments);
    // SUBSTR counts from 1 and a slice from 0, hence the subtraction. A start of 0 falls through
    // to the last Require and fails there.
    if (call == "SUBSTR:CNN" && count(1) > 0) {
      return Text(Op::Slice, count(2), arguments, count(1) - 1);
    }
    if (call == "STR:N" || call == "STR:NN" || call == "STR:NNN") {
      return Text(Op::Str, count(1, 10), arguments, count(2));
    }
    if (call == "IIF:LCC") {
      // The shorter branch is padded to the wider one, so the width does not depend on the record.
      return Text(Op::Iif, std::max(arguments[1].width, arguments[2].width), arguments);
    }
    // ISBLANK takes a field of any known type, so it is matched by name. Calls that matched
    // nothing above are refused here.
    Require(name == "ISBLANK" && arguments.size() == 1 && arguments[0].op == Op::Field);
    return {.op = Op::IsBlank, .operands = arguments};
  }

  std::string_view whole_;
  std::string_view rest_;
  const Schema& schema_;
};

}  // namespace

Expression Expression::Parse(std::string_view text, const Schema& schema) {
  return Parser(text, schema).ParseAll();
}

}  // namespace vantorel::engine
