#pragma once

#include <string>
#include <vector>

#include "engine/schema.h"
#include "engine/tag.h"
#include "setup/source.h"

namespace vantorel::setup {

// Which folders a table belongs in; install/README.md lists them.
enum class Place { Database, Lists, Common, Private, Program };

// A table as install/tables declares it.
struct TableSource {
  struct Counter {
    std::string table;
    std::string id_field;
  };

  Place place = Place::Common;
  std::string name;  // without extension
  engine::Schema schema;
  std::vector<engine::TagDef> tags;
  std::vector<std::string> reserved_records;  // in the template and in the live table
  std::vector<std::string> starting_records;  // after those, in the live table only
  std::vector<Counter> counters;              // the tables whose ids this one hands out
};

// A mistake is an Error that names the file and the line.
std::vector<TableSource> ParseTables(const std::vector<Source>& sources);

// Throws when there is no such table.
TableSource& FindTable(std::vector<TableSource>& tables, Place place, std::string_view name);

}  // namespace vantorel::setup
