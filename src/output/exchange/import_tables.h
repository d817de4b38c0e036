#pragma once

#include <unordered_map>

#include "core/records.h"
#include "output/exchange/program_files.h"

// The tables that an import writes to. They are used inside an engine::Batch.
namespace vantorel::exchange {

// A table and the ids of its new rows. Once the batch has taken one id it holds the counter, so the
// further ones are counted here.
class GrowingTable {
 public:
  GrowingTable(AppContext& context, const TableRef& file) : Rows(file), context_(context) {}

  RecordId GetNewID();
  // Brings the counter up to date. Call it before each commit.
  void SettleIds();

  Table Rows;

 private:
  TableRef Counters() const;

  AppContext& context_;
  std::optional<IdCounterTable> counters_;
  std::optional<RecordId> last_id_;
  int uncounted_ = 0;
};

// Finds the ids that names stand for in a lookup list, among the companies, and so on.
class NameLookup {
 public:
  NameLookup(AppContext& context, ExchangeFieldEntry entry, GrowingTable& table);

  const Field& NameField() const { return table_.Rows[entry_.DisplayField]; }
  // A name that is missing is added, unless it is blank or meant to be a user's: then there is no
  // id.
  std::optional<RecordId> IdOf(const Datum& name);

 private:
  RecordId Add(const Datum& name);

  AppContext& context_;
  ExchangeFieldEntry entry_;
  GrowingTable& table_;
  std::unordered_map<std::string, RecordId> recent_;
};

}  // namespace vantorel::exchange
