#pragma once

#include "core/app_context.h"

// Creating, listing and deleting the named databases of the shared and of the private folder.
namespace vantorel {

inline constexpr int kDatabaseNameLength = 7;

// The names that have a counter table, in capitals and in order.
QStringList ListDatabases(const Path& data_dir);
// True when any of the six tables exists.
bool IsDatabaseNameTaken(const Path& data_dir, const QString& name);
// Refuses with Msg::BadDatabaseName unless the name can be part of a file name everywhere.
void CheckDatabaseName(AppContext& context, const QString& name);

// From the templates. It never replaces a table, and a failure leaves none behind.
void CreateDatabase(AppContext& context, const Path& data_dir, const QString& name);
// Deletes nothing, and refuses with Msg::DatabaseInUse, while another user has one of them open,
// and with Msg::DatabaseOpenHere when one of them is the database that this user works in.
void DeleteDatabases(AppContext& context, const Path& data_dir, const QStringList& names);

// The lookup lists that all private databases of the user share.
bool HasPrivateLookupLists(const AppContext& context);
// From the RESOURCE folder below `data_dir`: all of them, or none.
void CopyPrivateLookupLists(AppContext& context, const Path& data_dir);

// DIALER.DBF in the private folder points into a database, and goes when that is left for another.
bool DialerTableHasRecords(AppContext& context);
void DeleteDialerTable(AppContext& context);

}  // namespace vantorel
