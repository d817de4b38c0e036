#include "engine/node_store.h"

#include <algorithm>
#include <utility>

#include "base/bytes.h"

namespace vantorel::engine {
namespace {

constexpr size_t kNextFreeAt = 4, kItemsAt = 8;  // a free block, a node
constexpr size_t kChecksumAt = kBlockSize - 4;
constexpr PageNumber kFirstBlock = 4;

// A node's bytes, its page and its tag's page: a block that changes, or is moved, swapped or copied
// from anywhere else, no longer matches.
uint32_t Checksum(std::string_view block, PageNumber page, PageNumber owner) {
  std::string place(8, '\0');
  Put32(place, 0, page);
  Put32(place, 4, owner);
  return Crc32(place, Crc32(block.substr(0, kChecksumAt)));
}

}  // namespace

std::string Node::ToBlock(PageNumber page) const {
  std::string block(kBlockSize, '\0');
  const size_t count = KeyCount();
  Put32(block, 0, count);
  for (size_t i = 0; i < links.size(); ++i) {
    const size_t at = kItemsAt + i * format.ItemSize();
    Put32(block, at, links[i]);
    if (i < count) PutText(block, at + 4, format.ToStored(Key(i)));
  }
  Put32(block, kChecksumAt, Checksum(block, page, format.owner));
  return block;
}

NodeStore::NodeStore(File& file, PageNumber page_count, PageNumber first_free)
    : file_(file),
      stored_page_count_(page_count),
      page_count_(page_count),
      first_free_(first_free) {}

const Node& NodeStore::Read(PageNumber page, const KeyFormat& format) { return Load(page, format); }

Node& NodeStore::Change(PageNumber page, const KeyFormat& format) {
  Node& node = Load(page, format);
  if (!std::exchange(node.unwritten, true)) changed_.insert(page);
  return node;
}

PageNumber NodeStore::Add(Node node) {
  PageNumber page = first_free_;
  if (page == 0) {
    page = page_count_;
    page_count_ += kPagesInBlock;
  } else if (const auto freed = freed_.extract(page)) {
    first_free_ = freed.mapped();
  } else {
    const std::string block = ReadBlock(page);
    // A free block is blank but for its link; a node, even an empty one, has its checksum.
    if (Get32(block, 0) != 0 ||
        block.find_first_not_of('\0', kNextFreeAt + 4) != std::string::npos ||
        nodes_.contains(page)) {
      Damaged("a free block is in use");
    }
    first_free_ = Get32(block, kNextFreeAt);
  }
  node.unwritten = true;
  nodes_[page] = std::move(node);
  changed_.insert(page);
  return page;
}

void NodeStore::Free(PageNumber page) {
  nodes_.erase(page);
  changed_.erase(page);
  freed_[page] = first_free_;
  first_free_ = page;
}

void NodeStore::WriteOtherBlocks() {
  WriteFrom(0);
  stored_page_count_ = page_count_;
}

void NodeStore::Trim() {
  constexpr size_t kMostKept = 8192;
  if (nodes_.size() <= changed_.size() + kMostKept) return;
  std::erase_if(nodes_, [&](const auto& held) { return !held.second.unwritten; });
}

void NodeStore::Damaged(std::string_view what) const { ThrowDamagedIndex(file_.Location(), what); }

std::string NodeStore::ReadBlock(PageNumber page) const {
  if (page < kFirstBlock || page >= stored_page_count_ || page % kPagesInBlock != 0 ||
      freed_.contains(page)) {
    Damaged("it points to a block that it does not have");
  }
  return file_.Read(page * kPageSize, kBlockSize);
}

Node& NodeStore::Load(PageNumber page, const KeyFormat& format) {
  if (const auto held = nodes_.find(page); held != nodes_.end()) {
    if (held->second.format != format) Damaged("two tags share a block");
    return held->second;
  }
  const std::string block = ReadBlock(page);
  if (Get32(block, kChecksumAt) != Checksum(block, page, format.owner)) {
    Damaged("a block has been changed or is out of place");
  }
  const size_t count = Get32(block, 0);
  if (count > format.MostKeysInNode()) Damaged("a block holds too many keys");
  Node node{format};
  node.links.reserve(count + 1);
  node.keys.reserve(count * format.length);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kItemsAt + i * format.ItemSize();
    node.links.push_back(Get32(block, at));
    node.keys += format.FromStored(std::string_view(block).substr(at + 4, format.length));
  }
  if (const PageNumber last_child = Get32(block, kItemsAt + count * format.ItemSize())) {
    if (count == 0) Damaged("a branch has no key");
    node.leaf = false;
    node.links.push_back(last_child);
  }
  RequireSound(node);
  return nodes_[page] = std::move(node);
}

// The checksum has vouched for the bytes; what costs nothing more to see is seen as well. A leaf's
// entries follow each other by key and then by record, and a branch's keys never fall.
void NodeStore::RequireSound(const Node& node) const {
  for (size_t i = 1; i < node.KeyCount(); ++i) {
    const int order = node.Key(i - 1).compare(node.Key(i));
    if (order > 0 || (order == 0 && node.leaf && node.links[i - 1] >= node.links[i])) {
      Damaged("its keys are out of order");
    }
  }
  if (node.leaf) return;
  std::vector<uint32_t> children = node.links;
  std::ranges::sort(children);
  if (std::ranges::adjacent_find(children) != children.end()) Damaged("a branch has a child twice");
}

void NodeStore::WriteFrom(PageNumber first) {
  constexpr size_t kLongestRun = 256 * kBlockSize;
  std::string run;  // neighbouring blocks go out in one write
  uint64_t run_at = 0;
  const auto write_run = [&] {
    if (!run.empty()) file_.Write(run_at, run);
    run.clear();
  };
  for (auto page = changed_.lower_bound(first); page != changed_.end(); ++page) {
    if (*page * kPageSize != run_at + run.size() || run.size() >= kLongestRun) write_run();
    if (run.empty()) run_at = *page * kPageSize;
    run += nodes_.at(*page).ToBlock(*page);
  }
  write_run();
  for (auto freed = freed_.lower_bound(first); freed != freed_.end(); ++freed) {
    std::string block(kBlockSize, '\0');
    Put32(block, kNextFreeAt, freed->second);
    file_.Write(freed->first * kPageSize, block);
  }
  for (auto page = changed_.lower_bound(first); page != changed_.end(); page = changed_.erase(page))
    nodes_.at(*page).unwritten = false;
  freed_.erase(freed_.lower_bound(first), freed_.end());
}

void ThrowDamagedIndex(const Path& path, std::string_view what) {
  ThrowDamaged(path, std::string(what) + ". Rebuild the indexes of its table");
}

}  // namespace vantorel::engine
