/*
 * Parses a query by recursive descent, with one method for each part of the grammar, and fills
 * statement_ on the way. The methods take tokens from the left and never go back, so the order in
 * which they try alternatives matters. Aliases are not checked against the tables here, since the
 * columns are read before FROM.
 */
#include "engine/sql/statement.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/error.h"
#include "base/paths.h"
#include "base/scoped_value.h"
#include "engine/sql/tokens.h"

namespace vantorel::engine::sql {
namespace {

using Op = Condition::Op;

// Conditions and joins are worked through recursively.
constexpr int kDeepest = 100;
constexpr size_t kMostTables = 100;

// Tried in this order, so longer signs must come first: with "<" in front, "<=" would lose its "<"
// and leave "=" behind.
constexpr std::pair<std::string_view, Comparison> kSigns[] = {
    {"<>", Comparison::NotEqual},       {"<=", Comparison::LessOrEqual},
    {">=", Comparison::GreaterOrEqual}, {"<", Comparison::Less},
    {">", Comparison::Greater},         {"=", Comparison::Equal}};

Condition Negated(Condition condition, bool negated = true) {
  return negated ? Condition{Op::Not, {std::move(condition)}} : condition;
}

class Parser {
 public:
  explicit Parser(std::string_view text) : tokens_(text) {}

  Statement Select() {
    tokens_.Expect("SELECT");
    List([&] { statement_.columns.push_back(Column()); });
    tokens_.Expect("FROM");
    List([&] { FromItem(); });
    if (tokens_.Take("WHERE")) statement_.where = Either();
    if (tokens_.Take("ORDER")) {
      tokens_.Expect("BY");
      List([&] {
        const ColumnName column = Column();
        // DESC is looked for only when ASC was not there; with neither, the order is ascending.
        statement_.order.push_back({column, !tokens_.Take("ASC") && tokens_.Take("DESC")});
      });
    }
    // Whatever no clause has taken ends up here, so a query is never accepted in part.
    if (!tokens_.AtEnd()) tokens_.Missing("to end");
    return std::move(statement_);
  }

 private:
  template <typename ReadItem>
  void List(ReadItem read) {
    do {
      read();
    } while (tokens_.Take(","));
  }

  template <typename T>
  T Required(std::optional<T> token, std::string_view what) const {
    // Missing() throws, so the token is there on the next line.
    if (!token) tokens_.Missing(what);
    return std::move(*token);
  }

  ColumnName Column() {
    std::string alias = Required(tokens_.TakeName(), "a column");
    tokens_.Expect(".");
    return {std::move(alias), Required(tokens_.TakeName(), "a field")};
  }

  FromTable Table() {
    std::string table = Required(tokens_.TakeQuoted(), "a table in quotes");
    return {Required(tokens_.TakeName(), "an alias"), std::move(table)};
  }

  void FromItem() {
    Mention(Table());
    while (true) {
      const bool left = tokens_.Take("LEFT");
      if (left) tokens_.Take("OUTER");
      if (left || tokens_.Take("INNER")) {
        tokens_.Expect("JOIN");
      } else if (!tokens_.Take("JOIN")) {
        // Anything but a join ends the item and is left for the list's comma or the next clause.
        return;
      }
      FromTable joined = Table();
      tokens_.Expect("ON");
      joined.on = Either();
      const bool else_null = tokens_.Take("ELSE");
      if (else_null) tokens_.Expect("NULL");
      joined.outer = left || else_null;
      Mention(std::move(joined));
    }
  }

