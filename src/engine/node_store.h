#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/file.h"
#include "engine/key_format.h"

namespace vantorel::engine {

using PageNumber = uint32_t;
inline constexpr PageNumber kPagesInBlock = kBlockSize / kPageSize;

// One block of a tag's B+ tree. A leaf links each key to a record. An interior node has one link
// more than keys, each to a child, and key i is the last key under child i.
struct Node {
  KeyFormat format;
  bool leaf = true;
  std::vector<uint32_t> links;
  std::string keys;
  bool unwritten = false;  // kept by the store, which is then spared a search at each change

  size_t KeyCount() const { return keys.size() / format.length; }
  std::string_view Key(size_t i) const {
    return std::string_view(keys).substr(i * format.length, format.length);
  }
  // Its bytes at `page`, which its checksum ties it to.
  std::string ToBlock(PageNumber page) const;
};

// The nodes of an index file: those read lately, and those changed but not yet written.
// References stay valid until the node is freed or Trim() is called.
class NodeStore {
 public:
  NodeStore(File& file, PageNumber page_count, PageNumber first_free);

  const Node& Read(PageNumber page, const KeyFormat& format);
  Node& Change(PageNumber page, const KeyFormat& format);
  PageNumber Add(Node node);
  void Free(PageNumber page);

  bool HasChanges() const { return !changed_.empty() || !freed_.empty(); }
  PageNumber PageCount() const { return page_count_; }
  PageNumber FirstFree() const { return first_free_; }

  // Blocks beyond the file's old end come first: nothing refers to them yet, so a full disk stops
  // a save before it has touched anything.
  void WriteNewBlocks() { WriteFrom(stored_page_count_); }
  void WriteOtherBlocks();
  // Forgets the unchanged nodes when there are many.
  void Trim();

  [[noreturn]] void Damaged(std::string_view what) const;

 private:
  std::string ReadBlock(PageNumber page) const;
  Node& Load(PageNumber page, const KeyFormat& format);
  void RequireSound(const Node& node) const;
  void WriteFrom(PageNumber first);

  File& file_;
  PageNumber stored_page_count_;
  PageNumber page_count_;
  PageNumber first_free_;
  std::unordered_map<PageNumber, Node> nodes_;
  std::set<PageNumber> changed_;
  std::map<PageNumber, PageNumber> freed_;  // each with the next block of the free list
};

[[noreturn]] void ThrowDamagedIndex(const Path& path, std::string_view what);

}  // namespace vantorel::engine
