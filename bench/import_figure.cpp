// A large import, against SQLite doing the same look-ups, counter steps and inserts.
#include <fstream>

#include "base/replacement.h"
#include "output/exchange/import.h"
#include "sqlite.h"
#include "window_figure.h"

namespace vantorel::bench {
namespace {

using namespace exchange;

Path WriteCompanies() {
  std::string text = "Company,Address,City,Country\r\n";
  for (int i = 0; i < kManyRows; ++i) {
    // 7919 shares no factor with 100,000, so each number from 0 to 99,999 comes up exactly once,
    // but scattered: 0, 7919, 15838 and so on. Unique names matter, because both sides look a
    // company up by name.
    const std::string number = std::to_string(int64_t{i} * 7919 % kManyRows);
    text.append("COMPANY ").append(number).append(",HARBOUR ROAD ").append(number);
    text.append(",PATRAS,LAND ").append(std::to_string(i % 50)).append("\r\n");
  }
  const Path file = ScratchFolder() / "companies.csv";
  ReplaceFile(file, text);
  return file;
}

// With the columns and the indexes of our table.
void CreateYardstick(const Path& file) {
  // Each turn starts from a new database; with the old file in place, "create table" would fail.
  // The connection below is a temporary, so it is closed again before the import opens the file.
  RemoveFile(file);
  Sqlite(file).Run(R"(
      create table counter(file text primary key, id);
      insert into counter values('C', 1), ('COUNTRY', 0);
      create table country(id, name);
      create index country_id on country(id);
      create index country_name on country(name);
      create table company(id, name, address, address2, city, zip, tel1, tel2, fax, mail, notes,
          user1, user2, login default 'ADMIN', changed default '20260310', country, cat default 0,
          cat2, occ default 0, payterm default 0, shipby default 0, salesman default 0, deleted);
      create index by_id on company(id);
      create index by_name1 on company(name) where id > 1;
      create index by_name on company(name);
      create index by_name_id on company(name, id) where id <> 1;
      create index by_deleted on company(name) where deleted;)");
}

void ImportIntoYardstick(const Path& csv, const Path& file) {
  Sqlite database(file);
  Statement find_company(database, "select id from company where name = ?"),
      find_country(database, "select id from country where name = ?"),
      step(database, "update counter set id = id + 1 where file = ?"),
      last(database, "select id from counter where file = ?"),
      add_country(database, "insert into country values(?, ?)"),
      add(database, "insert into company(id, name, address, city, country) values(?, ?, ?, ?, ?)");
  // Returns the id, or 0 when there is no such row. After a hit the statement still stands on its
  // row and must be reset before the next Bind; after a miss Step has done that already.
  const auto find = [](Statement& query, const std::string& key) {
    query.Bind(0, key);
    const int id = query.Step() ? query.Integer(0) : 0;
    query.Reset();
    return id;
  };
  // Raises the counter first and then reads it, so the first company gets 2 (the counter starts at
  // 1) and the first country gets 1.
  const auto next_id = [&](const std::string& table) {
    step.Bind(0, table);
    step.Step();
    return find(last, table);
  };

  // One transaction around all the rows, so that the disk is flushed at the commit and not after
  // each insert.
  database.Run("begin");
  std::ifstream lines(csv);
  std::string name, address, city, country;
  // Skips the line of column headings.
  std::getline(lines, name);
  while (std::getline(lines, name, ',') && std::getline(lines, address, ',') &&
         std::getline(lines, city, ',') && std::getline(lines, country)) {
    int country_id = find(find_country, country);
    // With 50 different countries in the file, this branch is taken 50 times in 100,000 rows.
    if (country_id == 0) {
      add_country.Bind(0, country_id = next_id("COUNTRY"));
      add_country.Bind(1, country);
      add_country.Step();
    }
    if (find(find_company, name) != 0) continue;
    add.Bind(0, next_id("C"));
    add.Bind(1, name);
    add.Bind(2, address);
    add.Bind(3, city);
    add.Bind(4, country_id);
    add.Step();
  }
  database.Run("commit");
}

const Figure kImport("import_csv", [] {
  AppContext& user = OfficeWith([](AppContext&, int) {}, 0);
  const Path fresh = ScratchFolder() / "before-import",
             yardstick = ScratchFolder() / "import.sqlite";
  // Taken before the first import, so that each turn can return to the empty tables.
  std::filesystem::copy(user.CurrentDataDir(), fresh, std::filesystem::copy_options::recursive);

  ImportJob job{ProgramFile::Companies, WriteCompanies()};
  const auto entries = ReadExchangeFields(user, job.target);
  // In the order of the columns in the CSV file: the size of the list before each addition is the
  // column's number, 0 for the name up to 3 for the country.
  for (const char* field : {"C_NAME", "C_ADDRESS", "C_CITY", "COUNTRY_NM"}) {
    job.pairs.push_back(
        {*std::ranges::find(entries, field, &ExchangeFieldEntry::FieldName), job.pairs.size()});
  }
  const auto import_all = [&] {
    if (ImportRecords(user, job).count != kManyRows) throw Error("The import failed.");
  };
  // Without this, the second turn would meet the companies that the first one imported, and would
  // no longer do the same work.
  const auto start_afresh = [&] {
    std::filesystem::remove_all(user.CurrentDataDir());
    std::filesystem::copy(fresh, user.CurrentDataDir(), std::filesystem::copy_options::recursive);
  };
  return Measure(
      {import_all, start_afresh},
      {[&] { ImportIntoYardstick(job.file, yardstick); }, [&] { CreateYardstick(yardstick); }}, 5);
});

}  // namespace
}  // namespace vantorel::bench
