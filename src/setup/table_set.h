#pragma once

#include <string>
#include <vector>

#include "setup/table_source.h"

namespace vantorel::setup {

// All tables of a new installation with their rows, ready to be written into folders.
class TableSet {
 public:
  // From install/tables, install/messages and install/translations.
  TableSet();

  TableSource& Find(Place place, std::string_view name) { return FindTable(tables_, place, name); }

  // Both create the folder. Live tables of Place::Database are named after `database`.
  void WriteTemplates(Place place, const Path& folder);
  void WriteLiveTables(Place place, const Path& folder, const std::string& database = {});

 private:
  enum class Edition { Template, Live };

  void AddTranslations();
  void Write(Place place, Edition edition, const Path& folder, const std::string& database);
  std::vector<std::string> Records(const TableSource& table, Edition edition,
                                   const std::string& database);

  std::vector<TableSource> tables_;
};

}  // namespace vantorel::setup
