#pragma once

#include <functional>

#include "engine/sql/snapshot.h"

namespace vantorel::engine::sql {

using Predicate = std::function<bool(Tuple)>;

// Makes a condition ready for rows of these tables, which must stay where they are. An empty truth
// value counts as false. Any other empty value satisfies no comparison, and so satisfies its NOT.
Predicate Compile(const Condition& condition, std::vector<Snapshot>& tables);

// The parts of a condition that must all hold, each once.
std::vector<Condition> Conjuncts(const Condition& condition);
std::vector<std::string> AliasesIn(const Condition& condition);

}  // namespace vantorel::engine::sql
