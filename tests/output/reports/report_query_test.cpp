/*
 * Checks the query made from a report definition by running it on a small office of known records
 * and comparing the rows. Choose loads a source into `report` and picks columns with their
 * filters, and Rows then runs that definition into `query`, so the choice comes first. Rows gives
 * one string, with values split by ':' and rows by '|'. The later tests change folders, list files
 * and saved reports on disk and expect the right rows or a refusal.
 */
#include "output/reports/report_query.h"

#include <random>

#include "harness/office.h"
#include "output/reports/saved_report.h"
#include "output/text_lines.h"

namespace vantorel::test {
namespace {

using enum ReportSource;
using Setting = std::function<void(ReportFieldEntry&)>;
using Choices = std::vector<std::pair<QString, Setting>>;

// Captures by value, because the setting is kept in a table of cases and runs later, when the
// arguments may be gone.
Setting Range(const QString& from, const QString& to) {
  return [=](ReportFieldEntry& entry) {
    std::tie(entry.FromValue, entry.ToValue) = std::pair(from, to);
  };
}
// What a value means depends on the entry: for COUNTRY_NM it is the country's id, 19 for GREECE,
// while for N_TYPE 1 finds the type stored as "0" and 2 the one stored as "1".
Setting Among(const std::vector<int>& values, bool negated = false) {
  return [=](ReportFieldEntry& entry) {
    std::tie(entry.ValueList, entry.NotFlag) = std::pair(values, negated);
  };
}
void Descending(ReportFieldEntry& entry) { entry.SortOrder = ReportSorting::Descending; }

class ReportQueryTest : public testing::Test {
 protected:
  ReportQueryTest() {
    const auto add = [this](const TableRef& table, const char* id, const Values& values) {
      return AddRecord(admin, table, id, values);
    };
    const RecordId irish =
        add(admin.Companies(), "C_ID",
            {{"C_NAME", "O'BRIEN \"#$\""}, {"COUNTRY_ID", 23}, {"C_SMAN_ID", 0}});
    add(admin.Companies(), "C_ID",
        {{"C_NAME", "ΡΟΔΟΣ"},
         {"COUNTRY_ID", 19},
         {"C_SMAN_ID", boris},
         {"C_E_MAIL", "info@rodos"}});
    // Country 999 matches no country, so this company shows a blank one and must still appear in
    // the results.
    add(admin.Companies(), "C_ID", {{"C_NAME", "ΣΑΜΟΣ"}, {"COUNTRY_ID", 999}});
    add(admin.People(), "P_ID", {{"P_L_NAME", "KELLY"}, {"C_ID", irish}, {"COUNTRY_ID", 19}});
    add(admin.People(), "P_ID", {{"P_L_NAME", "LONER"}, {"C_ID", 0}});
    const auto contact = [&](const char* notes, RecordId owner, bool hidden, const char* type,
                             int day) {
      add(admin.Contacts(), "N_ID",
          {{"N_NOTES", notes},
           {"N_OWNER_ID", owner},
           {"N_PRIVATE", hidden},
           {"N_TYPE", type},
           {"C_ID", irish},
           {"N_OLDDATE", QDate(2026, 3, day)}});
    };
    // ADMIN, user 1, is to see its own private contact and the open one of boris, but not his
    // private one. Clara's is not private, yet the rights written for her below keep it out, which
    // leaves "mine" and "open".
    contact("mine", 1, true, "0", 1);
    contact("open", boris, false, "1", 2);
    contact("secret", boris, true, "1", 3);
    contact("refused", clara, false, "1", 4);
    admin.SettingsOf(clara).Write(settings::kContactsRights, "[1,1]");
    add(admin.Deliveries(), "R_ID", {{"R_NOTES", "soon"}, {"R_PRIORITY", "1"}, {"R_COU_ID", 0}});
    add(admin.Deliveries(), "R_ID", {{"R_NOTES", "exact"}, {"R_PRIORITY", "3"}, {"R_DONE", true}});
    for (const RecordId user : {1, boris}) {
      AddRow(admin.Common("PTM.DBF"),
             {{"T_ID", user}, {"S_USER_ID", user}, {"T_DESCRIPT", user == 1 ? "own" : "other"}});
    }
  }

