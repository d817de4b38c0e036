/*
 * Drives the import and export dialog through its widgets, found by object name, then reads the
 * tables or the written file to see what the run did. Dialogs, messages and file choices are
 * modal, so a test queues the answers first and makes the click that brings them up afterwards.
 * Imports open the dialog directly for a logged-in user, while exports reach it from a report that
 * has been run. Positions passed to the lists are rows counted from 0, so a new order of fields or
 * choices changes what the tests pick.
 */
#include "output/exchange/import_export_form.h"

#include "../reports/report_fixture.h"
#include "base/replacement.h"
#include "engine/paradox/format.h"
#include "engine/table_services.h"
#include "output/exchange/outside_output.h"

namespace vantorel::test {
namespace {

using namespace exchange;

class ImportExportFormTest : public ReportWindowTest {
 protected:
  // The script is queued before ShowModal, which does not return until the dialog closes. The
  // click on CloseBtn ends it, so a script has to leave the form open with no run in progress.
  void InImportDialog(AppContext& user, std::function<void(QDialog&)> script) {
    ExpectDialog("ImportExportForm", [&](QDialog& form) {
      script(form);
      Click(form, "CloseBtn");
    });
    TImportExportForm(nullptr, user).ShowModal();
  }

  // Uses the value of file at the time of the call, so a test that points file elsewhere must do
  // so first.
  void ChooseFile(QDialog& form) {
    ExpectFileDialog(file);
    Click(form, "SpeedButtonFile");
  }

  // In the list of company fields, the tests rely on row 0 being the name, 4 the city, 5 the
  // country and 6 the phone.
  static void Pair(QDialog& form, int program_field, int outside_field) {
    ChooseItem(form, "FileFields", program_field);
    ChooseItem(form, "FieldsList", outside_field);
    Click(form, "AssignBtn");
  }

  // Answering No skips the backup but lets the import run, so the question comes first and the
  // ending follows, with the given text somewhere in it.
  void GoWithoutBackup(QDialog& form, Msg ending, const QString& containing) {
    ExpectMessage(Msg::ConfirmBackupBeforeImport, Answer::No);
    ExpectMessage(ending, Answer::Ok, containing);
    Click(form, "GoBtn");
  }

  // Counts in the C_NAME1 order, where a new office shows 0 rows until something is imported or
  // added.
  size_t Companies() { return RowsOf(admin.Companies(), "C_NAME1").size(); }

