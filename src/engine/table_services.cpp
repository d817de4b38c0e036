/*
 * Carries out work on whole tables: making, copying, renaming, deleting, packing, reindexing and
 * checking them. Whatever writes takes its hold first and keeps it until it returns; a table that
 * has to be read is opened and latched after that. New tables and copies are written as drafts,
 * which Commit puts in place, the index before the table. Creating and packing share one routine,
 * which differs only in where the records come from, while reindexing is left to the open table
 * itself.
 */
#include "engine/table_services.h"

#include <algorithm>

#include "base/error.h"
#include "engine/index_builder.h"
#include "engine/table_file.h"

namespace vantorel::engine {
namespace {

using Need = TableFile::Need;

// A new table is for all the users of its folder, unless that is one where anybody may drop files.
void ShareIfNew(Replacement& table) {
  using std::filesystem::perms;
  std::error_code ignored;
  // A query that fails yields perms::unknown, whose bits include the sticky one, so the draft then
  // does not take the folder's access.
  const perms folder = status(table.Target().parent_path(), ignored).permissions();
  if (!Exists(table.Target()) && (folder & perms::sticky_bit) == perms::none) {
    table.Draft().TakeAccessOfFolder();
  }
}

// Both files are complete on the disk before either takes its place. Between the two renames the
// stamps differ, so the next user regenerates the index.
void ReplaceTable(const Path& table, TableHeader header, const std::vector<TagDef>& tags,
                  const RecordSource& records) {
  // Must come before the header is moved into the writer, as the flag would otherwise miss the
  // file.
  header.SetHasIndex(!tags.empty());
  RecordWriter writer(table, std::move(header));
  ShareIfNew(writer.Output());
  // The same source is handed to BuildIndex below, so it must be able to run again and give the
  // same records in the same order.
  records([&](std::string_view record) { writer.Add(record); });
  if (tags.empty()) {
    // Here the table goes first: a crash before the removal leaves a stray index beside a table
    // whose header claims none.
    writer.Commit();
    return RemoveFile(mdx::PathBeside(table));
  }
  Replacement index(mdx::PathBeside(table));
  // Follows ShareIfNew, so that the index gets the access the table's draft ended up with.
  index.Draft().TakeAccessOf(writer.Output().Draft().Location());
  BuildIndex(index, writer.Finish(), tags, records);
  index.Commit();
  writer.Commit();
}

// An index names its table, so that name is overwritten after the copy. The stamp stays as it was,
// which keeps the index current for a table copied byte for byte or merely moved.
void CopyIndex(const Path& source_table, Replacement& copy) {
  copy.AppendFile(mdx::PathBeside(source_table));
  copy.Write(mdx::kTableNameAt, mdx::TableName(copy.Target()));
  copy.Flush();
}

}  // namespace

void CreateTable(Session& session, const Path& table, const Schema& schema,
                 const std::vector<TagDef>& tags, const std::vector<std::string>& records) {
  const ExclusiveUse hold = session.HoldForReplacing(table);
  // The header is built before any draft is begun, so fields that the format cannot hold fail
  // without touching a file.
  ReplaceTable(table, TableHeader(schema), tags, [&](const RecordVisitor& visit) {
    for (const std::string& record : records) visit(record);
  });
}

void CopyTable(Session& session, const Path& source, const Path& target) {
  const ExclusiveUse hold = session.HoldForReplacing(target);
  const auto file = session.Open(source);
  // Held over both copies: a save between them would leave the table and index with different
  // stamps.
  const TableFile::Latch latch(*file, Need::Index);
  Replacement records(target);
  ShareIfNew(records);
  records.AppendFile(file->Location());
  records.Flush();
  if (!file->HasIndex()) {
    records.Commit();
    // An index left from the replaced target would describe other records.
    return RemoveFile(mdx::PathBeside(target));
  }
  Replacement index(mdx::PathBeside(target));
  index.Draft().TakeAccessOf(records.Draft().Location());
  CopyIndex(source, index);
  index.Commit();
  records.Commit();
}

void RenameTable(Session& session, const Path& source, const Path& target) {
  const ExclusiveUse source_hold = session.HoldForReplacing(source);
  const ExclusiveUse target_hold = session.HoldForReplacing(target);
  if (Exists(target)) throw Error(target.string() + " exists already.");
  // The index is copied, so that the table has one under whichever name a crash leaves it.
  if (Exists(mdx::PathBeside(source))) {
    Replacement index(mdx::PathBeside(target));
    index.Draft().TakeAccessOf(Resolve(source));
    CopyIndex(source, index);
    index.Commit();
  } else {
    // A leftover index under the new name would otherwise end up beside the renamed table.
    RemoveFile(mdx::PathBeside(target));
  }
  MoveFile(Resolve(source), Resolve(target));
  RemoveFile(mdx::PathBeside(source));
}

void DeleteTable(Session& session, const Path& table) {
  const ExclusiveUse hold = session.HoldForReplacing(table);
  // The table goes first, so a crash in between leaves an index without a table, not a table that
  // has lost its index.
  RemoveFile(table);
  RemoveFile(mdx::PathBeside(table));
}

RecordNumber PackTable(Session& session, const Path& table) {
  const ExclusiveUse hold = session.HoldForReplacing(table);
  const auto file = session.Open(table);
  const TableFile::Latch latch(*file, Need::Packing);
  // The index is made anew, so it need only tell its tags.
  const Path index = mdx::PathBeside(file->Location());
  // Either sign of an index is enough, so tags are not dropped merely because the header's flag is
  // unset.
  const auto tags = file->Header().HasIndex() || Exists(index)
                        ? IndexFile(index, file->Fields()).Definitions()
                        : std::vector<TagDef>();
  // The remaining records move up and get new numbers: of five with 2 and 4 deleted, record 5
  // becomes 3. That is why the index is built anew and not copied.
  ReplaceTable(file->Location(), file->Header(), tags, [&](const RecordVisitor& visit) {
    file->ReadAll([&](std::string_view record) {
      if (!IsDeleted(record)) visit(record);
    });
  });
  return file->Lost();
}

void RegenerateIndexes(Session& session, const Path& table) {
  const ExclusiveUse hold = session.HoldForReplacing(table);
  const auto file = session.Open(table);
  // This latch leaves the index unopened, so one that is out of date does not stand in the way;
  // only its definitions are read below.
  const TableFile::Latch latch(*file, Need::Rebuilding);
  const Path index = mdx::PathBeside(table);
  if (!file->Header().HasIndex() && !Exists(index)) return;
  file->Regenerate(IndexFile(index, file->Fields()).Definitions());
}

void RebuildIndexes(Session& session, const Path& table, const std::vector<TagDef>& tags) {
  const ExclusiveUse hold = session.HoldForReplacing(table);
  const auto file = session.Open(table);
  const TableFile::Latch latch(*file, Need::Rebuilding);
  file->Regenerate(tags);
}

// Needs neither session nor latch, since it opens just the index file and never looks at the
// table.
std::vector<TagDef> ReadTagDefinitions(const Path& table) {
  std::vector<TagDef> tags;
  for (const mdx::StoredTag& tag : mdx::ReadTags(File(mdx::PathBeside(table), File::Mode::Read))) {
    tags.push_back(tag.definition);
  }
  return tags;
}

// Works out from the records which entries each tag should have, then compares them with what a
// scan of its tree finds.
int CheckIntegrity(Session& session, const Path& table) {
  const auto file = session.Open(table);
  const TableFile::Latch latch(*file, Need::Index);
  // Without an index there is nothing to compare, and the depth is 0.
  if (!file->HasIndex()) return 0;
  IndexFile& index = file->Index();
  int levels = 0;
  for (const Tag& tag : index.Tags()) {
    std::vector<Place> expected, found;
    RecordNumber number = 0;
    file->ReadAll([&](std::string_view record) {
      // Counts before the condition is tested, because records that the tag leaves out, and
      // deleted ones, have numbers too.
      ++number;
      if (tag.Holds(record)) expected.push_back({tag.KeyOf(record), number});
    });
    // The records come in order of number but the tree in order of key, so the lists can only be
    // compared after sorting.
    std::ranges::sort(expected);
    index.TreeOf(tag).Scan({}, Direction::Forward, [&](const Place& entry) {
      found.push_back(entry);
      return true;
    });
    // A unique tag holds no key twice, and only records that have it; which of them is its own.
    const bool agrees = tag.Definition().unique
                            ? std::ranges::adjacent_find(found, {}, &Place::key) == found.end() &&
                                  std::ranges::includes(expected, found)
                            : found == expected;
    if (!agrees) {
      index.Nodes().Damaged("tag " + tag.Definition().name + " does not agree with its table");
    }
    levels = std::max(levels, index.TreeOf(tag).Check());
  }
  return levels;
}

}  // namespace vantorel::engine
