#pragma once

#include <QStringList>

#include "core/app_context.h"

// Which tables a choice in the maintenance dialogs stands for.
namespace vantorel {

enum class WorkMode { CommonTables, Databases, LookupLists };

struct WorkFolder {
  WorkMode mode;
  Path SourceFolder;

  // What can be chosen in it: the names of databases, or else those of table files.
  QStringList Names() const;
};

// The rows with id 0 that a table needs.
enum class ReservedRows { None, Blank, ThreeKindsOfUser };

struct MaintenanceRow {
  Path table;
  Path template_table;
  Path counters;
  std::string key_tag;   // by id
  std::string id_field;  // empty for a table without ids
  bool resets_counter = true;
  bool cleans_up = true;  // Repair replaces the leading rows with id 0 by the reserved rows
  ReservedRows reserved = ReservedRows::None;
  RecordId least_counter = 0;

  QString FileName() const;  // in capitals
  bool IsUserTable() const { return reserved == ReservedRows::ThreeKindsOfUser; }
};

using MaintenanceWorkList = std::vector<MaintenanceRow>;

// The tables that the chosen names stand for. Counter tables are never among them.
MaintenanceWorkList FillStrings(const ServerFolders& folders, const WorkFolder& folder,
                                const QStringList& chosen);

}  // namespace vantorel
