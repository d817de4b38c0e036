/*
 * Calls the import and export functions without a dialog and compares the resulting rows, counts
 * and failures. A test names program fields, the helpers turn them into a job that pairs them by
 * position with the columns of a text file, and the outcome tells how many records went in and
 * whether the run failed or was stopped. Rows are then read back as joined text. The tables belong
 * to one temporary office per test, so repeated imports within a test add up.
 */
#include "output/exchange/import.h"

#include <gmock/gmock.h>

#include "base/replacement.h"
#include "dataset/query.h"
#include "dataset/text.h"
#include "engine/table_services.h"
#include "harness/office.h"
#include "output/exchange/export.h"

namespace vantorel::test {
namespace {

using namespace exchange;

class ImportTest : public testing::Test {
 protected:
  // Tests name an entry by its field, which is the same in every language.
  ExchangeFieldEntry EntryOf(ProgramFile target, const std::string& field) {
    const auto entries = ReadExchangeFields(admin, target);
    const auto found = std::ranges::find(entries, field, &ExchangeFieldEntry::FieldName);
    // A name that is not offered ends the test with a clear error instead of reading past the end
    // of the entries.
    if (found == entries.end()) throw Error(field + " is not offered");
    return *found;
  }

  // The pair's number is the count of pairs so far, so the first field takes outside column 0, the
  // second column 1, and so on.
  ImportJob Job(ProgramFile target, const std::vector<std::string>& fields,
                const FileFormat& format) {
    ImportJob job{target, file, format};
    for (const std::string& field : fields)
      job.pairs.push_back({EntryOf(target, field), job.pairs.size()});
    return job;
  }

  // The text has no titles line, so its first line is already a record. The format in the job
  // decides how the file is read, although its name ends in .dbf.
  Outcome Import(ProgramFile target, const std::vector<std::string>& fields, const QString& csv,
                 const Progress& progress = {}) {
    ReplaceFile(file, ToStored(csv));
    return ImportRecords(admin, Job(target, fields, {.titles = false}), progress);
  }

  // Of the rows that the installation does not start with.
  QStringList Rows(ProgramFile target, const std::vector<std::string>& fields) {
    QStringList rows;
    for (const Record& row : RowsOf(TableOf(admin, target))) {
      // A new installation already has a company with key 1, so companies count from 2 and other
      // tables from 1.
      if (row[KeyFieldName(target)].AsInteger() < (target == ProgramFile::Companies ? 2 : 1))
        continue;
      QStringList values;
      for (const std::string& field : fields) values << row[field].AsString();
      rows << values.join('|');
    }
    return rows;
  }

