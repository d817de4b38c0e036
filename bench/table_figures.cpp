// The table engine, through the dataset layer and with its locks, against SQLite: the same
// companies, the same four indexes, and every commit on the disk.
#include <random>

#include "dataset/table.h"
#include "engine/table_services.h"
#include "figure.h"
#include "sqlite.h"

namespace vantorel::bench {
namespace {

constexpr int kRows = 100'000;
// The indexes below leave out record 1 by their conditions. Starting at 2 puts every row into all
// four of them, so that a walk along one meets the whole table.
constexpr int kFirstId = 2;
// Positions in kFields, which must change with it.
constexpr int kIdColumn = 0, kNameColumn = 1, kCityColumn = 3;

const engine::Schema kFields(
    {{"C_ID", FieldType::Number, 10},      {"C_NAME", FieldType::Text, 38},
     {"C_ADDRESS", FieldType::Text, 40},   {"C_CITY", FieldType::Text, 20},
     {"C_ZIP", FieldType::Text, 15},       {"C_TEL1", FieldType::Text, 19},
     {"C_FAX1", FieldType::Text, 19},      {"C_E_MAIL", FieldType::Text, 32},
     {"C_NOTES", FieldType::Text, 60},     {"C_ADDRESS2", FieldType::Text, 30},
     {"C_TEL2", FieldType::Text, 19},      {"C_USER1", FieldType::Text, 24},
     {"C_USER2", FieldType::Text, 14},     {"COUNTRY_ID", FieldType::Number, 10},
     {"CCAT_ID", FieldType::Number, 10},   {"CCAT2_ID", FieldType::Number, 10},
     {"COCC_ID", FieldType::Number, 10},   {"PAYTERM_ID", FieldType::Number, 10},
     {"SHIPBY_ID", FieldType::Number, 10}, {"C_SMAN_ID", FieldType::Number, 10}});

// A value for each field, in the forms that the two sides take most readily.
struct Company {
  std::vector<int> numbers;
  std::vector<std::string> utf8;
  std::vector<QString> texts;
};

// Alternates consonants and vowels, with a blank now and then. The result has the asked length or
// one letter more, because letters are added in pairs: 8 letters with 9 asked for become 10.
std::string AnyWords(std::minstd_rand& random, size_t length) {
  std::string words;
  while (words.size() < length) {
    words += "BDFGKLMNPRSTVZ"[random() % 14];
    words += "AEIOU"[random() % 5];
    if (random() % 4 == 0 && words.size() < length) words += ' ';
  }
  return words;
}

const Company& CompanyNumber(int number) {
  // Built once, from a generator with the default seed, so both sides get the same companies, and
  // so does each run of the program.
  static const std::vector<Company> kCompanies = [] {
    std::minstd_rand random;
    std::vector<Company> companies(kRows);
    for (Company& company : companies) {
      for (const engine::FieldDef& field : kFields.Fields()) {
        // From a quarter of the width to just under three quarters: a width of 38 gives 9 to 27.
        // Even with the extra letter of AnyWords the text fits its field, and it is never empty,
        // which Read relies on.
        const size_t length = field.width / 4 + random() % (field.width / 2);
        // Each field adds an entry to all three lists, used or not, so that one index serves for
        // all of them.
        company.numbers.push_back(static_cast<int>(random() % 50));
        company.utf8.push_back(field.type == FieldType::Text ? AnyWords(random, length) : "");
        company.texts.push_back(QString::fromStdString(company.utf8.back()));
      }
    }
    return companies;
  }();
  // Wraps around, so rows saved after the first 100,000 repeat earlier texts under new ids.
  return kCompanies[number % kRows];
}

void Require(bool condition) {
  if (!condition) throw Error("A row is missing.");
}

// Our side of the comparison: a table of its own in the scratch folder. Its public methods match
// those of Theirs one for one, which lets Compare take a pair of them. Seek needs Fill to have
// run.
class Ours {
 public:
  explicit Ours(const std::string& name) : path_(ScratchFolder() / (name + ".DBF")) {
    engine::CreateTable(session_, path_, kFields,
                        {{"C_ID", "C_ID"},
                         {"C_NAME1", "UPPER(C_NAME)", "C_ID > 1"},
                         {"C_NAME", "UPPER(C_NAME)", "C_ID <> 1"},
                         {"C_NAMEID", "UPPER(C_NAME)+STR(C_ID,10)", "C_ID <> 1"}});
    table_.Open({&session_, path_}, "C_ID");
  }

