#include "admin/work_list.h"

#include "admin/lookup_lists.h"
#include "core/named_databases.h"
#include "core/records.h"
#include "dataset/text.h"

namespace vantorel {
namespace {

using enum ReservedRows;

constexpr struct {
  std::string_view file;
  const char* key_tag;
  const char* id_field;
  bool resets_counter;
  bool cleans_up;
  ReservedRows reserved;
} kCommonTables[] = {
    {"SETUP.DBF", "S_ALL", "S_USER_ID", true, true, ThreeKindsOfUser},
    {"MAILDBT.DBF", "MD_ID", "MD_ID", false, true, None},
    {"PTM_GRP.DBF", "PG_ID", "PG_ID", true, false, None},
    {"US_GROUP.DBF", "UG_ID", "UG_ID", true, true, Blank},
    {"LABEL.DBF", "LB_ID", "LB_ID", true, true, None},
    {"MODEM.DBF", "MO_ID", "MO_ID", true, true, None},
    {"MAIL.DBF", "M_ID", "M_ID", true, true, None},
    {"PTM.DBF", "T_ID", "T_ID", true, true, None},
    {"MAILATCH.DBF", "MA_ID", "MA_ID", true, true, None},
    {"LANGS.DBF", "", "", false, false, None},
    {"NLANGS.DBF", "", "", false, false, None},
    {"PHONELOG.DBF", "", "", false, false, None},
};

void AddDatabase(MaintenanceWorkList& work, const DatabaseFileSet& database,
                 const DatabaseFileSet& templates) {
  const auto add = [&](Path DatabaseFileSet::*table, const char* id,
                       ReservedRows reserved) -> MaintenanceRow& {
    work.push_back({database.*table, templates.*table, database.CounterFileName, id, id});
    work.back().reserved = reserved;
    return work.back();
  };
  add(&DatabaseFileSet::CompaniesFileName, "C_ID", Blank).least_counter = kNoCompany;
  add(&DatabaseFileSet::PeopleFileName, "P_ID", Blank);
  add(&DatabaseFileSet::ContactsFileName, "N_ID", None);
  add(&DatabaseFileSet::AttachFileName, "ID", None).resets_counter = false;
  add(&DatabaseFileSet::CourrierFileName, "R_ID", None);
}

MaintenanceRow RowFor(const Path& folder, const Path& template_folder, const std::string& file) {
  return {folder / file, template_folder / file, folder / "SYSTEM.DBF", "ID", "ID"};
}

MaintenanceRow LookupListRow(const ServerFolders& folders, const Path& folder,
                             const std::string& file) {
  MaintenanceRow row = RowFor(folder, folders.SystemDir / "DATA" / "RESOURCE", file);
  const auto* list = std::ranges::find(kLookupLists, file, &LookupList::File);
  if (list != kLookupLists.end()) row.key_tag = row.id_field = list->IdField();
  row.reserved = Blank;
  return row;
}

MaintenanceRow CommonTableRow(const ServerFolders& folders, const Path& folder,
                              const std::string& file) {
  MaintenanceRow row = RowFor(folder, folders.SystemDir / "COMMON", file);
  for (const auto& known : kCommonTables) {
    if (known.file != file) continue;
    row.key_tag = known.key_tag;
    row.id_field = known.id_field;
    row.resets_counter = known.resets_counter;
    row.cleans_up = known.cleans_up;
    row.reserved = known.reserved;
  }
  return row;
}

}  // namespace

QStringList WorkFolder::Names() const {
  if (mode == WorkMode::Databases) return ListDatabases(Resolve(SourceFolder));
  QStringList names;
  for (const Path& table : ListFiles(Resolve(SourceFolder), "*.dbf"))
    names << FromPath(table.filename());
  return names;
}

QString MaintenanceRow::FileName() const { return ToUpper(FromPath(table.filename())); }

MaintenanceWorkList FillStrings(const ServerFolders& folders, const WorkFolder& folder,
                                const QStringList& chosen) {
  MaintenanceWorkList work;
  for (const QString& name : chosen) {
    const std::string file = FoldName(name.toStdString());
    if (folder.mode == WorkMode::Databases) {
      AddDatabase(work, {folder.SourceFolder, name}, {folders.SystemDir / "DATA", "DEFAULT"});
    } else if (file != "SYSTEM.DBF") {
      work.push_back(folder.mode == WorkMode::LookupLists
                         ? LookupListRow(folders, folder.SourceFolder, file)
                         : CommonTableRow(folders, folder.SourceFolder, file));
    }
  }
  return work;
}

}  // namespace vantorel