  // The office must be declared first, because the two members after it are initialised from it.
  Office office;
  AppContext& admin = office.LogIn("ADMIN");
  Path file = office.ProgramDir() / "outside.dbf";
};

TEST_F(ImportTest, SkipsKnownCompaniesAddsLookupValuesAndDropsUnknownUsers) {
  AddRecord(admin, admin.Companies(), "C_ID", {{"C_NAME", "ACME LTD"}});
  const Outcome outcome =
      Import(ProgramFile::Companies, {"C_NAME", "COUNTRY_NM", "S_USERNAME"},
             "acme ltd,,\nacme,Atlantis,administrator\nΖωή,ATLANTIS,nobody\nAcme,,\n");
  EXPECT_EQ(outcome.count, 4);
  EXPECT_FALSE(outcome.failure);
  const auto countries = Table(admin.Resource("COUNTRY.DBF")).Select("COUNTRY_NM", {"ATLANTIS"});
  ASSERT_EQ(countries.size(), 1);
  const QString country = countries[0]["COUNTRY_ID"].AsString();
  EXPECT_EQ(
      Rows(ProgramFile::Companies, {"C_ID", "C_NAME", "COUNTRY_ID", "C_SMAN_ID", "C_L_CHANGE"}),
      QStringList(
          {"2|ACME LTD|||", "3|ACME|" + country + "|1|ADMIN", "4|ΖΩΗ|" + country + "|0|ADMIN"}));
  // Numbers 3 and 4 went to the two added firms. The next is 5, so skipped lines use up no number.
  EXPECT_EQ(AddRecord(admin, admin.Companies(), "C_ID", {}), 5);
  engine::CheckIntegrity(admin.Session, admin.Companies().path);
}

TEST_F(ImportTest, AFailureKeepsTheRecordsBeforeIt) {
  // 30 February does not exist, so record 3 fails and the fourth line is not imported. The first
  // two contacts share the company that record 1 created, and the two-digit year 03 becomes 2003.
  const Outcome outcome =
      Import(ProgramFile::Contacts, {"C_NAME", "N_OLDDATE"},
             "new one,31/12/1999\nnew one,1/2/03\nnew one,30/2/2000\nlate,1/1/2000");
  EXPECT_EQ(outcome.count, 2);
  const QString date = EntryOf(ProgramFile::Contacts, "N_OLDDATE").Title;
  const std::string failure = outcome.failure.value().toStdString();
  EXPECT_THAT(
      failure,
      testing::HasSubstr(
          admin.GetLangMessage(Msg::ExchangeRecordAndField).arg(3).arg(date).toStdString()));
  EXPECT_THAT(failure, testing::HasSubstr("30/2/2000"));
  EXPECT_EQ(Rows(ProgramFile::Contacts, {"N_ID", "C_ID", "N_OLDDATE", "N_STATUS"}),
            QStringList({"1|2|31/12/1999|True", "2|2|01/02/2003|True"}));
  EXPECT_EQ(Rows(ProgramFile::Companies, {"C_NAME", "C_D_CHANGE"}),
            QStringList{"NEW ONE|10/03/2026"});
  // The failed record has not used up a contact number.
  EXPECT_EQ(AddRecord(admin, admin.Contacts(), "N_ID", {}), 3);

  // A field of 999 characters is accepted and one of 1000 ends the import.
  const Outcome too_long =
      Import(ProgramFile::People, {"P_L_NAME"}, QString(999, 'A') + '\n' + QString(1000, 'B'));
  EXPECT_EQ(too_long.count, 1);
  EXPECT_TRUE(too_long.failure);
}

TEST_F(ImportTest, AFullDiskCountsOnlyWhatIsStored) {
  // The first progress call makes later file changes throw. By then one record is stored, so the
  // count must be 1 and must not include the record whose write failed.
  const Outcome outcome =
      Import(ProgramFile::People, {"P_L_NAME"}, "a\nb\nc", {[](int) {
               WatchFileChanges([](const FileChange&) { throw Error("Disk full"); });
               return true;
             }});
  // The watcher outlives the import, so it is removed before anything else writes.
  WatchFileChanges({});
  EXPECT_TRUE(outcome.failure);
  EXPECT_EQ(outcome.count, 1);
  EXPECT_EQ(Rows(ProgramFile::People, {"P_L_NAME"}), QStringList{"A"});
}

TEST_F(ImportTest, EveryTableTakesRecordsUntilItIsStopped) {
  const std::pair<ProgramFile, std::vector<std::string>> cases[] = {
      {ProgramFile::People, {"P_L_NAME", "C_NAME"}},
      {ProgramFile::Deliveries, {"R_NOTES", "P_L_NAME"}},
      {ProgramFile::Schedule, {"T_DESCRIPT", "PG_NAME"}},
      {ProgramFile::DialList, {"P_L_NAME", "C_NAME"}}};
  for (const auto& [target, fields] : cases) {
    // The callback refuses to go on at a count of 2, so keys 1 and 2 are present and the third
    // line is not.
    const Outcome outcome =
        Import(target, fields, "a,x\nb,y\nc,z", {[](int count) { return count < 2; }, {}, 1});
    EXPECT_TRUE(outcome.stopped) << outcome.failure.value_or("").toStdString();
    EXPECT_EQ(Rows(target, {KeyFieldName(target)}), QStringList({"1", "2"}));
  }
}

TEST_F(ImportTest, AGreekUserGetsDoubtfulRecordsMarked) {
  admin.User.LanguageIndex = 1;
  // Read as DOS text, the single byte \x9F gives Θ, which settles the word as Greek, and its Latin
  // look-alikes are stored as Greek letters. KAI has no such letter and stays marked.
  ReplaceFile(file, "KAI\nA\x9FHNA");
  const auto surname = ReadExchangeFields(admin, ProgramFile::People).front();
  ImportRecords(admin, {ProgramFile::People, file, {.dos = true, .titles = false}, {{surname, 0}}});
  EXPECT_EQ(Rows(ProgramFile::People, {"P_L_NAME", "P_L_CHANGE"}),
            QStringList({"KAI|?", "ΑΘΗΝΑ|ADMIN"}));
}

TEST_F(ImportTest, WhatIsExportedComesBackInEveryForm) {
  const std::vector<std::string> fields{"T_DESCRIPT", "T_DATETODO", "T_DONE_P", "T_REM_TIME"};
  const TableRef source = admin.At(office.ProgramDir() / "SOURCE.DBF");
  engine::CreateTable(admin.Session, source.path,
                      engine::Schema({{"TASK", FieldType::Text, 20},
                                      {"DAY", FieldType::Date, 8},
                                      {"DONE", FieldType::Logical, 1},
                                      {"LEAD", FieldType::Number, 8, 2}}),
                      {});
  // The first row holds both kinds of quotes, a comma and Greek letters. The second leaves the
  // text out and has a leap day, and its false and zero must come back as values and not as
  // blanks.
  AddRow(
      source,
      {{"TASK", "'ΖΩΗ' \"A\", B"}, {"DAY", QDate(1999, 12, 31)}, {"DONE", true}, {"LEAD", -1.25}});
  AddRow(source, {{"DAY", QDate(2024, 2, 29)}, {"DONE", false}, {"LEAD", 0}});
  Query rows;
  rows.Open(admin.Session, office.ProgramDir(),
            R"(select s.TASK, s.DAY, s.DONE, s.LEAD from "SOURCE.DBF" s)");
  QStringList expected;
  for (const FileKind kind : {FileKind::FixedLength, FileKind::Delimited, FileKind::CommaSeparated,
                              FileKind::DBase, FileKind::Paradox}) {
    for (const bool dos : {false, true}) {
      // The columns are start and width and follow on without a gap: 1 + 20 = 21, 21 + 10 = 31, 31
      // + 5 = 36.
      const FileFormat format{kind, {'\0', ';'}, {{1, 20}, {21, 10}, {31, 5}, {36, 8}}, dos};
      EXPECT_EQ(ExportRecords(admin, rows, file, format).failure, std::nullopt);
      ImportRecords(admin, Job(ProgramFile::Schedule,
                               {"T_DESCRIPT", "T_DATETODO", "T_DONE_P", "T_REM_TIME"}, format));
      expected << "'ΖΩΗ' \"A\", B|31/12/1999|True|-1.25"
               << "|29/02/2024|False|0";
      // Five kinds in two encodings add two rows a round, up to 20. A mismatch would carry over
      // into later rounds, so the first one ends the test.
      ASSERT_EQ(Rows(ProgramFile::Schedule, fields), expected) << static_cast<int>(kind);
    }
  }
}

TEST_F(ImportTest, AnExportHarmsNoFileThatItCannotReplace) {
  Table rows(admin.Companies());
  for (const Path& own : {admin.Companies().path, admin.People().path,
                          Path(admin.People().path).replace_extension(".mdx")}) {
    EXPECT_TRUE(ExportRecords(admin, rows, own, {FileKind::DBase}).failure) << own;
  }
  ReplaceFile(file, "older");
  // The space makes the label illegal as a dBASE field name. The export must find that out before
  // it touches the existing file.
  rows["C_NAME"].SetDisplayLabel("Company Name");
  EXPECT_EQ(ExportRecords(admin, rows, file, {FileKind::DBase}).failure,
            "\"Company Name\" is not a legal field name.");
  EXPECT_EQ(ReadWholeFile(file), "older");

  // Stopping at the first progress call leaves two lines, the titles and one record.
  EXPECT_TRUE(ExportRecords(admin, rows, file, {}, {[](int) { return false; }}).stopped);
  EXPECT_EQ(std::ranges::count(ReadWholeFile(file), '\n'), 2);
}

}  // namespace
}  // namespace vantorel::test