  void Insert() {
    const Company& company = CompanyNumber(count_);
    table_.Add([&] {
      for (size_t i = 0; Field * field : table_.Fields()) {
        // The id comes from the row count and not from the sample data, so ids run without a gap
        // from 2.
        const int number = i == kIdColumn ? kFirstId + count_ : company.numbers[i];
        field->Set(field->Type() == FieldType::Text ? Datum(company.texts[i]) : Datum(number));
        ++i;
      }
    });
    ++count_;
  }

  void Fill() {
    // One batch for all rows, as the yardstick has one transaction.
    engine::Batch batch(session_);
    for (int i = 0; i < kRows; ++i) Insert();
    batch.Commit();
  }

  void Seek() {
    // Picks from the first 100,000 ids, 2 to 100,001, which Fill has added. Both sides start with
    // the same seed and so look for the same ids in the same order.
    const int id = kFirstId + static_cast<int>(random_() % kRows);
    Require(table_.FindKey({id}) && Read(table_) == id);
  }

  void Walk() {
    int count = 0;
    // Opens the table anew, along the name index, and leaves the position of table_ alone. The
    // count must come to count_, since no id is below 2.
    for (Table rows({&session_, path_}, "C_NAME1"); !rows.Eof(); rows.Next()) {
      count += Read(rows) > 0;
    }
    Require(count == count_);
  }

  void Reindex() { engine::RegenerateIndexes(session_, path_); }

 private:
  // Takes the id and two texts out of the row, so that both sides have to deliver values and not
  // just move along.
  static int Read(const Table& row) {
    const std::vector<Field*>& fields = row.Fields();
    Require(!fields[kNameColumn]->AsString().isEmpty() &&
            !fields[kCityColumn]->AsString().isEmpty());
    return fields[kIdColumn]->AsInteger();
  }

  Path path_;
  // Declared before table_, which holds on to its address: members are destroyed in reverse order,
  // so the table goes first.
  engine::Session session_;
  Table table_;
  int count_ = 0;
  std::minstd_rand random_;
};

// The SQLite side, with the same columns and matching index conditions. The journal mode decides
// both the file name and how commits reach the disk.
class Theirs {
 public:
  Theirs(const std::string& name, Sqlite::Journal journal)
      : database_(EmptyFile(name, journal), journal) {
    std::string columns, parameters;
    for (const engine::FieldDef& field : kFields.Fields()) {
      columns += "," + field.name + (field.type == FieldType::Text ? " TEXT" : " INTEGER");
      parameters += ",?";
    }
    database_.Run("CREATE TABLE company(" + columns.substr(1) + ");" + R"(
        CREATE INDEX by_id ON company(C_ID);
        CREATE INDEX by_name1 ON company(upper(C_NAME)) WHERE C_ID > 1;
        CREATE INDEX by_name ON company(upper(C_NAME)) WHERE C_ID <> 1;
        CREATE INDEX by_name_id ON company(upper(C_NAME), C_ID) WHERE C_ID <> 1)");
    // Preparing a statement needs the table to exist, which is why the two are optional and are
    // filled in only here.
    insert_.emplace(database_, "INSERT INTO company VALUES(" + parameters.substr(1) + ")");
    seek_.emplace(database_, "SELECT * FROM company WHERE C_ID = ?");
  }

  void Insert() {
    const Company& company = CompanyNumber(count_);
    for (int i = 0; const engine::FieldDef& field : kFields.Fields()) {
      if (field.type == FieldType::Text) {
        // Bound by address; the sample companies live until the process ends.
        insert_->Bind(i, company.utf8[i]);
      } else {
        insert_->Bind(i, i == kIdColumn ? kFirstId + count_ : company.numbers[i]);
      }
      ++i;
    }
    // Outside Fill there is no open transaction, so each insert is a commit of its own.
    insert_->Step();
    ++count_;
  }

  void Fill() {
    database_.Run("BEGIN");
    for (int i = 0; i < kRows; ++i) Insert();
    database_.Run("COMMIT");
  }

  void Seek() {
    const int id = kFirstId + static_cast<int>(random_() % kRows);
    seek_->Bind(0, id);
    Require(seek_->Step() && Read(*seek_) == id);
    // The statement still stands on the found row. The reset ends its read and allows the next
    // Bind.
    seek_->Reset();
  }

