#pragma once

#include <optional>
#include <vector>

#include "engine/index_layout.h"
#include "engine/tag_tree.h"

namespace vantorel::engine {

// An open .MDX file, as it was when it was opened. Its table holds the latch, and opens it anew
// when somebody else has saved.
class IndexFile {
 public:
  // Throws when the file is missing or damaged, or when its expressions cannot be read.
  IndexFile(const Path& path, const Schema& schema);
  IndexFile(const IndexFile&) = delete;
  IndexFile& operator=(const IndexFile&) = delete;

  // False when the index is another program's, or the table has moved on without it.
  bool IsCurrentFor(const TableHeader& table) const;
  bool IsStillInPlace() const { return file_.IsStillInPlace(); }
  bool IsWritable() const { return file_.IsWritable(); }

  const std::vector<Tag>& Tags() const { return tags_; }
  std::vector<TagDef> Definitions() const;
  const Tag& TagNamed(std::string_view name) const;
  TagTree TreeOf(const Tag& tag);
  NodeStore& Nodes() { return *nodes_; }

  // Brings every tag in line with a changed record, in memory. A new record has no old bytes.
  void Update(RecordNumber number, std::string_view old_record, std::string_view new_record);

  // The steps of a save, which the table orders.
  void WriteJournal(const mdx::Journal& journal);
  void WriteChanges();
  void WriteMark(const TableHeader& table);
  void Sync() { file_.Sync(); }

 private:
  struct Root {
    PageNumber header_page;
    mdx::TreeRoot now;
    mdx::TreeRoot stored;  // as the tag's header has it
    uint32_t header_checksum;
  };

  uint32_t StoredTagsChecksum() const;

  File file_;
  std::vector<Tag> tags_;
  std::vector<Root> roots_;
  std::optional<NodeStore> nodes_;
};

}  // namespace vantorel::engine
