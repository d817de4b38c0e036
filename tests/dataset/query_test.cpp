/*
 * Runs query texts over two small tables and compares the rows, the cursor and the errors they
 * give. Run opens the shared query and turns its rows into one string, on which the lists of cases
 * rely. The last test sends damaged texts down the same path, where each has to run or fail with
 * Error and leave the query closed.
 */
#include "dataset/query.h"

#include <random>

#include "dataset/table.h"
#include "engine/table_services.h"
#include "files/failures.h"
#include "files/temp_folder.h"

namespace vantorel::test {
namespace {

// The tests append clauses to this text, so the blank at its end is needed.
const QString kFirms = R"(select f.NAME from "firms.dbf" f )";
const QString kLands = R"(join "LANDS.DBF" l on (f.LAND = l.ID))";
const QString kBoth = R"(select f.NAME, l.NAME from "firms.dbf" f )";

class QueryTest : public testing::Test {
 protected:
  QueryTest() {
    Create("FIRMS.DBF",
           {{"NAME", FieldType::Text, 12},
            {"LAND", FieldType::Number, 10},
            {"SINCE", FieldType::Date, 8},
            {"OPEN", FieldType::Logical, 1},
            {"KIND", FieldType::Text, 1}},
           {{"GONE", 1},
            {"O'BRIEN", 2, QDate(2020, 1, 31), true, "0"},
            {"acme", 1, QDate(1999, 12, 1), false, "1"},
            {"Άλφα", 1},
            {"LOST", -7},
            {"BARE"}});
    Create("LANDS.DBF", {{"ID", FieldType::Number, 4}, {"NAME", FieldType::Text, 8}},
           {{2, "GONE"}, {1, "GREECE"}, {2, "IRELAND"}, {3, "MALTA"}});
  }

  // The first row is deleted.
  void Create(const char* name, std::vector<engine::FieldDef> fields,
              const std::vector<Key>& rows) {
    engine::CreateTable(session, folder / name, engine::Schema(std::move(fields)), {});
    Table table({&session, folder / name});
    for (const Key& row : rows) {
      table.Add([&] {
        // A row may give fewer values than there are fields; the rest stay blank, as LAND does for
        // BARE.
        for (size_t i = 0; i < row.size(); ++i) table.Fields()[i]->Set(row[i]);
      });
    }
    // GONE must not turn up in a result, though its LAND of 1 would match GREECE; the deleted land
    // shares the id 2 with IRELAND and would double that join.
    table.First();
    table.Delete();
  }

  QString Run(const QString& text) {
    QStringList rows;
    for (query.Open(session, folder.Location(), text); !query.Eof(); query.Next()) {
      QStringList values;
      for (const Field* field : query.Fields()) values << field->AsString();
      rows << values.join(':');
    }
    return rows.join(' ');
  }

