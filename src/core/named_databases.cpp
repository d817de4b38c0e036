/*
 * Lists, creates and deletes named databases, and looks after the private lookup lists and dialer
 * table beside them. A database counts as present in the list when its counter table exists, so
 * that table is made last and deleted last. Creating and deleting first take exclusive holds on
 * the tables concerned and keep them until the function ends. Copying runs inside AllOrNone, which
 * clears away a half-made set before passing the failure on.
 */
#include "core/named_databases.h"

#include "core/failure_text.h"
#include "dataset/text.h"
#include "engine/record_stream.h"
#include "engine/table_services.h"

namespace vantorel {
namespace {

using Holds = std::vector<engine::ExclusiveUse>;

// The holds are added to the caller's list one at a time, so those taken before a failure last
// until he lets go of the list.
void HoldTables(engine::Session& session, const DatabaseFileSet& database, Holds& holds) {
  for (const Path& table : database.Tables()) holds.push_back(session.HoldExclusively(table));
}

// Runs `make`; when it fails, the tables that it has made so far are removed.
void AllOrNone(engine::Session& session, const std::vector<Path>& tables, const Handler& make) {
  try {
    make();
  } catch (...) {
    // Goes through the whole list, tables not yet made included, so an Error from one deletion
    // must not stop the others.
    for (const Path& table : tables) {
      try {
        engine::DeleteTable(session, table);
      } catch (const Error&) {
        // The first failure is the one to report.
      }
    }
    throw;
  }
}

void NameCounters(AppContext& context, const DatabaseFileSet& database) {
  Table counters(context.At(database.CounterFileName));
  // The template's rows are matched by position, not by content: the first gets the companies'
  // file name, such as "CSALES.DBF", then people, contacts and deliveries. Changing this order
  // would give a counter to the wrong table.
  for (const Path& table : {database.CompaniesFileName, database.PeopleFileName,
                            database.ContactsFileName, database.CourrierFileName}) {
    if (counters.Eof()) throw Error("The template of the id counters lacks rows.");
    counters.Update([&] { counters["FILE"].Set(FromPath(table.filename())); });
    counters.Next();
  }
}

Path PrivateListsDir(const AppContext& context) {
  return Resolve(context.User.PrivateDir / "RESOURCE");
}

Path DialerTable(const AppContext& context) { return context.User.PrivateDir / "DIALER.DBF"; }

}  // namespace

QStringList ListDatabases(const Path& data_dir) {
  QStringList names;
  // "$sales.dbf" is listed as "SALES": the prefix is dropped and the rest put in capitals.
  for (const Path& counters : ListFiles(data_dir, "$*.dbf"))
    names << ToUpper(FromPath(counters.stem()).mid(1));
  names.sort();
  return names;
}

bool IsDatabaseNameTaken(const Path& data_dir, const QString& name) {
  // One of the six files is enough, so that leftovers of an incomplete database are not
  // overwritten.
  return std::ranges::any_of(DatabaseFileSet(data_dir, name).Tables(), Exists);
}

void CheckDatabaseName(AppContext& context, const QString& name) {
  if (!IsPlainFileName(name.toStdString()) || name.contains('.') || name.contains(' ') ||
      name.size() > kDatabaseNameLength) {
    context.Refuse(Msg::BadDatabaseName);
  }
}

void CreateDatabase(AppContext& context, const Path& data_dir, const QString& name) {
  // Has to come before DatabaseFileSet, whose constructor throws a plain Error for a bad name
  // instead of this message.
  CheckDatabaseName(context, name);
  const DatabaseFileSet database(data_dir, name);
  Holds holds;
  // Held before the name is looked up, so that the answer still stands when the copying starts.
  HoldTables(context.Session, database, holds);
  if (IsDatabaseNameTaken(data_dir, name)) context.Refuse(Msg::DatabaseExists);

  const auto templates = DatabaseFileSet(context.Folders.SystemDir / "DATA", "DEFAULT").Tables();
  const auto tables = database.Tables();
  // Both lists come from DatabaseFileSet::Tables, so equal indexes mean the same kind of table.
  // With six tables the loop runs from 5 down to 0. Naming the counters belongs inside, so that
  // its failure removes the copies too.
  AllOrNone(context.Session, tables, [&] {
    // The counters come last, because with them the database is listed.
    for (size_t i = tables.size(); i-- > 0;)
      engine::CopyTable(context.Session, templates[i], tables[i]);
    NameCounters(context, database);
  });
}

void DeleteDatabases(AppContext& context, const Path& data_dir, const QStringList& names) {
  // The user's own tables do not keep him from holding them, but his windows live on them.
  if (data_dir == context.CurrentDataDir() &&
      names.contains(context.CurrentDbName(), Qt::CaseInsensitive)) {
    context.Refuse(Msg::DatabaseOpenHere, context.CurrentDbName());
  }
  Holds holds;
  // Every database is held before the first is deleted, so one that is in use refuses the whole
  // request with nothing lost.
  for (const QString& name : names) {
    try {
      HoldTables(context.Session, {data_dir, name}, holds);
    } catch (const Error& error) {
      if (error.Kind() != Fault::InUse) throw;
      context.Refuse(Msg::DatabaseInUse, name);
    }
  }
  DeleteDialerTable(context);
  for (const QString& name : names) {
    try {
      // The counters go last, so that what a failure leaves can be deleted again.
      const auto tables = DatabaseFileSet(data_dir, name).Tables();
      for (auto table = tables.rbegin(); table != tables.rend(); ++table)
        engine::DeleteTable(context.Session, *table);
    } catch (const Error& error) {
      // Databases deleted earlier in the loop stay deleted; the message names the one that failed.
      context.Refuse(Msg::DatabaseNotDeleted, name + "\n\n" + FailureText(context, error));
    }
  }
}

bool HasPrivateLookupLists(const AppContext& context) {
  return !ListFiles(PrivateListsDir(context), "*.dbf").empty();
}

void CopyPrivateLookupLists(AppContext& context, const Path& data_dir) {
  const Path folder = PrivateListsDir(context);
  CreateFolders(folder);
  const auto lists = ListFiles(Resolve(data_dir / "RESOURCE"), "*.dbf");
  std::vector<Path> copies;
  copies.reserve(lists.size());
  // Kept at the same indexes as `lists`, which the copying below relies on.
  for (const Path& list : lists) copies.push_back(folder / FoldName(list.filename().string()));
  AllOrNone(context.Session, copies, [&] {
    for (size_t i = 0; i < lists.size(); ++i)
      engine::CopyTable(context.Session, lists[i], copies[i]);
  });
}

bool DialerTableHasRecords(AppContext& context) {
  const Path table = DialerTable(context);
  try {
    // A missing table counts as empty, and reading stops at the first record, which is enough for
    // the answer.
    return Exists(table) && engine::RecordReader(Resolve(table)).Next();
  } catch (const Error&) {
    return true;  // what cannot be read is not deleted unasked
  }
}

void DeleteDialerTable(AppContext& context) {
  if (Exists(DialerTable(context))) engine::DeleteTable(context.Session, DialerTable(context));
}

}  // namespace vantorel
