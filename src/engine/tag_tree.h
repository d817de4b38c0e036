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
// Every node that an operation meets is held to what its parent says of it: its keys lie between
// the parent's key before its link and the parent's key at its link, a leaf's last key is the
// latter, and all leaves are on the level that the tag's header gives. A block holds
// its keys in order, or is not read at all (NodeStore).
class TagTree {
 public:
  // Returns false to stop.
  using Visitor = std::function<bool(const Place& entry)>;
  using Checker = std::function<void(const Place& entry)>;

  // The root and the number of levels, 0 when the tree holds no keys, are kept in the tag's header;
  // the tree changes both as it grows and shrinks.
  TagTree(NodeStore& nodes, const KeyFormat& format, PageNumber& root, int& levels)
      : nodes_(nodes), format_(format), root_(root), levels_(levels) {}

  void Insert(const Place& entry);
  void Remove(const Place& entry);
  // Visits the entries at `from` and beyond it. `neighbour` is first given the entry that the scan
  // passes over: the last before `from`, or going backward the first after it. A caller who checks
  // it against its record knows that no entry that belongs in the scan lies behind a damaged key.
  // Each visited entry is held to the order of the entries on both sides of it, so that one whose
  // record number has been changed shows up among its equals.
  void Scan(const Place& from, Direction direction, const Visitor& visit,
            const Checker& neighbour = {});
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
  // A subtree beside the path of a descent: a child of a node on the path, which is only looked
  // at when it is needed.
  struct Beside {
    const Node* parent = nullptr;  // none
    size_t slot = 0;
    int depth = 0;                   // of the parent
    const Bounds* bounds = nullptr;  // of the parent
  };
  // The nearest subtrees on either side of a descent's path.
  struct Sides {
    Beside before;
    Beside after;
  };

  const Node& NodeAt(PageNumber page, int depth);
  const Node& NodeAt(PageNumber page, int depth, const Bounds& bounds);
  // Without bounds when the subtree is being changed.
  Place LastUnder(PageNumber page, int depth, const Bounds* bounds);
  // The first or last leaf under a subtree.
  const Node& EdgeLeaf(const Beside& side, bool last);
  // The first entry that is not before `place`, or the child that has it or would get it.
  size_t SlotFor(const Node& node, const Place& place, int depth, const Bounds& bounds);

  std::optional<Split> InsertBelow(PageNumber page, const Place& entry, int depth,
                                   const Bounds& bounds);
  std::optional<Split> SplitIfOverfull(Node& node);
  void RemoveBelow(PageNumber page, const Place& entry, int depth, const Bounds& bounds);
  void JoinChildren(Node& parent, size_t left);
  bool ScanBelow(PageNumber page, const Place* from, Direction direction, const Visitor& visit,
                 int depth, const Bounds& bounds, Sides sides, const Checker& neighbour);
  void PassOver(const Node& leaf, size_t first, const Place& from, bool forward, const Sides& sides,
                const Checker& neighbour);
  void RequireEdges(const Node& leaf, const Sides& sides);
  int CheckBelow(PageNumber page, int depth, const Bounds& bounds);

  NodeStore& nodes_;
  KeyFormat format_;
  PageNumber& root_;
  int& levels_;
};

}  // namespace vantorel::engine
