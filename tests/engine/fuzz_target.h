#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/paths.h"
#include "engine/table_file.h"
#include "engine/tag.h"

namespace vantorel::test {

// Lays out the two images as a table in `folder`, then reads, changes and packs it. Whatever they
// hold, each step must end with sound rows or with an Error that names a file; anything else is a
// std::logic_error. Returns the number of steps that ended with an Error. A sound table is the one
// that the index was made for, whose rows each read must then give exactly (ReadThroughTag).
int UseDamagedTable(const Path& folder, std::string_view table, std::string_view index,
                    bool sound_table);

// Reads the table through the tag in every way that the engine has: walks both ways, reads of two
// rows from every `stride`-th entry's own place and from just beside it, seeks of the entry's
// values, the nearest too, and a range. Each read must give exactly the rows that the table's own
// records call for, read without the index, or throw an Error whose text holds `file`; a wrong row
// is a std::logic_error. An empty tag is record order. Returns the number of reads that failed.
// Unless `exact`, the records may have changed behind the index, which is noticed only where a
// read meets them; each row must then only be a true one, in order.
int ReadThroughTag(const std::shared_ptr<engine::TableFile>& table, const engine::TagDef& tag,
                   std::string_view file, size_t stride = 1, bool exact = true);

// Where a sound index image keeps a stored key: in a node of a tag's tree.
struct Key {
  std::string tag;
  size_t at;
  size_t length;
  bool in_branch;
  size_t neighbour;  // where the next key in the same node begins, or for the last the one before
};
std::vector<Key> KeysOf(const std::string& index);

}  // namespace vantorel::test
