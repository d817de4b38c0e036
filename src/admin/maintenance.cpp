#include "admin/maintenance.h"

#include "engine/table_services.h"

namespace vantorel {
namespace {

void AddBlankUser(Table& users, bool logs_in, const char* position) {
  users.Add([&] {
    users["S_USER_ID"].Set(0);
    users["S_USER_FL"].Set(logs_in);
    users["S_C_OCCUP"].Set(position);
  });
}

void RenewReservedRows(Table& table, const MaintenanceRow& row) {
  for (table.First(); !table.IsEmpty() && table[row.id_field].AsInteger() == 0; table.First())
    table.Delete();
  if (row.reserved == ReservedRows::Blank) table.Add([&] { table[row.id_field].Set(0); });
  if (row.reserved == ReservedRows::ThreeKindsOfUser) {
    AddBlankUser(table, true, "0");
    AddBlankUser(table, false, "1");
    AddBlankUser(table, false, "2");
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

}  // namespace

void Reindex(AppContext& context, const MaintenanceRow& row) {
  engine::RegenerateIndexes(context.Session, row.table);
}

void Rebuild(AppContext& context, const MaintenanceRow& row) {
  engine::RebuildIndexes(context.Session, row.table,
                         engine::ReadTagDefinitions(row.template_table));
}

uint32_t Pack(AppContext& context, const MaintenanceRow& row) {
  return engine::PackTable(context.Session, row.table);
}

void Zap(AppContext& context, const MaintenanceRow& row) {
  engine::CopyTable(context.Session, row.template_table, row.table);
}

void Repair(AppContext& context, const MaintenanceRow& row) {
  if (row.id_field.empty()) return;
  const engine::ExclusiveUse hold = context.Session.HoldExclusively(row.table);
  Table table(context.At(row.table), row.key_tag);
  engine::Batch batch(context.Session);
  if (row.cleans_up) RenewReservedRows(table, row);
  if (row.resets_counter) ResetCounter(context, table, row);
  if (row.id_field == "T_ID") ForgetSentReminders(context, row.table);
  batch.Commit();
}

}  // namespace vantorel
