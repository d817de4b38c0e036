// A report over all companies with two lookups, a filter and a sort, every row fetched, against
// SQLite with the same rows and indexes.
#include "output/reports/report_query.h"
#include "sample/sample_data.h"
#include "sqlite.h"
#include "window_figure.h"

namespace vantorel::bench {
namespace {

// Copies fields in table order and under their own names, so that the SQL below can use the names
// of our columns. Numbers get an INTEGER column and the rest TEXT.
void CopyTable(const TableRef& file, Sqlite& database, const std::string& name) {
  Table table(file);
  std::string columns, parameters;
  for (const Field* field : table.Fields()) {
    columns += "," + field->Name() + (field->Type() == FieldType::Number ? " INTEGER" : " TEXT");
    parameters += ",?";
  }
  // The lists are built with a comma before each item, and substr(1) drops the first one. The
  // transaction opened here spans all the inserts.
  database.Run("CREATE TABLE " + name + " (" + columns.substr(1) + "); BEGIN");
  Statement insert(database, "INSERT INTO " + name + " VALUES (" + parameters.substr(1) + ")");
  // SQLite is given the address of a bound text and not a copy, so each column has a string here
  // that stays alive until the row is inserted.
  std::vector<std::string> texts(table.Fields().size());
  for (; !table.Eof(); table.Next()) {
    for (int i = 0; const Field* field : table.Fields()) {
      insert.Bind(i, texts[i] = field->AsString().toStdString());
      ++i;
    }
    insert.Step();
  }
  database.Run("COMMIT");
}

const Figure kReport("report", [] {
  AppContext& user = OfficeWith(
      [](AppContext& office, int rows) { sample::FillCompanies(office, rows); }, kManyRows);
  ReportDefinition report(user);
  report.AssignFromFile(ReportSource::Companies);
  for (const char* column : {"company.C_NAME", "company.C_ADDRESS", "company.C_CITY",
                             "country.COUNTRY_NM", "cat1.CCAT_NM"}) {
    report.Chosen.push_back(report.GetLoadIndex(column));
  }
  // Chosen follows the list above: entry 0 is the name, entry 2 the city. The sort and the lower
  // bound here must match ORDER BY and C_CITY >= 'C' in the SQL.
  report.Entry(report.Chosen[0]).SortOrder = ReportSorting::Ascending;
  report.Entry(report.Chosen[2]).FromValue = "C";

  Sqlite database(ScratchFolder() / "report.sqlite");
  CopyTable(user.Companies(), database, "company");
  CopyTable(user.Resource("COUNTRY.DBF"), database, "country");
  CopyTable(user.Resource("CCAT.DBF"), database, "cat1");
  database.Run(
      "CREATE UNIQUE INDEX c_id ON company (C_ID); CREATE INDEX c_name ON company (C_NAME);"
      "CREATE UNIQUE INDEX country_id ON country (COUNTRY_ID);"
      "CREATE UNIQUE INDEX ccat_id ON cat1 (CCAT_ID); ANALYZE");

  // Counting the letters makes both sides fetch every value, and gives a cheap comparison of the
  // two results.
  qsizetype our_letters = 0, their_letters = 0;
  const Handler ours = [&] {
    Query query;
    for (RunReport(report, {}, query); !query.Eof(); query.Next()) {
      for (const Field* field : query.Fields()) our_letters += field->AsString().size();
    }
  };
  const Handler theirs = [&] {
    // IFNULL turns the fields of a failed lookup into empty text, which adds no letters.
    Statement select(
        database,
        "SELECT C_NAME, C_ADDRESS, C_CITY, IFNULL(COUNTRY_NM, ''), IFNULL(CCAT_NM, '') "
        "FROM company LEFT JOIN country USING (COUNTRY_ID) "
        "LEFT JOIN cat1 USING (CCAT_ID) "
        "WHERE C_ID > 1 AND C_CITY >= 'C' ORDER BY C_NAME");
    while (select.Step()) {
      for (int column = 0; column < 5; ++column) their_letters += select.Text(column).size();
    }
  };
  const Result result = Measure({ours}, {theirs});
  // Both sides run equally often, so their totals over all turns must agree. Zero is refused too,
  // since two empty reports would also be equal.
  if (our_letters == 0 || our_letters != their_letters) throw Error("The two reports differ.");
  return result;
});

}  // namespace
}  // namespace vantorel::bench