  Path file = office.ProgramDir() / "outside.csv";
};

TEST_F(ImportExportFormTest, ImportsPairedFieldsAfterABackup) {
  // The second title contains an equals sign and spaces and must still be offered as one field.
  ReplaceFile(file, "Town,Name = Firm,Street\r\nPatras,Acme,1 Quay\r\nVolos,Beacon,2 Hill\r\n");
  const Path backup = admin.CurrentDataDir() / "BACKUP";
  InImportDialog(admin, [&](QDialog& form) {
    ChooseFile(form);
    // A file without a single pair is refused before the question about the backup is asked.
    ExpectMessage(Msg::ExchangeNeedsFileAndFields);
    Click(form, "GoBtn");
    // Four assignments leave three pairs, because repeating 0 with 1 adds nothing. The double
    // click below then takes away the street, the last one, and leaves name and city.
    for (const auto& [ours, theirs] : {std::pair(0, 1), {0, 1}, {4, 0}, {1, 2}})
      Pair(form, ours, theirs);
    TakePicture(form, "import");
    DoubleClickItem(form, "PairsList", ItemsOf(form, "PairsList").last());
    EXPECT_EQ(ItemsOf(form, "PairsList").size(), 2);

    // Cancel ends the attempt at once: no ending message is queued, so a run that started here
    // would show one that the test does not expect.
    ExpectMessage(Msg::ConfirmBackupBeforeImport, Answer::Cancel);
    Click(form, "GoBtn");
    // An ordinary file where the backup folder belongs makes the backup fail. The import must then
    // not start, which the count of 0 below confirms.
    std::filesystem::remove_all(backup);
    ReplaceFile(backup, "no folder");
    ExpectMessage(Msg::ConfirmBackupBeforeImport, Answer::Yes);
    ExpectMessage(Msg::BackupBeforeImportFailed);
    Click(form, "GoBtn");
    EXPECT_EQ(Companies(), 0);

    RemoveFile(backup);
    ExpectMessage(Msg::ConfirmBackupBeforeImport, Answer::Yes);
    ExpectMessage(Msg::ExchangeDone, Answer::Ok, "2");
    Click(form, "GoBtn");
    // A backup exists from the run before. Answering No keeps that older copy and still lets the
    // import go on.
    ExpectMessage(Msg::ConfirmBackupBeforeImport, Answer::Yes);
    ExpectMessage(Msg::ConfirmReplaceBackup, Answer::No);
    ExpectMessage(Msg::ExchangeDone);
    Click(form, "GoBtn");
  });
  // Both firms were already known in the second run, so the count stays at 2 and does not become
  // 4.
  EXPECT_EQ(Companies(), 2);
  EXPECT_EQ(Table(admin.Companies()).Lookup("C_NAME", {"BEACON"})["C_CITY"].AsString(), "VOLOS");
  // The kept backup dates from before the first successful import, so its company table is empty.
  // Had the second run replaced it, two firms would be here.
  EXPECT_TRUE(RowsOf(admin.At(backup / admin.Companies().path.filename()), "C_NAME1").empty());
  EXPECT_TRUE(Exists(backup / "RESOURCE/COUNTRY.MDX"));
}

TEST_F(ImportExportFormTest, TheFirstLineNamesTheFieldsToPairWith) {
  using Steps = std::function<void(QDialog&)>;
  // The steps set how the first line is split. With titles switched off the fields are numbered,
  // in the second case the quotes are stripped from the names, and in the third a tab separates
  // them.
  const std::tuple<const char*, Steps, QStringList> cases[] = {
      {"a;b;c\r\nd;e;f\r\n",
       [](QDialog& form) {
         Fill(form, "CustomEdit2", ";");
         Click(form, "TitlesCheck");
       },
       {"FIELD #1", "FIELD #2", "FIELD #3"}},
      {"\"x\";\"y\"\r\n\"1\";\"2\"\r\n",
       [](QDialog& form) {
         Fill(form, "CustomEdit2", ";");
         ChooseItem(form, "TextDelCombo", 2);
       },
       {"x", "y"}},
      {"x\ty\r\n", [](QDialog& form) { ChooseItem(form, "FieldDelCombo", 2); }, {"x", "y"}},
  };
  for (const auto& [first_lines, steps, names] : cases) {
    ReplaceFile(file, first_lines);
    InImportDialog(admin, [&](QDialog& form) {
      // The file type comes before the steps, because choosing a type resets the delimiters, and
      // the file comes last, because its first line is read with the settings then in force.
      ChooseItem(form, "FileTypeGroup", 0);
      steps(form);
      ChooseFile(form);
      EXPECT_EQ(ItemsOf(form, "FieldsList"), names) << first_lines;
    });
  }
}

TEST_F(ImportExportFormTest, StopEndsTheImportWithoutAMessage) {
  ReplaceFile(file, "Name\nA\nB\nC\n");
  InImportDialog(admin, [&](QDialog& form) {
    ChooseFile(form);
    Pair(form, 0, 0);
    QTimer watch;
    // The timer has no interval, so it fires whenever the import lets events through. It waits
    // until the label shows record 1 and stops itself first, so that it does not fire again while
    // the confirmation is open.
    watch.callOnTimeout([&] {
      if (TextOf(form, "RecordsLabel") != Counted(Msg::ProcessingRecord, 1)) return;
      watch.stop();
      // Closing the form in the middle of a run must not take effect: the stop button is clicked
      // on it next, and the helper still clicks CloseBtn afterwards.
      form.close();
      Click(form, "StopBtn");
    });
    watch.start();
    ExpectMessage(Msg::ConfirmBackupBeforeImport, Answer::No);
    ExpectMessage(Msg::ConfirmStopExchange, Answer::Yes);
    Click(form, "GoBtn");
  });
  // The record that was finished before the stop stays, and B and C are not imported.
  EXPECT_EQ(Companies(), 1);
}

TEST_F(ImportExportFormTest, AMissingCounterStopsTheImportWithItsOwnMessage) {
  ReplaceFile(file, "Name,Country\nAcme,Atlantis\nBeacon,Atlantis\n");
  // The import draws numbers from two counters: one for the new country Atlantis and one for the
  // company itself. Without the row for either, the run has to end at its first record.
  const std::pair<TableRef, QString> counters[] = {
      {admin.ResourceCounters(), "COUNTRY.DBF"},
      {admin.DatabaseCounters(), Table(admin.Companies()).FileName()}};
  for (const auto& [table, row] : counters) {
    Table(table).DeleteAll("FILE", {row});
    InImportDialog(admin, [&](QDialog& form) {
      ChooseFile(form);
      Pair(form, 0, 0);
      Pair(form, 5, 1);
      ExpectMessage(Msg::ConfirmBackupBeforeImport, Answer::No);
      ExpectMessage(Msg::NoCounterRow);
      // The ending starts with the number of records stored, here 0, and the reason follows on the
      // next line.
      ExpectMessage(Msg::ExchangeFailed, Answer::Ok, "0\n");
      Click(form, "GoBtn");
    });
    EXPECT_EQ(Companies(), 0) << row.toStdString();
  }
}

TEST_F(ImportExportFormTest, ImportsFixedLengthTextByTheGrid) {
  // The blank, the four letters and 34 spaces fill 39 characters, so the date begins at the 40th.
  // The last line stops long before that column.
  ReplaceFile(file, "titles\r\n acme" + std::string(34, ' ') + "1999-12-31\r\n late\r\n");
  InImportDialog(admin, [&](QDialog& form) {
    ChooseItem(form, "FileTypeGroup", 0);
    TakePicture(form, "import-delimited");
    ChooseItem(form, "TextOptionsGroup", 0);
    ChooseItem(form, "DateFormat", 2);
    Fill(form, "Separator", "-");
    ChooseFile(form);
    const QStringList titles = ItemsOf(form, "FileFields");
    // The second double click on field 0 adds no row. The grid therefore holds the name in row 0
    // and the date in row 1, which the edit of row 1 below depends on.
    for (const int field : {0, 0, 20}) DoubleClickItem(form, "FileFields", titles[field]);
    TakePicture(form, "import-fixed");
    const QString changed_on = TitleOf(ReportSource::Companies, "company.C_D_CHANGE");
    // The short line is a failure and not an empty date: one record is stored, and the message
    // names record 2 and the date field.
    GoWithoutBackup(
        form, Msg::ExchangeFailed,
        "1\n" + admin.GetLangMessage(Msg::ExchangeRecordAndField).arg(2).arg(changed_on));

    // A column position that is not a number stops the run before its first record, hence the 0.
    Find<QTableWidget>(form, "FieldsGrid").item(1, 1)->setText("x");
    GoWithoutBackup(form, Msg::ExchangeFailed, "0\n" + changed_on);
  });
  EXPECT_EQ(Table(admin.Companies()).Lookup("C_NAME", {"ACME"})["C_D_CHANGE"].AsDate(),
            QDate(1999, 12, 31));
}

TEST_F(ImportExportFormTest, AGreekImportMarksOnlyWordsWithUndecidedLetters) {
  admin.User.LanguageIndex = 1;
  ReplaceFile(file, ToStored("Name,Phone\r\nΑΘΗΝΑ,210 7654321\r\nKAI,\r\nΠΑΤΡΑ,26100-12\r\n"));
  InImportDialog(admin, [&](QDialog& form) {
    ChooseFile(form);
    Pair(form, 0, 0);
    Pair(form, 6, 1);
    GoWithoutBackup(form, Msg::ExchangeDone, "3");
  });
  QStringList stamps;
  for (const Record& row : RowsOf(admin.Companies(), "C_NAME1"))
    stamps << row["C_NAME"].AsString() + "|" + row["C_TEL1"].AsString() + "|" +
                  row["C_L_CHANGE"].AsString();
  EXPECT_EQ(stamps, QStringList({"KAI||?", "ΑΘΗΝΑ|210 7654321|ADMIN", "ΠΑΤΡΑ|26100-12|ADMIN"}));
}

// A spreadsheet writes UTF-8, with its mark or without; the DOS check cannot make it DOS text.
TEST_F(ImportExportFormTest, AUtf8FileIsStoredInTheCodePageAndItsLossesAreCounted) {
  const std::string mark = "\xEF\xBB\xBF";
  // In the first case é, ☕ and ë have no place in the code page and are dropped. The message
  // counts 2, the records that lost something, and not the 3 characters.
  const struct {
    std::string bytes;
    bool dos;
    QStringList titles, names;
    QString ending;
  } cases[] = {
      {mark + "Επωνυμία,Τηλ\r\nΦοίνιξ Τρόφιμα,1\r\nCafé Ωμέγα ☕,2\r\nΑΘΗΝΑ,3\r\nZoë,4\r\n",
       false,
       {"Επωνυμία", "Τηλ"},
       {"CAF ΩΜΕΓΑ", "ZO", "ΑΘΗΝΑ", "ΦΟΙΝΙΞ ΤΡΟΦΙΜΑ"},
       "4\n\n" + admin.GetLangMessage(Msg::ImportLostCharacters).arg(2)},
      {"Name,Tel\r\nΔέλτα ΑΕ,1\r\n", true, {"Name", "Tel"}, {"ΔΕΛΤΑ ΑΕ"}, "1"},
      // The code page's own bytes are not UTF-8.
      {ToStored("Name,Tel\r\nΘήτα ΕΠΕ,1\r\n"), false, {"Name", "Tel"}, {"ΘΗΤΑ ΕΠΕ"}, "1"},
  };
  for (const auto& [bytes, dos, titles, names, ending] : cases) {
    ReplaceFile(file, bytes);
    InImportDialog(admin, [&](QDialog& form) {
      if (dos) Click(form, "DosCheck");
      ChooseFile(form);
      EXPECT_EQ(ItemsOf(form, "FieldsList"), titles);
      Pair(form, 0, 0);
      GoWithoutBackup(form, Msg::ExchangeDone, ending);
    });
    QStringList stored;
    // The cases share one table, so the names of earlier cases are still there, and each case
    // checks only that its own are among them. The total below is 4 + 1 + 1 = 6.
    for (const Record& row : RowsOf(admin.Companies(), "C_NAME1")) {
      if (!row["C_NAME"].AsString().isEmpty()) stored << row["C_NAME"].AsString();
    }
    EXPECT_THAT(stored, testing::IsSupersetOf(names)) << bytes;
  }
  EXPECT_EQ(Companies(), 6);
}

TEST_F(ImportExportFormTest, AColleagueFillsHisDialListFromATable) {
  // The table is in Paradox format although its name ends in .csv, so the type chosen in the
  // dialog decides how it is read. Reading it as dBASE is refused first.
  const auto table = CreateOutput(file, {FileKind::Paradox},
                                  {{"Name", FieldType::Text, 60}, {"Paid", FieldType::Logical, 1}});
  table->Add({"Adams", true});
  table->Commit();
  office.AddUser("ANNA", "ADAMS,ANNA");
  AppContext& anna = office.LogIn("ANNA");
  InImportDialog(anna, [&](QDialog& form) {
    ChooseItem(form, "FileCombo", 4);
    ChooseItem(form, "FileTypeGroup", 1);
    ExpectFileDialog(file);
    ExpectMessage("not a dBASE");
    Click(form, "SpeedButtonFile");
    ChooseItem(form, "FileTypeGroup", 2);
    ChooseFile(form);
    // A text field of 60 is longer than the surname it goes into. This is a warning, and the pair
    // is still used by the import.
    ExpectMessage(Msg::ImportFieldShorter);
    Pair(form, 0, 0);
    ExpectMessage(Msg::ImportFieldsIncompatible);
    Pair(form, 1, 1);
    // No question about a backup comes before this import, unlike the administrator's company
    // imports above.
    ExpectMessage(Msg::ExchangeDone);
    Click(form, "GoBtn");
  });
  EXPECT_EQ(RowsOf(TableOf(anna, ProgramFile::DialList)).at(0)["P_L_NAME"].AsString(), "ADAMS");
}

// A table that another program has left shorter than its header says gives the records that it
// holds, and then the damage; those imported stay.
TEST_F(ImportExportFormTest, ATableThatEndsEarlyGivesItsWholeRecordsAndThenTheDamage) {
  // A dBASE record starts with one byte for its deletion mark, followed by the two fields.
  constexpr size_t kRecordSize = 1 + 20 + 10;
  const struct {
    int file_type;
    FileKind kind;
    const char* name;
    std::function<void()> damage;
    int whole;
    const char* reason;
  } cases[] = {
      // In the middle of its fifth record, with six in its header.
      {1, FileKind::DBase, "cut.dbf",
       [&] { resize_file(file, file_size(file) - 1 - kRecordSize - 10); }, 4,
       "it ends before its last record."},
      {2, FileKind::Paradox, "short.db",
       [&] {
         std::string bytes = ReadWholeFile(file);
         // The header now claims 9 records while the file holds 6, so the failure is reported at
         // record 7.
         bytes[engine::paradox::kRecordCountAt] = 9;
         ReplaceFile(file, bytes);
       },
       6, "it does not hold the records that its header counts."},
  };
  QStringList expected;
  for (const auto& [file_type, kind, name, damage, whole, reason] : cases) {
    // The damage functions and ChooseFile read this member when they run, so it must be set before
    // either is called.
    file = office.ProgramDir() / name;
    const auto table =
        CreateOutput(file, {kind}, {{"NAME", FieldType::Text, 20}, {"CITY", FieldType::Text, 10}});
    for (int i = 1; i <= 6; ++i) table->Add({QString("%1 %2").arg(name).arg(i), "Volos"});
    table->Commit();
    damage();
    for (int i = 1; i <= whole; ++i) expected << QString(name).toUpper() + ' ' + QString::number(i);
    InImportDialog(admin, [&](QDialog& form) {
      ChooseItem(form, "FileTypeGroup", file_type);
      ChooseFile(form);
      EXPECT_EQ(ItemsOf(form, "FieldsList"), QStringList({"NAME", "CITY"}));
      Pair(form, 0, 0);
      Pair(form, 4, 1);
      GoWithoutBackup(form, Msg::ExchangeFailed,
                      admin.GetLangMessage(Msg::ExchangeFailed) + QString::number(whole) + '\n' +
                          admin.GetLangMessage(Msg::ExchangeRecord).arg(whole + 1) + ' ' +
                          FromPath(file) + " is damaged: " + reason);
    });
  }
  QStringList names;
  for (const Record& row : RowsOf(admin.Companies(), "C_NAME1")) names << row["C_NAME"].AsString();
  EXPECT_EQ(names, expected);
  // A run that ends in damage must still leave the company table and its indexes in agreement.
  engine::CheckIntegrity(admin.Session, admin.Companies().path);
}

TEST_F(ImportExportFormTest, ExportsAReportWithSavedSettings) {
  AddCompany("ACME", {{"C_CITY", "PATRAS"}});
  TReportForm& report = OpenReport(ReportSource::Companies, {"company.C_NAME", "company.C_CITY"});
  ExpectMessage(Msg::RunReportFirst);
  Choose(report, "ExportReport");
  Choose(report, "SeeReport");
  // Existing content makes the export ask before it overwrites. After No it must be unchanged.
  ReplaceFile(file, "older");
  ExpectDialog("ImportExportForm", [&](QDialog& form) {
    ChooseItem(form, "FileTypeGroup", 0);
    Fill(form, "CustomEdit2", "|");
    ExpectFileDialog(office.ProgramDir() / "bars.exp");
    Choose(form, "SaveSettings1");
    // Moves the form away from the saved state, so that loading has something to restore. The
    // exported text at the end shows that the file type came back as well as the delimiter.
    ChooseItem(form, "TextOptionsGroup", 0);
    TakePicture(form, "export");
    ChooseItem(form, "FileTypeGroup", 1);
    ExpectFileDialog(office.ProgramDir() / "bars.exp");
    Choose(form, "LoadSettings1");
    EXPECT_EQ(TextOf(form, "CustomEdit2"), "|");

    ChooseFile(form);
    ExpectMessage(Msg::ConfirmOverwriteFile, Answer::No);
    Click(form, "GoBtn");
    EXPECT_EQ(ReadWholeFile(file), "older");
    ExpectMessage(Msg::ConfirmOverwriteFile, Answer::Yes);
    ExpectMessage(Msg::ExchangeDone, Answer::Ok, "1");
    Click(form, "GoBtn");
    Click(form, "CloseBtn");
  });
  Choose(report, "ExportReport");
  const QStringList titles =
      TitlesOf(ReportSource::Companies, {"company.C_NAME", "company.C_CITY"});
  // The chosen separator also closes the last field of a line, unlike the default comma in the
  // next test.
  EXPECT_EQ(ReadWholeFile(file), ToStored(titles.join('|') + "|\r\nACME|PATRAS|\r\n"));
}

TEST_F(ImportExportFormTest, TheDelimiterChoicesShapeTheExportedLines) {
  // The comma in the name forces quotes around it, and the leading minus in the city brings an
  // apostrophe before it. With tabs between the fields, neither is added.
  AddCompany("A,B", {{"C_CITY", "-C"}});
  TReportForm& report = OpenReport(ReportSource::Companies, {"company.C_NAME", "company.C_CITY"});
  Choose(report, "SeeReport");
  const QStringList titles =
      TitlesOf(ReportSource::Companies, {"company.C_NAME", "company.C_CITY"});
  const QString& name = titles[0];
  const QString& city = titles[1];
  using Steps = std::function<void(QDialog&)>;
  // The steps are captured by copy, since the reference may be to a temporary that is gone by the
  // time the dialog runs them.
  const auto ascii = [](const Steps& more) {
    return [more](QDialog& form) {
      ChooseItem(form, "FileTypeGroup", 0);
      more(form);
    };
  };
  const std::pair<Steps, QString> cases[] = {
      {[](QDialog&) {}, name + ',' + city + "\r\n\"A,B\",'-C\r\n"},
      {ascii([](QDialog&) {}), name + ',' + city + "\r\n\"A,B\",'-C\r\n"},
      {ascii([](QDialog& form) { ChooseItem(form, "TextDelCombo", 1); }),
       '\'' + name + "','" + city + "'\r\n'\"A,B\"',''-C'\r\n"},
      // A character of his own puts the list's choice aside, and the list puts his aside.
      {ascii([](QDialog& form) {
         ChooseItem(form, "TextDelCombo", 2);
         Fill(form, "CustomEdit1", "#");
         EXPECT_EQ(Find<QComboBox>(form, "TextDelCombo").currentIndex(), 0);
       }),
       '#' + name + "#,#" + city + "#\r\n#\"A,B\"#,#'-C#\r\n"},
      {ascii([](QDialog& form) {
         Fill(form, "CustomEdit1", "#");
         ChooseItem(form, "TextDelCombo", 1);
         EXPECT_EQ(TextOf(form, "CustomEdit1"), "");
         ChooseItem(form, "TextDelCombo", 0);
       }),
       name + ',' + city + "\r\n\"A,B\",'-C\r\n"},
      {ascii([](QDialog& form) {
         ChooseItem(form, "FieldDelCombo", 2);
         ChooseItem(form, "RecordDelCombo", 4);
       }),
       name + '\t' + city + "\t\r\nA,B\t-C\t\r\n"},
      {ascii([](QDialog& form) {
         Fill(form, "CustomEdit2", ";");
         Fill(form, "CustomEdit2", "");
         Click(form, "TitlesCheck");
       }),
       "\"A,B\",'-C\r\n"},
      // Another file type starts again from its own delimiters.
      {ascii([](QDialog& form) {
         ChooseItem(form, "TextDelCombo", 1);
         ChooseItem(form, "FieldDelCombo", 3);
         ChooseItem(form, "FileTypeGroup", 3);
         EXPECT_FALSE(Find(form, "TextDelCombo").isVisible());
         EXPECT_FALSE(Find(form, "TitlesCheck").isVisible());
       }),
       name + ',' + city + "\r\n\"A,B\",'-C\r\n"},
  };
  for (const auto& [steps, lines] : cases) {
    // With the old file gone, the export does not ask about overwriting, a message that this loop
    // does not expect.
    RemoveFile(file);
    ExpectDialog("ImportExportForm", [&](QDialog& form) {
      steps(form);
      ChooseFile(form);
      ExpectMessage(Msg::ExchangeDone, Answer::Ok, "1");
      Click(form, "GoBtn");
      Click(form, "CloseBtn");
    });
    Choose(report, "ExportReport");
    EXPECT_EQ(FromStored(ReadWholeFile(file)), lines);
  }
}

}  // namespace
}  // namespace vantorel::test
