#pragma once

#include <unordered_map>

#include "engine/sql/predicate.h"

namespace vantorel::engine::sql {

// The tables in an order in which each can be joined to those before it. The first is the one that
// nothing joins; a second such table is an Error, for it would multiply the rows.
std::vector<FromTable> InJoinOrder(std::vector<FromTable> tables);

// Walks the first table and finds each row's partners through hash tables.
class Join {
 public:
  // `tables` holds a snapshot for each of `from`, not loaded yet.
  Join(const std::vector<FromTable>& from, const std::optional<Condition>& where,
       std::vector<Snapshot>& tables);

  // Once the snapshots are loaded: the tuples, one after the other, in the tables' record order.
  std::vector<RowIndex> Run();

 private:
  // What happens when one table's row is added to a tuple.
  struct Step {
    Column key, foreign_key;
    bool outer = false;
    std::vector<Predicate> on;
    std::vector<Predicate> where;  // those that need no later table

    std::unordered_map<std::string, RowIndex> first_with_key;
    std::vector<RowIndex> next_with_key;
  };

  void Plan(size_t table, const FromTable& from);
  void Hash(size_t table);
  void Extend(size_t table);
  void Accept(size_t table);

  std::vector<Snapshot>& tables_;
  std::vector<Step> steps_;
  std::vector<RowIndex> tuple_;
  std::vector<RowIndex> result_;
};

}  // namespace vantorel::engine::sql