  TempFolder folder;
  engine::Session session;
  Query query;
};

// Equality of text minds case, so "ACME" does not find acme, while sorting does not. A blank field
// fails a comparison and its negation too, so not (f.OPEN = 'F') gives O'BRIEN alone; "not in"
// differs and keeps BARE. Dates are read month first.
TEST_F(QueryTest, SelectsJoinsAndSorts) {
  // With l.ID > 1 in the condition of the outer join, acme keeps its row and loses GREECE. Rows
  // that sort alike stay in record order, as the three without a date do in the descending sort.
  const std::pair<QString, const char*> cases[] = {
      {kFirms, "O'BRIEN acme Άλφα LOST BARE"},
      {kFirms + "where f.NAME = 'O''BRIEN' or f.name = \"ACME\"", "O'BRIEN"},
      {kFirms + "where upper(f.NAME) >= 'AC' and upper(f.NAME) < 'AD'", "acme"},
      {kFirms + "where upper(f.NAME) in ('ΑΛΦΑ', 'ACM', 'LOSTX')", "Άλφα"},
      {kFirms + "where f.LAND not in (1,2)", "LOST BARE"},
      {kFirms + "where f.LAND < 1 or f.LAND is null", "LOST BARE"},
      {kFirms + "where f.SINCE < '1/31/2020'", "acme"},
      {kFirms + "where not (f.OPEN = 'F')", "O'BRIEN"},
      {kFirms + "where f.KIND = 1 - 1 or f.KIND is not null and f.LAND <> 1", "O'BRIEN"},
      {kFirms + "order by f.NAME", "acme BARE LOST O'BRIEN Άλφα"},
      {kFirms + "order by f.LAND asc, f.NAME desc", "BARE LOST Άλφα acme O'BRIEN"},
      {kFirms + "order by f.SINCE desc", "O'BRIEN acme Άλφα LOST BARE"},
      {kBoth + kLands, "O'BRIEN:IRELAND acme:GREECE Άλφα:GREECE"},
      {kBoth + "left outer " + kLands + " and l.ID > 1", "O'BRIEN:IRELAND acme: Άλφα: LOST: BARE:"},
      {kBoth + kLands + " else null where l.ID is null", "LOST: BARE:"},
      {kBoth + "left " + kLands + ", 'FIRMS.DBF' f " + kLands + ", 'FIRMS.DBF' f left " + kLands,
       "O'BRIEN:IRELAND acme:GREECE Άλφα:GREECE"},
      {"select l.NAME, f.NAME from 'FIRMS.DBF' f, 'LANDS.DBF' l left join 'FIRMS.DBF' f "
       "on l.ID = f.LAND",
       "GREECE:acme GREECE:Άλφα IRELAND:O'BRIEN MALTA:"},
  };
  for (const auto& [text, rows] : cases) EXPECT_EQ(Run(text), rows) << text.toStdString();
}

TEST_F(QueryTest, IsACursorWhoseFieldsAreNewAtEachOpening) {
  Run(kFirms);
  query["NAME"].SetVisible(false);
  Run("select l.NAME, f.NAME from 'FIRMS.DBF' f " + kLands);
  // NAME was hidden in the first query, but the new one has fields of its own. Its first NAME is
  // that of LANDS.DBF, hence 8 wide and not 12.
  EXPECT_TRUE(query["NAME"].Visible());
  EXPECT_EQ(query["NAME"].DisplayWidth(), 8);
  EXPECT_EQ(query.RecordCount(), 3);
  // Run left the cursor at the end, so it can go back only from the third row to the first, two of
  // the five steps.
  EXPECT_EQ(query.MoveBy(-5), -2);
  EXPECT_EQ(query["NAME_1"].AsString(), "O'BRIEN");
  EXPECT_THROW(query.Edit(), Error);
  // The query is still open here, so its rows do not depend on the tables staying open.
  EXPECT_FALSE(session.HasOpen(folder / "FIRMS.DBF"));
}

TEST_F(QueryTest, SaysWhatIsWrongWithAnyOtherText) {
  const std::pair<QString, const char*> cases[] = {
      {"delete from 'FIRMS.DBF'", "SELECT at: delete"},
      {kFirms + "; drop", "to end"},
      {kFirms + "where f.NAME = 'O", "closing quote"},
      {kFirms + "where f.SINCE > '31/1/2020'", "SINCE"},
      {kFirms + "where x.NAME is null", "no table X"},
      {kFirms + "order by f.CITY", "CITY"},
      {kFirms + "where " + QString("(").repeated(100000), "simpler"},
      {kBoth + ", 'LANDS.DBF' l", "does not join L"},
      {kBoth + "join 'LANDS.DBF' l on f.LAND > l.ID", "does not join L"},
      {kBoth + "join 'LANDS.DBF' l on f.LAND = l.NAME", "cannot be compared"},
      {kBoth + ", 'LANDS.DBF' f", "two meanings"},
  };
  for (const auto& [text, words] : cases) {
    EXPECT_THAT([&] { Run(text); }, FailsWith(Fault::Other, words));
    EXPECT_FALSE(query.IsOpen());
  }
}

TEST_F(QueryTest, MangledTextRunsOrIsRefused) {
  const QStringList words =
      (kBoth + "left outer " + kLands +
       " and l.ID > -1.5 else null where not ( upper( f.NAME ) >= 'B' or f.SINCE < '1/2/2003' ) "
       "and f.OPEN <> 'T' and f.LAND not in ( 3 , 4 + 1 ) or l.NAME is not null order by l.ID desc")
          .split(' ');
  // A generator without a given seed starts from the same one in each run, so a failure can be
  // repeated.
  std::minstd_rand random;
  int ran = 0;
  for (int round = 0; round < 5000; ++round) {
    QStringList mangled = words;
    // One word is replaced by another of the query; two rounds in three then also change a
    // character or cut up to 29.
    mangled[random() % words.size()] = words[random() % words.size()];
    QString text = mangled.join(' ');
    if (round % 3 == 1) text[random() % text.size()] = QChar(static_cast<int>(random() % 0x400));
    if (round % 3 == 2) text.remove(random() % text.size(), random() % 30);
    try {
      Run(text);
      ++ran;
    } catch (const Error&) {
      ASSERT_FALSE(query.IsOpen());
    }
  }
  // If nearly all texts were refused, the test would say little about running them, so a minimum
  // has to get through.
  EXPECT_GT(ran, 50);
}

}  // namespace
}  // namespace vantorel::test
