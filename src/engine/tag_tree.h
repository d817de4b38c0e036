#pragma once

#include <compare>
#include <functional>
#include <optional>
#include <string>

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
class TagTree {
 public:
  // Returns false to stop.
  using Visitor = std::function<bool(const Place& entry)>;

  TagTree(NodeStore& nodes, const KeyFormat& format, PageNumber& root)
      : nodes_(nodes), format_(format), root_(root) {}

  void Insert(const Place& entry);
  void Remove(const Place& entry);
  // Visits the entries at `from` and beyond it.
  void Scan(const Place& from, Direction direction, const Visitor& visit);
  // Throws unless the tree is well formed; returns its number of levels.
  int Check() { return CheckBelow(root_, 0); }

 private:
  struct Split {
    std::string last_key;  // of the left half
    PageNumber right;
  };

  const Node& NodeAt(PageNumber page, int depth);
  Place LastUnder(PageNumber page, int depth);
  // The first entry that is not before `place`, or the child that has it or would get it.
  size_t SlotFor(const Node& node, const Place& place, int depth);

  std::optional<Split> InsertBelow(PageNumber page, const Place& entry, int depth);
  std::optional<Split> SplitIfOverfull(Node& node);
  void RemoveBelow(PageNumber page, const Place& entry, int depth);
  void JoinChildren(Node& parent, size_t left);
  bool ScanBelow(PageNumber page, const Place* from, Direction direction, const Visitor& visit,
                 int depth);
  int CheckBelow(PageNumber page, int depth);

  NodeStore& nodes_;
  KeyFormat format_;
  PageNumber& root_;
};

}  // namespace vantorel::engine