  void Mention(FromTable table) {
    std::vector<FromTable>& tables = statement_.tables;
    // A known alias is merged into its first mention, which keeps its place in the list and does
    // not count towards the limit again.
    const auto known = std::ranges::find(tables, table.alias, &FromTable::alias);
    if (known == tables.end()) {
      if (tables.size() == kMostTables) tokens_.Missing("fewer tables");
      return tables.push_back(std::move(table));
    }
    // A mention without a condition agrees with any other. Two conditions must be equal as parsed.
    if (FoldName(known->table) != FoldName(table.table) ||
        (known->on && table.on && known->on != table.on)) {
      throw Error("The query gives two meanings to " + table.alias + ".");
    }
    if (!table.on) return;
    // Must come before known->on is set, because an empty one shows that the earlier mention was
    // no join and has no say. A plain mention and then LEFT gives an outer join; INNER and then
    // LEFT, or the reverse, an inner one.
    known->outer = table.outer && (known->outer || !known->on);
    known->on = std::move(table.on);
  }

  Condition Chain(Op op, std::string_view keyword, Condition (Parser::*operand)()) {
    Condition chain{op};
    do {
      chain.operands.push_back((this->*operand)());
    } while (tokens_.Take(keyword));
    // A lone operand gets no node around it, so extra parentheses do not make two conditions
    // differ.
    if (chain.operands.size() == 1) return std::move(chain.operands.front());
    return chain;
  }

  // AND binds more tightly because Either() reads its operands through Both(): a OR b AND c
  // becomes Or(a, And(b, c)).
  Condition Either() { return Chain(Op::Or, "OR", &Parser::Both); }
  Condition Both() { return Chain(Op::And, "AND", &Parser::Factor); }

  Condition Factor() {
    // NOT and parentheses both come back through here, so this one check bounds the recursion.
    if (depth_ == kDeepest) tokens_.Missing("a simpler condition");
    const ScopedValue deeper(depth_, depth_ + 1);
    // NOT covers just the next factor: NOT a AND b is And(Not(a), b).
    if (tokens_.Take("NOT")) return Negated(Factor());
    if (!tokens_.Take("(")) return Test();
    Condition inner = Either();
    tokens_.Expect(")");
    return inner;
  }

  Condition Test() {
    Condition test;
    test.upper = tokens_.Take("UPPER");
    if (test.upper) tokens_.Expect("(");
    test.column = Column();
    if (test.upper) tokens_.Expect(")");

    if (tokens_.Take("IS")) {
      const bool negated = tokens_.Take("NOT");
      tokens_.Expect("NULL");
      test.op = Op::IsNull;
      return Negated(std::move(test), negated);
    }
    for (const auto& [sign, comparison] : kSigns) {
      if (!tokens_.Take(sign)) continue;
      test.comparison = comparison;
      // A column starts with neither a quote, a digit nor a minus, so TakeValue() leaves it
      // untouched.
      if (std::optional<Literal> value = TakeValue()) {
        test.values.push_back(std::move(*value));
      } else {
        test.other = Column();
      }
      return test;
    }
    const bool negated = tokens_.Take("NOT");
    if (!tokens_.Take("IN")) tokens_.Missing("a comparison");
    tokens_.Expect("(");
    List([&] { test.values.push_back(Required(TakeValue(), "a value")); });
    tokens_.Expect(")");
    // The comparison is still Equal, its default, so IN (1, 2) holds when the column equals either
    // value.
    return Negated(std::move(test), negated);
  }

  std::optional<Literal> TakeValue() {
    if (const std::optional<std::string> text = tokens_.TakeQuoted())
      return cp1253::FromUtf8(*text);
    std::optional<double> sum = tokens_.TakeNumber();
    if (!sum) return {};
    // The sign between two numbers is taken before TakeNumber() can read it as part of the second:
    // 5-3 gives 2, and 5--3 gives 8.
    while (const int sign = tokens_.Take("+") ? 1 : tokens_.Take("-") ? -1 : 0) {
      *sum += sign * Required(tokens_.TakeNumber(), "a number");
    }
    return *sum;
  }

  Tokens tokens_;
  Statement statement_;
  int depth_ = 0;
};

}  // namespace

Statement Statement::Parse(std::string_view text) { return Parser(text).Select(); }

}  // namespace vantorel::engine::sql
