/*
 * Keeps an open index in memory and writes its changes back in separate steps. Update changes the
 * trees through TreeOf, which pairs the shared node store with the tag's current root.
 * WriteChanges writes blocks, moved roots and page counts, and WriteMark then ties the file to a
 * table header. The mark has to follow the changes, because its checksum is taken from the roots
 * as stored. `tags_` and `roots_` run in parallel, so one position means the same tag in both.
 */
#include "engine/index_file.h"

#include <utility>

#include "base/bytes.h"
#include "base/error.h"
#include "base/text.h"

namespace vantorel::engine {
namespace {

File OpenIndex(const Path& path) {
  if (!Exists(path)) {
    throw Error(path.string() + " is missing. Rebuild the indexes of its table.", Fault::Missing);
  }
  return {path, File::Mode::Update};
}

}  // namespace

IndexFile::IndexFile(const Path& path, const Schema& schema) : file_(OpenIndex(path)) {
  for (mdx::StoredTag& stored : mdx::ReadTags(file_)) {
    // An expression that cannot be parsed is reported as damage to this file, with its path.
    try {
      tags_.emplace_back(std::move(stored.definition), schema);
    } catch (const Error& error) {
      throw Error(path.string() + ": " + error.what() + " Rebuild the indexes of its table.",
                  Fault::Damaged);
    }
    // The current and the stored root start out equal, so WriteChanges skips a tag until its root
    // changes.
    roots_.push_back({stored.header_page, stored.root, stored.root, stored.header_checksum});
  }
  const std::string header = file_.Read(0, mdx::kMarkAt);
  // The store is made only now because it needs the page count and first free page from the
  // header.
  nodes_.emplace(file_, Get32(header, mdx::kPageCountAt), Get32(header, mdx::kFirstFreeAt));
}

bool IndexFile::IsCurrentFor(const TableHeader& table) const {
  const std::optional<mdx::Mark> mark = mdx::Mark::ReadFrom(file_);
  const mdx::Mark expected = mdx::Mark::For(table, StoredTagsChecksum());
  // Puts the expected tags checksum into the mark before comparing, so a difference in the tags
  // alone does not pass for an outdated index but is reported as damage below.
  if (!mark || mark->WithTags(expected.tags_checksum) != expected) return false;
  // The save that the mark is of left other tags: a tag's header has changed since.
  if (mark->tags_checksum != expected.tags_checksum) {
    nodes_->Damaged("a tag is not the one that its last save left");
  }
  if (nodes_->PageCount() * kPageSize > file_.Size()) nodes_->Damaged("it ends too early");
  return true;
}

// Takes the levels from `stored`, not `now`, so changes that are still in memory do not count.
uint32_t IndexFile::StoredTagsChecksum() const {
  std::vector<mdx::TagState> tags;
  tags.reserve(roots_.size());
  for (const Root& root : roots_) tags.push_back({root.header_checksum, root.stored.levels});
  return mdx::TagsChecksum(tags);
}

std::vector<TagDef> IndexFile::Definitions() const {
  std::vector<TagDef> definitions;
  definitions.reserve(tags_.size());
  for (const Tag& tag : tags_) definitions.push_back(tag.Definition());
  return definitions;
}

const Tag& IndexFile::TagNamed(std::string_view name) const {
  for (const Tag& tag : tags_) {
    if (SameText(tag.Definition().name, name)) return tag;
  }
  throw Error(file_.Location().string() + " has no tag " + cp1253::ToUtf8(name) +
              ". Rebuild the indexes of its table.");
}

TagTree IndexFile::TreeOf(const Tag& tag) {
  // Finds the position from the address, so the tag must be an element of `tags_`, as TagNamed()
  // returns it, and not a copy.
  Root& root = roots_[&tag - tags_.data()];
  KeyFormat format = tag.Format();
  format.owner = root.header_page;
  return {*nodes_, format, root.now.page, root.now.levels};
}

void IndexFile::Update(RecordNumber number, std::string_view old_record,
                       std::string_view new_record) {
  for (size_t i = 0; i < tags_.size(); ++i) {
    const Tag& tag = tags_[i];
    std::optional<Place> before, after;
    // A record that the tag's condition leaves out has no place. One that starts or stops meeting
    // the condition is thus only inserted or only removed.
    if (!old_record.empty() && tag.Holds(old_record)) before = Place{tag.KeyOf(old_record), number};
    if (tag.Holds(new_record)) after = Place{tag.KeyOf(new_record), number};
    // Also skips the tag when neither version of the record belongs to it.
    if (before == after) continue;
    TagTree tree = TreeOf(tag);
    if (!tag.Definition().unique) {
      if (before) tree.Remove(*before);
      if (after) tree.Insert(*after);
      continue;
    }
    // A unique tag keeps the record that has a key first; a later one with the same key stays out,
    // and when the first gives its key up, the others come in only when the index is made anew.
    if (before && tree.Holds(*before)) tree.Remove(*before);
    if (after && !tree.HoldsKey(after->key)) tree.Insert(*after);
  }
}

void IndexFile::WriteJournal(const mdx::Journal& journal) {
  file_.Write(mdx::kHeaderSize, journal.Bytes());
}

void IndexFile::WriteChanges() {
  nodes_->WriteOtherBlocks();
  std::vector<mdx::TreeRoot> roots;
  bool levels_changed = false;
  for (size_t i = 0; i < tags_.size(); ++i) {
    Root& root = roots_[i];
    // Collected for unchanged tags too, since the level counts are written for the whole file at
    // once.
    roots.push_back(root.now);
    if (root.now == root.stored) continue;
    levels_changed = levels_changed || root.now.levels != root.stored.levels;
    const std::string header = mdx::TagHeader(tags_[i], root.now);
    file_.Write(root.header_page * kPageSize, header);
    root.stored = root.now;
    // Must follow the header just written, or the next mark would not match the file when it is
    // opened again.
    root.header_checksum = Crc32(header);
  }
  if (levels_changed) file_.Write(mdx::kLevelsAt, mdx::Levels(roots));
  // One write covers both numbers, so the first free page has to lie four bytes after the page
  // count.
  std::string space(8, '\0');
  Put32(space, 0, nodes_->PageCount());
  Put32(space, 4, nodes_->FirstFree());
  file_.Write(mdx::kPageCountAt, space);
}

void IndexFile::WriteMark(const TableHeader& table) {
  file_.Write(mdx::kMarkAt, mdx::Mark::For(table, StoredTagsChecksum()).Bytes());
}

}  // namespace vantorel::engine
