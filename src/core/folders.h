#pragma once

#include <QString>

#include "base/paths.h"

namespace vantorel {

// The folders below the server root.
struct ServerFolders {
  explicit ServerFolders(const Path& base_dir);

  Path BaseDir;
  Path SharedDataDir;  // the shared databases and their lookup lists
  Path CommonDataDir;  // the tables that all users share, and their settings files
  Path SystemDir;      // templates
  Path ResDir;
  Path ReportsDir;
};

// The server root that the SETUP.DBF in the program's folder points at.
Path ReadServerRoot(const Path& program_dir);

enum class DatabaseKind { Private = 0, Shared = 1 };

// A named database: six tables in one data folder.
struct DatabaseFileSet {
  DatabaseFileSet() = default;
  DatabaseFileSet(const Path& data_dir, const QString& name);

  std::vector<Path> Tables() const;  // in the order below

  Path CounterFileName;
  Path CompaniesFileName;
  Path PeopleFileName;
  Path ContactsFileName;
  Path AttachFileName;
  Path CourrierFileName;
};

}  // namespace vantorel
