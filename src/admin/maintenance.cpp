#include "admin/maintenance.h"

#include "base/replacement.h"
#include "engine/table_services.h"

namespace vantorel {
namespace {

// The reserved rows that a table needs, each as the change that makes a blank row one.
std::vector<Handler> ReservedRowsOf(Table& table, const MaintenanceRow& row) {
  const auto blank_user = [&table](bool logs_in, const char* position) -> Handler {
    return [&table, logs_in, position] {
      table["S_USER_FL"].Set(logs_in);
      table["S_C_OCCUP"].Set(position);
    };
  };
  switch (row.reserved) {
    case ReservedRows::None:
      return {};
    case ReservedRows::Blank:
      return {[] {}};
    case ReservedRows::ThreeKindsOfUser:
      return {blank_user(true, "0"), blank_user(false, "1"), blank_user(false, "2")};
  }
  return {};
}

// Blanks the rows with id 0 where they stand, removes those beyond the reserved ones, and only then
// adds what is missing. Each change is on the disk before the next, so a crash cannot leave more
// live rows with id 0 than the table had or needs, and no deleted copy is left for Undelete.
void RenewReservedRows(Table& table, const MaintenanceRow& row) {
  const std::vector<Handler> reserved = ReservedRowsOf(table, row);
  const std::vector<Record> present = table.Select(row.key_tag, {0});
  size_t renewed = 0;
  for (const Record& record : present) {
    if (!table.GotoRecord(record)) continue;
    if (renewed == reserved.size()) {
      table.Delete();
      continue;
    }
    table.Update([&] {
      for (Field* field : table.Fields()) field->Clear();
      table[row.id_field].Set(0);
      reserved[renewed]();
    });
    ++renewed;
  }
  for (; renewed < reserved.size(); ++renewed) {
    table.Add([&] {
      table[row.id_field].Set(0);
      reserved[renewed]();
    });
  }
}

// Settings files, schedules and mail bodies outlive a packed-away user or mail, and whoever got its
// id would inherit them.
bool CounterMayFall(const MaintenanceRow& row) {
  return !row.IsUserTable() && row.id_field != "M_ID";
}

void ResetCounter(AppContext& context, Table& table, const MaintenanceRow& row) {
  Table counters(context.At(row.counters), "FILE");
  if (!counters.FindKey({row.FileName()})) return;
  table.ShowDeleted(true);
  table.Last();
  counters.Update([&] {
    const RecordId least = CounterMayFall(row) ? row.least_counter : counters["ID"].AsInteger();
    counters["ID"].Set(std::max(table[row.id_field].AsInteger(), least));
  });
}

void ForgetSentReminders(AppContext& context, const Path& schedule) {
  Table entries(context.At(schedule));
  for (const Record& entry : entries.Select("PTM_REMIND", {})) {
    if (entries.GotoRecord(entry)) entries.Update([&] { entries["T_NOTIFIED"].Set(false); });
  }
}

// Work on a table first clears its folder of what work cut short has left there.
void TidyFolderOf(const MaintenanceRow& row) { RemoveAbandonedDrafts(row.table.parent_path()); }

}  // namespace

void Reindex(AppContext& context, const MaintenanceRow& row) {
  TidyFolderOf(row);
  engine::RegenerateIndexes(context.Session, row.table);
}

void Rebuild(AppContext& context, const MaintenanceRow& row) {
  TidyFolderOf(row);
  engine::RebuildIndexes(context.Session, row.table,
                         engine::ReadTagDefinitions(row.template_table));
}

uint32_t Pack(AppContext& context, const MaintenanceRow& row) {
  TidyFolderOf(row);
  return engine::PackTable(context.Session, row.table);
}

void Zap(AppContext& context, const MaintenanceRow& row) {
  TidyFolderOf(row);
  engine::CopyTable(context.Session, row.template_table, row.table);
}

void Repair(AppContext& context, const MaintenanceRow& row) {
  TidyFolderOf(row);
  if (row.id_field.empty()) return;
  const engine::ExclusiveUse hold = context.Session.HoldExclusively(row.table);
  Table table(context.At(row.table), row.key_tag);
  // Outside the batch, whose appended records reach the disk before its changed ones.
  if (row.cleans_up) RenewReservedRows(table, row);
  engine::Batch batch(context.Session);
  if (row.resets_counter) ResetCounter(context, table, row);
  if (row.id_field == "T_ID") ForgetSentReminders(context, row.table);
  batch.Commit();
}

}  // namespace vantorel
