/*
 * Turns the parsed declarations into table files. The constructor parses them and adds the
 * translations as rows. Write then creates the tables of one place, taking their rows from
 * Records, which builds them anew for each call, so changes made through Find in between are
 * included. A template gets the reserved rows and the counters, a live table the starting rows as
 * well.
 */
#include "setup/table_set.h"

#include "engine/table_services.h"
#include "setup/translation_source.h"

namespace vantorel::setup {
namespace {

using engine::WriteValue;

constexpr const char* kTemplateDatabase = "DEFAULT";

// The tables of a database are named by one character and the database's name.
std::string FileName(const TableSource& table, const std::string& database) {
  // A table ORDERS in a database MAIN becomes OMAIN.DBF, so the tables of a database must differ
  // in their first character. Elsewhere it is ORDERS.DBF.
  return (table.place == Place::Database ? table.name.front() + database : table.name) + ".DBF";
}

double HighestValue(const std::vector<std::string>& records, const engine::FieldDef& field) {
  double highest = 0;
  for (const std::string& record : records) {
    // A record without a number counts as 0, and so does a table without records.
    highest = std::max(highest, engine::ReadNumber(record, field).value_or(0));
  }
  return highest;
}

}  // namespace

// The tables must be parsed first, because AddTranslations looks up LANGS among them.
TableSet::TableSet() : tables_(ParseTables(ReadSources("tables"))) { AddTranslations(); }

void TableSet::WriteTemplates(Place place, const Path& folder) {
  Write(place, Edition::Template, folder, kTemplateDatabase);
}

void TableSet::WriteLiveTables(Place place, const Path& folder, const std::string& database) {
  Write(place, Edition::Live, folder, database);
}

// The template has them too: an emptied translation table would leave every message blank.
void TableSet::AddTranslations() {
  TableSource& table = Find(Place::Common, "LANGS");
  const engine::Schema& fields = table.schema;
  for (const Translation& row :
       ParseTranslations(ReadSources("messages"), ReadSources("translations"))) {
    // The reference is good until the next row is added, which may move the records.
    std::string& record = table.reserved_records.emplace_back(fields.BlankRecord());
    WriteValue(record, fields.At("LA_COUNTRY"), row.language);
    WriteValue(record, fields.At("LA_FORM"), row.form);
    WriteValue(record, fields.At("LA_OBJECT"), row.object);
    WriteValue(record, fields.At("LA_CODE"), static_cast<double>(row.code));
    WriteValue(record, fields.At("LA_TEXT"), row.text);
    WriteValue(record, fields.At("LA_UCHANGE"), false);
  }
}

void TableSet::Write(Place place, Edition edition, const Path& folder,
                     const std::string& database) {
  CreateFolders(folder);
  engine::Session session;
  for (const TableSource& table : tables_) {
    if (table.place != place) continue;
    engine::CreateTable(session, folder / FileName(table, database), table.schema, table.tags,
                        Records(table, edition, database));
  }
}

std::vector<std::string> TableSet::Records(const TableSource& table, Edition edition,
                                           const std::string& database) {
  // This is a copy, so the rows added below do not pile up in the table from one call to the next.
  std::vector<std::string> records = table.reserved_records;
  if (edition == Edition::Live) {
    records.insert(records.end(), table.starting_records.begin(), table.starting_records.end());
  }
  // A counter row holds the highest id that the counted table has in the same edition. With ids 1
  // and 2 in reserved rows and 7 in a starting row, the template says 2 and the live table 7.
  for (const TableSource::Counter& counter : table.counters) {
    const TableSource& counted = Find(table.place, counter.table);
    std::string& record = records.emplace_back(table.schema.BlankRecord());
    WriteValue(record, table.schema.At("FILE"), FileName(counted, database));
    WriteValue(
        record, table.schema.At("ID"),
        HighestValue(Records(counted, edition, database), counted.schema.At(counter.id_field)));
  }
  return records;
}

}  // namespace vantorel::setup
