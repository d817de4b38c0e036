#pragma once

#include <vector>

#include "engine/session.h"
#include "engine/tag.h"

// Work on whole tables, each named by the path of its .DBF file. A table that is written to is
// taken exclusively first, so the work is refused with Fault::InUse while another user has it open.
// A failure leaves the old table whole.
namespace vantorel::engine {

// Creates or replaces a table with these records. Without tags it gets no index file.
void CreateTable(Session& session, const Path& table, const Schema& schema,
                 const std::vector<TagDef>& tags, const std::vector<std::string>& records = {});
// With its index; replaces the target.
void CopyTable(Session& session, const Path& source, const Path& target);
// The target must not exist.
void RenameTable(Session& session, const Path& source, const Path& target);
void DeleteTable(Session& session, const Path& table);

// Removes the deleted records for good. A table that ends before the last record that its header
// counts keeps the whole ones, with a count and an index that agree with them; the number of the
// records that were missing is returned. Everything else refuses such a table as damaged.
RecordNumber PackTable(Session& session, const Path& table);
// Builds the tags that the table's index declares, from the records.
void RegenerateIndexes(Session& session, const Path& table);
// Builds these tags, whether the old index is there, damaged or another program's.
void RebuildIndexes(Session& session, const Path& table, const std::vector<TagDef>& tags);
// The tags that a table's index declares. Only reads.
std::vector<TagDef> ReadTagDefinitions(const Path& table);

// Throws unless every tag is a sound tree with exactly the entries that the records call for.
// Returns the number of levels of the deepest tree.
int CheckIntegrity(Session& session, const Path& table);

}  // namespace vantorel::engine
