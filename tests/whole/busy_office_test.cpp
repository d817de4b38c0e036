// Eight users at work on one root while their processes are killed at random.
// VANTOREL_KILLS lengthens the run.
#include <QFile>
#include <iostream>
#include <map>
#include <set>
#include <thread>

#include "comms/mail/mail_store.h"
#include "contacts/company_rules.h"
#include "contacts/log/contact_rules.h"
#include "dataset/text.h"
#include "files/processes.h"
#include "harness/window_fixture.h"
#include "sample/sample_data.h"
#include "schedule/entry_rules.h"
#include "whole.h"

namespace vantorel::test {
namespace {

using namespace std::chrono_literals;

// This is also the number of processes still running when the kills are over, which the last check
// of the tally relies on.
constexpr int kUsers = 8;

QString LoginOf(int user) { return QString("USER%1").arg(user); }

// Notes each piece of work in a ledger once the application has said that it is saved.
class Clerk {
 public:
  Clerk(AppContext& user, const Path& ledger, RecordId shared_company, unsigned seed)
      : user_(user), ledger_(FromPath(ledger)), shared_company_(shared_company), dice_(seed) {
    // Appending lets all the processes share one ledger without overwriting each other, and
    // without a buffer a note that was written cannot be lost when its process is killed.
    ledger_.open(QIODevice::Append | QIODevice::Unbuffered);
  }

  // Ends only by a kill or an exception. A locked record is part of normal work with several
  // users: it is noted, the rest of that customer is dropped and the next one begins. Any other
  // error is noted as failed, which fails the test, and ends the process.
  [[noreturn]] void Work() {
    for (;;) {
      try {
        ServeCustomer(dice_.Digits(12));
        RaiseSharedTally();
      } catch (const Error& error) {
        Note(error.Kind() == Fault::Locked ? "refused" : "failed", 0, error.what());
        if (error.Kind() != Fault::Locked) throw;
      }
    }
  }

 private:
  // Stores one customer's records under a common mark, by which the test later connects them. Each
  // note follows its save, so a noted record must be found afterwards.
  void ServeCustomer(const QString& mark) {
    const RecordId company = AddRecord(user_, user_.Companies(), "C_ID", {{"C_NAME", mark}});
    Note("company", company, mark);

    const bool passing = dice_.OneIn(3);
    // The contact rules fetch party_ through a callback, so the company has to be in place before
    // the contact is added.
    party_.company = companies_.Lookup("C_ID", {company});
    contacts_.Add([&] {
      contacts_["C_ID"].Set(company);
      contacts_["N_NOTES"].Set(mark);
    });
    Note("contact", contacts_["N_ID"].AsInteger(), mark);

    tasks_.Add([&] {
      tasks_["T_DESCRIPT"].Set(mark);
      tasks_["T_DATETODO"].Set(user_.Today());
    });
    Note("task", tasks_["T_ID"].AsInteger(), mark);

    const MailMessage message{.subject = mark, .body = mark.repeated(50), .from_user = true};
    Note("mail", mail_.Send(message, {.to = {1, user_.User.CurrentUserId}}), mark);

    // FindKey also moves companies_ to the record that Delete removes below.
    if (!passing || !companies_.FindKey({company})) return;
    // Written before the first change: from here until the note of deletion a kill may leave the
    // company either there or gone, and the test must not insist on one of them.
    Note("deleting", company, mark);
    CompanyDependants(user_).Release(company);
    companies_.Delete();
    Note("deleted", company, mark);
  }

  void RaiseSharedTally() {
    companies_.FindKey({shared_company_});
    Field& tally = companies_["C_USER1"];
    // The old count is read inside the update. Read before it, another user's raise could come in
    // between and be overwritten.
    companies_.Update([&] { tally.Set(QString::number(tally.AsString().toInt() + 1)); });
    Note("tally", 0, {});
  }

  // Writes the line in a single call. ReadLedger splits it at tabs and line ends, so the mark must
  // contain neither.
  void Note(const char* what, RecordId id, const QString& mark) {
    ledger_.write(QString("%1\t%2\t%3\n").arg(what).arg(id).arg(mark).toUtf8());
  }

