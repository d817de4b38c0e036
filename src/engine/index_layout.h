#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/node_store.h"
#include "engine/table_header.h"
#include "engine/tag.h"

// The parts of an .MDX file other than its nodes; docs/file-formats.md describes them.
namespace vantorel::engine::mdx {

inline constexpr size_t kHeaderSize = 4 * kPageSize;
inline constexpr size_t kTableNameAt = 4, kTableNameSize = 16, kPageCountAt = 32, kFirstFreeAt = 36,
                        kMarkAt = 64, kMarkSize = 36;
// The number of levels of each tag's tree, a byte for each in the order of their slots: in room of
// our own, which other programs leave alone.
inline constexpr size_t kLevelsAt = 112;
// In a tag's header, which begins with its root.
inline constexpr size_t kHasKeysAt = 246;

Path PathBeside(const Path& table);
std::string TableName(const Path& table);

// Where a tag's tree begins, and how many levels it has: 0 while it holds no keys.
struct TreeRoot {
  PageNumber page = 0;
  int levels = 0;

  bool operator==(const TreeRoot&) const = default;
};

struct StoredTag {
  TagDef definition;
  PageNumber header_page = 0;
  TreeRoot root;
  uint32_t header_checksum = 0;  // of its header as it is stored
};

// Reads any program's index; throws when it is damaged or has a kind of tag that we do not keep.
std::vector<StoredTag> ReadTags(const File& file);
std::string TagHeader(const Tag& tag, const TreeRoot& root);
// What our mark holds of the tags, in the order of their slots: a checksum of each one's header,
// which has its root and its expressions, and the levels of its tree.
struct TagState {
  uint32_t header_checksum = 0;
  int levels = 0;
};
uint32_t TagsChecksum(const std::vector<TagState>& tags);
// The bytes at kLevelsAt.
std::string Levels(const std::vector<TreeRoot>& roots);
std::string FileHeader(const Path& table, const std::vector<Tag>& tags, PageNumber first_tag_page,
                       PageNumber page_count);

// Our mark in the header: the state of the table that the index was last brought up to, and the
// tags as that save left them. Its layout tells how the nodes are written: an index
// that an earlier version of this program wrote is out of date, and made anew.
struct Mark {
  static constexpr uint32_t kLayout = 2;  // nodes with checksums
  static constexpr uint32_t kFirstLayout = 1;

  uint32_t layout = kLayout;
  uint32_t stamp = 0;
  RecordNumber record_count = 0;
  size_t header_size = 0;
  uint32_t header_checksum = 0;
  uint32_t tags_checksum = 0;

  static Mark For(const TableHeader& table, uint32_t tags_checksum);
  Mark WithTags(uint32_t checksum) const {
    Mark mark = *this;
    mark.tags_checksum = checksum;
    return mark;
  }
  static std::optional<Mark> ReadFrom(const File& file);  // nothing in another program's index
  std::string Bytes() const;
  bool operator==(const Mark&) const = default;
};

// The record that a save is about to overwrite, noted in blocks of its own after the header. It
// makes the record whole again when a crash has torn it.
struct Journal {
  uint32_t stamp_before = 0;
  uint32_t stamp_after = 0;
  RecordNumber record = 0;
  uint32_t old_checksum = 0;
  std::string new_record;

  static size_t AreaSize(size_t record_size);
  // The journal of a save that began after the mark was written and never wrote the next.
  static std::optional<Journal> ReadUnfinished(const File& file, size_t record_size);
  std::string Bytes() const;
};

}  // namespace vantorel::engine::mdx
