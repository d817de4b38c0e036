#pragma once

#include "admin/work_list.h"
#include "controls/form.h"
#include "core/table_copies.h"

// Which files a backup or a restore copies. A database takes its folder's lookup lists with it.
namespace vantorel {

// `folder` is the live one, of databases or of the common tables.
TableCopies BackupOf(const WorkFolder& folder, const QStringList& chosen);
TableCopies RestoreOf(const WorkFolder& folder, const QStringList& chosen);

// Every table of the common, the shared and the user's private folder.
TableCopies BackupOfAll(const AppContext& context);
TableCopies RestoreOfAll(const AppContext& context);

// Removes the drafts that work cut short has left in those folders and in their backups.
void RemoveAbandonedDrafts(const AppContext& context);
// Tells the user, a box for each, what has been done about copies that a crash had cut short.
void TellCopiesCutShort(const TForm& form);

}  // namespace vantorel