  AppContext& user_;
  QFile ledger_;
  RecordId shared_company_;
  sample::Dice dice_;
  // The rules below take references to the tables and use party_, so these have to be declared
  // before them.
  Party party_;
  Table companies_{user_.Companies(), "C_ID"};
  Table contacts_{user_.Contacts(), "N_ID"};
  ContactRules contact_rules_{user_, contacts_, [this] { return party_; }};
  Table tasks_{user_.Common("PTM.DBF"), "T_ID"};
  EntryRules task_rules_{user_, tasks_, user_.User.CurrentUserId};
  MailStore mail_{user_};
};

struct Entry {
  RecordId id;
  QString mark;
};

std::map<QString, std::vector<Entry>> ReadLedger(const Path& ledger) {
  std::map<QString, std::vector<Entry>> entries;
  QFile file(FromPath(ledger));
  file.open(QIODevice::ReadOnly);
  while (!file.atEnd()) {
    // chopped(1) removes the line feed, which would otherwise become part of the mark.
    const QStringList cells = QString(file.readLine()).chopped(1).split('\t');
    entries[cells.at(0)].push_back({cells.at(1).toInt(), cells.at(2)});
  }
  return entries;
}

std::set<QString> MarksOf(const std::vector<Entry>& entries) {
  std::set<QString> marks;
  for (const Entry& entry : entries) marks.insert(entry.mark);
  return marks;
}

TEST(BusyOffice, LosesNothingThatWasSaved) {
  Office office;
  const TempFolder scratch;
  const Path ledger = scratch / "ledger";
  for (int user = 0; user < kUsers; ++user) office.AddUser(LoginOf(user), LoginOf(user));
  // The founder's context lives only inside the lambda and is gone before the first process
  // starts.
  const RecordId shared_company = [&] {
    AppContext founder(office.Root());
    founder.User = CurrentUser::From(Table(founder.Users()).Lookup("S_LOGIN", {"ADMIN"}));
    founder.AssignFiles(DatabaseKind::Shared);
    return AddRecord(founder, founder.Companies(), "C_ID", {{"C_NAME", "EVERYBODY'S"}});
  }();

  const int kills = Setting("VANTOREL_KILLS", 40);
  {
    std::array<std::optional<ChildProcess>, kUsers> desks;
    unsigned seed = 0;
    const auto start = [&](int user) {
      // A new seed for every start gives a restarted desk other marks than its predecessor had.
      // With repeated marks the deletion of one company would excuse the loss of another.
      ++seed;
      // emplace first destroys the process that sits at this desk, which kills it, and then starts
      // its successor.
      desks[user].emplace(
          [&] { Clerk(office.LogIn(LoginOf(user)), ledger, shared_company, seed).Work(); });
    };
    for (int user = 0; user < kUsers; ++user) start(user);
    // Waits up to a minute, 600 times 100 ms, for a first deletion, so that the kills meet users
    // who are in the middle of all kinds of work.
    for (int wait = 0; wait < 600 && !ReadLedger(ledger).contains("deleted"); ++wait)
      std::this_thread::sleep_for(100ms);
    sample::Dice dice(1);
    for (int kill = 0; kill < kills; ++kill) {
      std::this_thread::sleep_for(1ms * dice.Below(120));
      start(dice.Below(kUsers));
    }
  }

  AppContext& admin = office.LogIn("ADMIN");
  auto entries = ReadLedger(ledger);
  for (const Entry& failure : entries["failed"]) ADD_FAILURE() << failure.mark.toStdString();
  // Without a deletion on record, the checks of what has to be gone would pass without testing
  // anything.
  EXPECT_FALSE(entries["deleted"].empty());
  const std::set<QString> deleting = MarksOf(entries["deleting"]);
  const std::set<QString> deleted = MarksOf(entries["deleted"]);
  // Contacts disappear with their company, while tasks and mail stay and must be found even when
  // the company was deleted.
  const struct {
    const char* kind;
    TableRef table;
    const char *id, *mark;
    bool goes_with_company;
  } books[] = {{"company", admin.Companies(), "C_ID", "C_NAME", true},
               {"contact", admin.Contacts(), "N_ID", "N_NOTES", true},
               {"task", admin.Common("PTM.DBF"), "T_ID", "T_DESCRIPT", false},
               {"mail", admin.Common("MAIL.DBF"), "M_ID", "M_SUBJECT", false}};
  for (const auto& book : books) {
    std::map<RecordId, QString> stored;
    for (const Record& row : RowsOf(book.table)) {
      EXPECT_TRUE(stored.emplace(row[book.id].AsInteger(), row[book.mark].AsString()).second)
          << "two of " << book.kind << ' ' << row[book.id].AsInteger();
    }
    // A record whose company was never up for deletion must be stored with its mark, and one whose
    // company is noted as deleted must be gone. If the ledger has only the start of a deletion,
    // either outcome is accepted and nothing is checked.
    for (const auto& [id, mark] : entries[book.kind]) {
      if (!book.goes_with_company || !deleting.contains(mark)) {
        // For a missing id the brackets insert an empty mark, so a lost record shows up as a
        // mismatch.
        EXPECT_EQ(stored[id], mark) << book.kind << ' ' << id;
      } else if (deleted.contains(mark)) {
        EXPECT_FALSE(stored.contains(id)) << book.kind << ' ' << id;
      }
    }
  }
  // A process may be killed between its save and its note.
  const Record shared = Table(admin.Companies()).Lookup("C_ID", {shared_company});
  const int unnoted = shared["C_USER1"].AsString().toInt() - std::ssize(entries["tally"]);
  // Each process can die at most once between raising the tally and noting it, and kills + kUsers
  // processes were started: with 40 kills the difference is between 0 and 48. A negative one means
  // that a noted raise was lost.
  EXPECT_THAT(unnoted, testing::AllOf(testing::Ge(0), testing::Le(kills + kUsers)));
  ExpectSoundTables(admin);

  std::cout << kills << " kills:";
  for (const auto& [kind, noted] : entries)
    std::cout << ' ' << kind.toStdString() << ' ' << noted.size();
  std::cout << '\n';
}

}  // namespace
}  // namespace vantorel::test
