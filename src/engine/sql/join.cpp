/*
 * Joins tables by hashing each one after the first on a key field and extending tuples of row
 * numbers table by table. InJoinOrder() sorts the tables, and the constructor turns ON and WHERE
 * into one Step for each. Run() then hashes the loaded rows and walks the first table; Accept()
 * and Extend() call each other until a tuple is complete. All of them work on the one tuple_,
 * whose later entries mean nothing until their step is reached.
 */
#include "engine/sql/join.h"

#include <algorithm>
#include <utility>

#include "base/error.h"

namespace vantorel::engine::sql {
namespace {

// The same for equal values, however wide their fields; empty for an empty value.
std::string HashKey(std::string_view record, const FieldDef& field) {
  // "5" and "5.00" differ as bytes but give the same double, and so the same key.
  if (field.type != FieldType::Number) return std::string(ReadText(record, field));
  const std::optional<double> number = ReadNumber(record, field);
  return number ? std::string(reinterpret_cast<const char*>(&*number), sizeof *number) : "";
}

bool AllHold(const std::vector<Predicate>& predicates, Tuple row) {
  return std::ranges::all_of(predicates, [row](const Predicate& holds) { return holds(row); });
}

[[noreturn]] void NotJoined(const FromTable& table) {
  throw Error("The query does not join " + table.alias + " to its other tables by a field.");
}

}  // namespace

std::vector<FromTable> InJoinOrder(std::vector<FromTable> tables) {
  for (auto next = tables.begin(); next != tables.end(); ++next) {
    // Takes the first table whose ON names only itself and tables already placed. For C on B, A,
    // and B on A, the order becomes A, B, C.
    const auto ready = std::find_if(next, tables.end(), [&](const FromTable& table) {
      if (next == tables.begin() || !table.on) return next == tables.begin() && !table.on;
      return std::ranges::all_of(AliasesIn(*table.on), [&](const std::string& alias) {
        return alias == table.alias ||
               std::ranges::find(tables.begin(), next, alias, &FromTable::alias) != next;
      });
    });
    if (ready == tables.end()) NotJoined(*next);
    std::rotate(next, ready, ready + 1);
  }
  return tables;
}

Join::Join(const std::vector<FromTable>& from, const std::optional<Condition>& where,
           std::vector<Snapshot>& tables)
    : tables_(tables), steps_(from.size()), tuple_(from.size()) {
  for (size_t table = 1; table < from.size(); ++table) Plan(table, from[table]);
  if (!where) return;
  for (const Condition& part : Conjuncts(*where)) {
    Predicate predicate = Compile(part, tables);
    // The last table that the part names; once its row is in the tuple, the part can be tested.
    // With A, B and C, a test on A and B goes to step 1.
    ptrdiff_t last = 0;
    for (const std::string& alias : AliasesIn(part)) {
      last = std::max(last, std::ranges::find(from, alias, &FromTable::alias) - from.begin());
    }
    steps_[last].where.push_back(std::move(predicate));
  }
}

void Join::Plan(size_t table, const FromTable& from) {
  Step& step = steps_[table];
  step.outer = from.outer;
  bool keyed = false;
  for (const Condition& part : Conjuncts(*from.on)) {
    // Compiled even for the part that becomes the key and drops its predicate, because Compile()
    // throws when the two fields differ in type.
    Predicate predicate = Compile(part, tables_);
    // The first plain equality between this table and another becomes the key. One with upper
    // cannot, since HashKey() leaves letters as they are.
    if (keyed || !part.other || part.upper || part.comparison != Comparison::Equal ||
        (part.column.alias == from.alias) == (part.other->alias == from.alias)) {
      step.on.push_back(std::move(predicate));
      continue;
    }
    step.key = Column::Bind(part.column, tables_);
    step.foreign_key = Column::Bind(*part.other, tables_);
    if (step.key.table != table) std::swap(step.key, step.foreign_key);
    keyed = true;
  }
  if (!keyed) NotJoined(from);
}

std::vector<RowIndex> Join::Run() {
  // A Join runs once: the result is moved out, and hashing again would link the chains into rings.
  for (size_t table = 1; table < tables_.size(); ++table) Hash(table);
  for (tuple_[0] = 1; tuple_[0] < tables_[0].End(); ++tuple_[0]) Accept(0);
  return std::move(result_);
}

void Join::Hash(size_t table) {
  Step& step = steps_[table];
  const Snapshot& rows = tables_[table];
  step.first_with_key.reserve(rows.End());
  step.next_with_key.resize(rows.End());
  // Goes from the last row to the first and puts each at the head of its chain, so chains run
  // upwards: rows 2 and 5 with one key are found as 2, then 5. A chain ends at the 0 of a new map
  // entry, so kBlankRow must be 0.
  for (RowIndex row = rows.End() - 1; row != Snapshot::kBlankRow; --row) {
    std::string key = HashKey(rows[row], step.key.field);
    // Empty values join nothing, not even each other.
    if (key.empty()) continue;
    step.next_with_key[row] = std::exchange(step.first_with_key[std::move(key)], row);
  }
}

void Join::Extend(size_t table) {
  const Step& step = steps_[table];
  const auto first = step.first_with_key.find(
      HashKey(step.foreign_key.RecordIn(tables_, tuple_), step.foreign_key.field));
  // A reference, so that the predicates and the later steps see the current partner in the tuple.
  RowIndex& row = tuple_[table];
  row = first == step.first_with_key.end() ? Snapshot::kBlankRow : first->second;
  bool matched = false;
  for (; row != Snapshot::kBlankRow; row = step.next_with_key[row]) {
    if (!AllHold(step.on, tuple_)) continue;
    matched = true;
    Accept(table);
  }
  // Without a match, row is kBlankRow here, and an outer join keeps the tuple with that blank
  // partner. Only ON decides: a partner that WHERE rejects later still counts as a match.
  if (!matched && step.outer) Accept(table);
}

void Join::Accept(size_t table) {
  if (!AllHold(steps_[table].where, tuple_)) return;
  if (table + 1 < tables_.size()) return Extend(table + 1);
  result_.insert(result_.end(), tuple_.begin(), tuple_.end());
}

}  // namespace vantorel::engine::sql
