/*
 * Hands out ids for new rows and turns names into ids, adding the names that are missing.
 * GrowingTable asks the stored counter once per batch, counts on in memory, and writes the
 * difference back in SettleIds(). NameLookup takes its ids from the same GrowingTable as the
 * importer, so the two cannot give out one id twice.
 */
#include "output/exchange/import_tables.h"

#include "core/dial_list.h"

namespace vantorel::exchange {

RecordId GrowingTable::GetNewID() {
  // An empty last_id_ never equals a number, so this stops only a count that has reached the
  // limit, before ++ would overflow.
  if (last_id_ == INT32_MAX)
    throw Error("The ids of " + Rows.FileName().toStdString() + " are used up.");
  if (last_id_) {
    // If the counter gave 101, the next two ids are 102 and 103 and uncounted_ is 2. SettleIds()
    // then takes those 2 from the counter.
    ++uncounted_;
    return ++*last_id_;
  }
  if (Rows.FileName() == "BDIALER.DBF") {
    // The dial list numbers on from its last id and uses no counter. counters_ stays empty for it,
    // so SettleIds() has nothing to write.
    last_id_ = LastDialId(Rows);
    return GetNewID();
  }
  if (!counters_) counters_.emplace(context_, Counters());
  last_id_ = counters_->GetNewID(Rows);
  return *last_id_;
}

void GrowingTable::SettleIds() {
  const int count = std::exchange(uncounted_, 0);
  // The next batch must ask the counter afresh, as it is no longer held after the commit.
  last_id_.reset();
  if (counters_ && count > 0) counters_->GetNewID(Rows, count);
}

TableRef GrowingTable::Counters() const {
  const Path folder = Rows.Location().path.parent_path();
  // Tables outside the current data folder are counted in the SYSTEM.DBF beside them.
  if (Resolve(folder) == Resolve(context_.CurrentDataDir())) return context_.DatabaseCounters();
  return context_.At(folder / "SYSTEM.DBF");
}

NameLookup::NameLookup(AppContext& context, ExchangeFieldEntry entry, GrowingTable& table)
    : context_(context), entry_(std::move(entry)), table_(table) {}

std::optional<RecordId> NameLookup::IdOf(const Datum& name) {
  constexpr size_t kMostRemembered = 4096;
  const std::string key = name.IsNull() ? "" : std::get<std::string>(name.For(FieldType::Text));
  if (const auto known = recent_.find(key); known != recent_.end()) return known->second;

  const Record row = table_.Rows.Lookup(entry_.DisplayField, {name});
  if (!row && (name.IsNull() || table_.Rows.FileName() == "SETUP.DBF")) return {};
  // Keeps memory bounded in a long import. Forgotten names are simply looked up in the table
  // again.
  if (recent_.size() == kMostRemembered) recent_.clear();
  const RecordId id = row ? row[entry_.JoinKeyField].AsInteger() : Add(name);
  return recent_[key] = id;
}

RecordId NameLookup::Add(const Datum& name) {
  Table& rows = table_.Rows;
  const RecordId id = table_.GetNewID();
  rows.Add([&] {
    for (const ProgramFile file : {ProgramFile::Companies, ProgramFile::People}) {
      if (rows.Location().path != TableOf(context_, file).path) continue;
      UpdateIDs(context_, file, rows);
      StampImportedRecord(context_, file, rows, false);
    }
    // A task group without an owner would be in nobody's list.
    if (rows.FileName() == "PTM_GRP.DBF") rows["S_USER_ID"].Set(context_.User.CurrentUserId);
    rows[entry_.DisplayField].Set(name);
    rows[entry_.JoinKeyField].Set(id);
  });
  return id;
}

}  // namespace vantorel::exchange
