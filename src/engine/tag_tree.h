#pragma once

#include <compare>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/node_store.h"

namespace vantorel::engine {

// A place in a tag's order: by key, and among equal keys by record number. In record order the key
// is empty.
struct Place {
  static constexpr RecordNumber kBeforeAll = 0;
  static constexpr RecordNumber kAfterAll = UINT32_MAX;

  std::string key;
  RecordNumber record = kBeforeAll;

  auto operator<=>(const Place&) const = default;
};

enum class Direction { Forward, Backward };

// The B+ tree of one tag. Whatever its blocks hold, every operation ends: with its result, or with
// an Error.
//
// A block is read only when its checksum shows it to be the one that this tag wrote at its page,
// with its keys in order (NodeStore). What costs no further reads is held as well: a node's keys
// lie between its parent's key before its link and the parent's key at its link, a leaf's last key
// is the latter, and all leaves are on the level that the index's header gives.
class TagTree {
 public:
  // Returns false to stop.
  using Visitor = std::function<bool(const Place& entry)>;

  // The root, kept in the tag's header, and the number of levels, 0 when the tree holds no keys,
  // kept in the index's header; the tree changes both as it grows and shrinks.
  TagTree(NodeStore& nodes, const KeyFormat& format, PageNumber& root, int& levels)
      : nodes_(nodes), format_(format), root_(root), levels_(levels) {}

  bool Holds(const Place& entry);
  bool HoldsKey(std::string_view key);
  void Insert(const Place& entry);
  void Remove(const Place& entry);
  // Visits the entries at `from` and beyond it.
  void Scan(const Place& from, Direction direction, const Visitor& visit);
  // Throws unless the tree is well formed; returns its number of levels.
  int Check();

 private:
  struct Split {
    std::string last_key;  // of the left half
    PageNumber right;
  };
  // What a node's parents say of its keys; nothing at an edge of the tree.
  struct Bounds {
    std::optional<std::string_view> low;   // no key of the node is less
    std::optional<std::string_view> high;  // the last key under the node
    Bounds Child(const Node& parent, size_t slot) const;
  };
  const Node& NodeAt(PageNumber page, int depth);
  const Node& NodeAt(PageNumber page, int depth, const Bounds& bounds);
  // Without bounds when the subtree is being changed.
  Place LastUnder(PageNumber page, int depth, const Bounds* bounds);
  // The first entry that is not before `place`, or the child that has it or would get it.
  size_t SlotFor(const Node& node, const Place& place, int depth, const Bounds& bounds);

  std::optional<Split> InsertBelow(PageNumber page, const Place& entry, int depth,
                                   const Bounds& bounds);
  std::optional<Split> SplitIfOverfull(Node& node);
  void RemoveBelow(PageNumber page, const Place& entry, int depth, const Bounds& bounds);
  void JoinChildren(Node& parent, size_t left);
  bool ScanBelow(PageNumber page, const Place* from, Direction direction, const Visitor& visit,
                 int depth, const Bounds& bounds);
  int CheckBelow(PageNumber page, int depth, const Bounds& bounds);

  NodeStore& nodes_;
  KeyFormat format_;
  PageNumber& root_;
  int& levels_;
};

}  // namespace vantorel::engine