  void Walk() {
    // INDEXED BY makes SQLite use this index or fail. The condition has to imply that of the
    // partial index, so C_ID > 1 must stay although it excludes no row.
    Statement rows(
        database_,
        "SELECT * FROM company INDEXED BY by_name1 WHERE C_ID > 1 ORDER BY upper(C_NAME)");
    int count = 0;
    while (rows.Step()) count += Read(rows) > 0;
    Require(count == count_);
  }

  void Reindex() { database_.Run("REINDEX company"); }

 private:
  static Path EmptyFile(const std::string& name, Sqlite::Journal journal) {
    Path file = ScratchFolder() /
                (name + (journal == Sqlite::Journal::WriteAhead ? "_WAL" : "") + ".SQLITE");
    // A log left from an earlier database must not be taken for part of the new one.
    for (const char* end : {"", "-wal", "-shm"}) RemoveFile(file.string() + end);
    return file;
  }

  static int Read(Statement& row) {
    Require(!row.Text(kNameColumn).isEmpty() && !row.Text(kCityColumn).isEmpty());
    return row.Integer(kIdColumn);
  }

  Sqlite database_;
  // Declared after database_ so that they are finalized first; sqlite3_close refuses a connection
  // that still has statements.
  std::optional<Statement> insert_, seek_;
  int count_ = 0;
  std::minstd_rand random_;
};

// Both sides with all the companies; the figures that need no fresh ones share them.
Ours& FilledOurs() {
  static Ours side("FILLED");
  // The initialiser of a static runs once, and so does the filling.
  [[maybe_unused]] static const bool kOnce = (side.Fill(), true);
  return side;
}

Theirs& FilledTheirs(Sqlite::Journal journal) {
  static Theirs rollback("FILLED", Sqlite::Journal::Rollback);
  static Theirs write_ahead("FILLED", Sqlite::Journal::WriteAhead);
  Theirs& side = journal == Sqlite::Journal::WriteAhead ? write_ahead : rollback;
  static bool filled[2] = {};
  // Both databases are created on the first call, but each is filled only when it is first asked
  // for.
  if (!std::exchange(filled[journal == Sqlite::Journal::WriteAhead], true)) side.Fill();
  return side;
}

Result Compare(void (Ours::*ours)(), void (Theirs::*theirs)(), int turns, int calls = 1,
               Sqlite::Journal journal = Sqlite::Journal::Rollback) {
  // FilledOurs and FilledTheirs run while the arguments are put together, so the filling is over
  // before any clock starts.
  return Measure({std::bind_front(ours, &FilledOurs())},
                 {std::bind_front(theirs, &FilledTheirs(journal))}, turns, calls);
}

Result Bulk(Sqlite::Journal journal) {
  // Builds the sample companies now; otherwise the first timed Fill would pay for them.
  CompanyNumber(0);
  std::optional<Ours> ours;
  std::optional<Theirs> theirs;
  // A new, empty side for each turn. emplace destroys the old one first, so its files are closed
  // before they are replaced.
  return Measure({[&] { ours->Fill(); }, [&] { ours.emplace("BULK"); }},
                 {[&] { theirs->Fill(); }, [&] { theirs.emplace("BULK", journal); }}, 5);
}

constexpr Sqlite::Journal kWal = Sqlite::Journal::WriteAhead;

const Figure kSeek("seek", [] { return Compare(&Ours::Seek, &Theirs::Seek, 15, 5000); });
const Figure kWalk("walk", [] { return Compare(&Ours::Walk, &Theirs::Walk, 7); });
// Leaves 15 times 40, or 600, more rows in the shared tables, which is why Walk compares with
// count_ and not with kRows.
const Figure kSave("save", [] { return Compare(&Ours::Insert, &Theirs::Insert, 15, 40); });
const Figure kReindex("reindex", [] { return Compare(&Ours::Reindex, &Theirs::Reindex, 7); });
const Figure kBulk("bulk", [] { return Bulk(Sqlite::Journal::Rollback); });
// The same against SQLite with a write-ahead log on the local disk, which a shared folder cannot
// have.
const Figure kSeekWal("seek_wal",
                      [] { return Compare(&Ours::Seek, &Theirs::Seek, 15, 5000, kWal); });
const Figure kWalkWal("walk_wal", [] { return Compare(&Ours::Walk, &Theirs::Walk, 7, 1, kWal); });
const Figure kSaveWal("save_wal",
                      [] { return Compare(&Ours::Insert, &Theirs::Insert, 15, 40, kWal); });
const Figure kBulkWal("bulk_wal", [] { return Bulk(kWal); });

}  // namespace
}  // namespace vantorel::bench