  void Choose(ReportSource source, const Choices& choices) {
    // Loading a source has to empty `Chosen` too, since the cases share one report and the loop
    // appends. A setting written {} in the cases leaves its entry as loaded.
    report.AssignFromFile(source);
    for (const auto& [column, setting] : choices) {
      report.Chosen.push_back(report.GetLoadIndex(column));
      Fire(setting, report.Entry(report.Chosen.back()));
    }
  }

  QString Rows() {
    QStringList rows;
    // The run leaves the query on its first row. `query` is a member, so a test can still ask for
    // its RecordCount afterwards.
    for (RunReport(report, {}, query); !query.Eof(); query.Next()) {
      QStringList values;
      for (const Field* field : query.Fields()) values << field->AsString();
      rows << values.join(':');
    }
    return rows.join('|');
  }

  // Members are built from the top down: the users and the login need the office, and the report
  // needs the login.
  Office office;
  const RecordId boris = office.AddUser("BORIS", "BORIS");
  const RecordId clara = office.AddUser("CLARA", "CLARA");
  AppContext& admin = office.LogIn("ADMIN");
  ReportDefinition report{admin};
  Query query;
};

TEST_F(ReportQueryTest, FiltersSelectWhatTheirLabelsSay) {
  const QString irish = "O'BRIEN \"#$\"";
  // A few cases traced: names from "Ρ" to "Ρ" give ΡΟΔΟΣ, so the upper end takes in longer names
  // that begin with it, and "INFO" finds info@rodos whatever the case of its letters. Leaving out
  // country 19 keeps the company with the unknown country. The date filter accepts a two-digit
  // year and leaves out its end day. Value 0 stands for neither state of R_DONE@, so leaving it
  // out keeps both rows.
  const std::tuple<ReportSource, Choices, QString> cases[] = {
      {Companies, {{"C_NAME", Range(irish, irish)}}, irish},
      {Companies, {{"C_NAME", Range("\") OR (\"", "")}}, irish + "|ΡΟΔΟΣ|ΣΑΜΟΣ"},
      // Were they spliced into the query, these would select every company.
      {Companies, {{"C_NAME", Range("Ω\") OR (\"A\" = \"A", "")}}, ""},
      {Companies, {{"C_NAME", Range("", "A\") OR (\"A\" <> \"")}}, ""},
      {Companies, {{"C_NAME", Range("Ω' OR 'A' = 'A", "")}}, ""},
      {Companies, {{"C_NAME", Range("Ρ", "Ρ")}}, "ΡΟΔΟΣ"},
      {Companies, {{"C_E_MAIL", Range("", "INFO")}}, "info@rodos"},
      {Companies, {{"COUNTRY_NM", Descending}, {"S_USERNAME", {}}}, "IRELAND:|GREECE:BORIS|:"},
      {Companies, {{"COUNTRY_NM", Among({19, 4})}}, "GREECE"},
      {Companies, {{"COUNTRY_NM", Among({19}, true)}}, "IRELAND|"},
      {PeopleAndCompanies,
       {{"pcountry", {}}, {"C_NAME", {}}, {"P_L_NAME", {}}},
       "GREECE:" + irish + ":KELLY|:ΡΟΔΟΣ:|:ΣΑΜΟΣ:"},
      {PeopleAndCompanies,
       {{"C_NAME", Range("A", "")}, {"P_L_NAME", {}}, {"CCAT2_NM", {}}},
       irish + ":KELLY:"},
      {People, {{"P_L_NAME", {}}, {"C_NAME", {}}}, "KELLY:" + irish + "|LONER:"},
      {Contacts, {{"N_NOTES", {}}}, "mine|open"},
      {Contacts, {{"N_NOTES", {}}, {"N_TYPE", Among({1})}}, "mine:0"},
      {Contacts, {{"N_NOTES", {}}, {"N_TYPE", Among({2})}}, "open:1"},
      {Contacts, {{"N_OLDDATE", Range("1/3/26", "2/3/2026")}}, "01/03/2026"},
      {Courier, {{"R_NOTES", {}}, {"R_PRIORITY", Among({3})}}, "exact:3"},
      {Courier, {{"R_NOTES", {}}, {"R_DONE@", Among({1})}}, "soon:"},
      {Courier, {{"R_NOTES", {}}, {"R_DONE@", Among({1}, true)}}, "exact:True"},
      {Courier, {{"R_NOTES", {}}, {"R_DONE@", Among({0}, true)}}, "soon:|exact:True"},
      {PTM, {{"T_DESCRIPT", {}}, {"PG_NAME", Among({5}, true)}}, "own:"},
  };
  for (const auto& [source, choices, rows] : cases) {
    Choose(source, choices);
    EXPECT_EQ(Rows(), rows) << ComposeQuery(report).toStdString();
  }
}

TEST_F(ReportQueryTest, EveryEntryRunsAloneWithItsFilterAndWithAllOthers) {
  // Rows expected without a filter. People with companies make 3: KELLY with the Irish company and
  // two companies without people, while LONER has no company and is left out.
  const std::pair<ReportSource, int> row_counts[] = {
      {PeopleAndCompanies, 3}, {Companies, 3}, {People, 2}, {Contacts, 2}, {Courier, 2}, {PTM, 1}};
  for (const auto& [source, row_count] : row_counts) {
    report.AssignFromFile(source);
    std::vector<int> all;
    // Runs over a copy, because the body changes the live entry and puts it back from the copy at
    // the end.
    for (const ReportFieldEntry& listed : std::vector(report.Entries())) {
      SCOPED_TRACE(listed.SelectExpr.toStdString());
      all.insert(all.begin(), listed.SlotNumber);
      report.Chosen = {listed.SlotNumber};
      // In this source such an entry is refused on its own and runs once a column of people is
      // chosen with it.
      if (source == PeopleAndCompanies && listed.FromItem.startsWith("\"%\"")) {
        EXPECT_THROW(Rows(), Refusal);
        report.Chosen.push_back(report.GetLoadIndex("people.P_L_NAME"));
      }
      Rows();
      // The same count for each entry shows that joining its table neither drops a row nor doubles
      // one.
      EXPECT_EQ(query.RecordCount(), row_count);

      ReportFieldEntry& entry = report.Entry(listed.SlotNumber);
      // Range and list are both filled, so whichever the entry's filter uses has a value. Which
      // rows remain depends on the entry, so only the absence of an error is checked.
      Range("1/1/2000", "1/1/2100")(entry);
      Among({1, 2})(entry);
      Descending(entry);
      EXPECT_NO_THROW(Rows());
      if (entry.FilterKind == ReportFilter::LookupValues) {
        const Table lookup(report.LookupTableOf(entry), entry.LookupIndex.toStdString());
        EXPECT_NO_THROW(lookup.Lookup(entry.DisplayField.toStdString(), {"A"}));
        EXPECT_NO_THROW(report.ReadList(entry));
      } else if (entry.FilterKind > ReportFilter::LookupValues) {
        EXPECT_GE(report.ReadList(entry).size(), 3);
      }
      entry = listed;
    }
    report.Chosen = all;
    Rows();
    EXPECT_EQ(query.RecordCount(), row_count);
  }
}

TEST_F(ReportQueryTest, SignsInTheNamesOfFoldersAndTablesMeanNothing) {
  const Path folder = office.Root() / "a\"b'#$@&%";
  std::filesystem::copy(admin.User.PrivateDir, folder, std::filesystem::copy_options::recursive);
  admin.User.PrivateDir = folder;
  // Points the tables at the renamed copy before the company is added. The single row expected
  // shows that the query reads that folder, as the three companies of the fixture are not in it.
  admin.AssignFiles(DatabaseKind::Private);
  AddRecord(admin, admin.Companies(), "C_ID", {{"C_NAME", "OWN"}, {"COUNTRY_ID", 19}});
  Choose(Companies, {{"COUNTRY_NM", {}}});
  EXPECT_EQ(Rows(), "GREECE");
}

TEST_F(ReportQueryTest, ASavedReportCannotChangeTheQueryOrNameAFile) {
  Choose(Contacts, {{"N_NOTES", {}}, {"NSUBJ_NM", Among({2}, true)}});
  SavedReportFile saved{.source = Contacts, .fields = report.ChosenEntries()};
  saved.columns << "contacts.N_GONE"
                << "contacts.N_NOTES"
                << "subject.NSUBJ_NM";
  const Path precious = admin.User.PrivateDir / "SAVE/precious.txt";
  WriteLines(precious, {"kept"});
  // Overwrites the fixed condition and the list file in the saved fields. Restore must take both
  // from the report's own description: the hidden contacts stay out, the list still comes from its
  // table, and the unknown column N_GONE is dropped.
  for (ReportFieldEntry& field : saved.fields) {
    field.FixedWhere = kNoLine;
    field.ListFile = "precious.txt";
  }
  saved.Restore(report);
  EXPECT_EQ(Rows(), "mine:|open:");
  EXPECT_EQ(report.ReadList(report.ChosenEntries().back()), QStringList{"OFFER"});
  report.AssignFromFile(Companies);
  EXPECT_THAT(ListFiles(precious.parent_path(), "*"), testing::ElementsAre(precious));
}

TEST_F(ReportQueryTest, AChoiceWhoseListIsNotInstalledOffersNothingAndSparesTheUsersFiles) {
  RemoveFile(admin.Folders.ReportsDir / "l_yesno.rpt");
  // The user's file has the same name as the missing list, so it must be neither read as that list
  // nor removed when another source is loaded.
  const Path own = admin.User.PrivateDir / "SAVE/l_yesno.rpt";
  WriteLines(own, {"a report of the user's"});
  report.AssignFromFile(Courier);
  const ReportFieldEntry& done = report.Entry(report.GetLoadIndex("R_DONE@"));
  EXPECT_EQ(done.ListFile, "l_yesno.rpt");
  EXPECT_EQ(report.ReadList(done), QStringList());
  EXPECT_GE(report.ReadList(report.Entry(report.GetLoadIndex("R_PRIORITY"))).size(), 3);
  report.AssignFromFile(Companies);
  EXPECT_EQ(ReadLines(own), QStringList{"a report of the user's"});
}

TEST_F(ReportQueryTest, DamagedDescriptionsAndSavedReportsRunOrAreRefused) {
  Choose(Contacts,
         {{"N_TYPE", Among({1})}, {"C_NAME", Among({2})}, {"N_OLDDATE", Range("1/1/26", "")}});
  SavedReportFile saved{.source = Contacts, .fields = report.ChosenEntries()};
  for (ReportFont& area : saved.fonts) area.font.setPointSize(9);
  for (const ReportFieldEntry& field : saved.fields) saved.columns << field.SelectExpr;
  const Path file = admin.User.PrivateDir / "SAVE/calls.rpt";
  saved.Write(file);

  // Seeded with its default, the generator gives the same damage in each run, so a failure can be
  // repeated.
  std::minstd_rand random;
  for (const Path& victim : {file, admin.Folders.ReportsDir / "cndesc.rpt"}) {
    const QStringList whole = ReadLines(victim);
    for (int round = 0; round < 150; ++round) {
      QStringList lines = whole;
      const QString& other = whole[random() % whole.size()];
      // One line in the first 110 is replaced in a round, in turn by another line, its own first
      // half, -1 or a huge number.
      QString& line = lines[random() % 110 % whole.size()];
      line =
          std::array<QString, 4>{other, line.left(line.size() / 2), "-1", "2000000000"}[round % 4];
      WriteLines(victim, lines);
      // A damaged file may still run or may throw Error with a message. An exception of another
      // kind is not caught here and fails the test.
      try {
        SavedReportFile::Read(file).Restore(report);
        Rows();
      } catch (const Error& failure) {
        EXPECT_STRNE(failure.what(), "");
      }
    }
    // Puts the file back, so that the next one is damaged beside a whole one.
    WriteLines(victim, whole);
  }
}

}  // namespace
}  // namespace vantorel::test
