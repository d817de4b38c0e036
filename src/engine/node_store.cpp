#include "engine/node_store.h"

#include <algorithm>
#include <utility>

#include "base/bytes.h"

namespace vantorel::engine {
namespace {

constexpr size_t kNextFreeAt = 4, kOwnerAt = 4, kItemsAt = 8;  // a free block, a node
constexpr PageNumber kFirstBlock = 4;

}  // namespace

std::string Node::ToBlock() const {
  std::string block(kBlockSize, '\0');
  const size_t count = KeyCount();
  Put32(block, 0, count);
  Put32(block, kOwnerAt, format.owner);
  for (size_t i = 0; i < links.size(); ++i) {
    const size_t at = kItemsAt + i * format.ItemSize();
    Put32(block, at, links[i]);
    if (i < count) PutText(block, at + 4, format.ToStored(Key(i)));
  }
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
    if (Get32(block, 0) != 0 || nodes_.contains(page)) Damaged("a free block is in use");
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
  const size_t count = Get32(block, 0);
  if (Get32(block, kOwnerAt) != format.owner) Damaged("a block of another tag is in its tree");
  if (count > format.MostKeysInNode()) Damaged("a block holds too many keys");
  Node node{format};
  node.links.reserve(count + 1);
  node.keys.reserve(count * format.length);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kItemsAt + i * format.ItemSize();
    node.links.push_back(Get32(block, at));
    node.keys += format.FromStored(std::string_view(block).substr(at + 4, format.length));
  }
  size_t used = kItemsAt + count * format.ItemSize();
  if (const PageNumber last_child = Get32(block, used)) {
    if (count == 0) Damaged("a branch has no key");
    node.leaf = false;
    node.links.push_back(last_child);
    used += 4;
  }
  RequireSound(node, block, used);
  return nodes_[page] = std::move(node);
}

// What we write holds nothing but its items, in order; anything else is damage. A leaf's entries
// follow each other by key and then by record, and a branch's keys never fall.
void NodeStore::RequireSound(const Node& node, std::string_view block, size_t used) const {
  const size_t padding = node.format.ItemSize() - 4 - node.format.length;
  const auto is_blank = [](std::string_view bytes) {
    return bytes.find_first_not_of('\0') == std::string_view::npos;
  };
  bool blank = is_blank(block.substr(used));
  for (size_t i = 0; blank && padding > 0 && i < node.KeyCount(); ++i) {
    blank = is_blank(block.substr(kItemsAt + (i + 1) * node.format.ItemSize() - padding, padding));
  }
  if (!blank) Damaged("a block holds more than its keys");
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
    run += nodes_.at(*page).ToBlock();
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
