/*
 * Searches, changes and checks a B+ tree whose nodes live in pages of a NodeStore. Work recurses
 * down from the root: NodeAt checks a node against the bounds its parents give, and SlotFor picks
 * the entry or child to go on with. Repairs happen on the way back up, where a split hands its
 * right half to the caller and a removal frees, joins or rekeys the child it came from. Insert and
 * Remove then adjust the root and the level count.
 */
#include "engine/tag_tree.h"

namespace vantorel::engine {
namespace {

// The first index in [from, to) for which `is_before` is false.
template <typename Predicate>
size_t FirstNotBefore(size_t from, size_t to, Predicate is_before) {
  while (from < to) {
    const size_t middle = from + (to - from) / 2;
    if (is_before(middle)) {
      from = middle + 1;
    } else {
      to = middle;
    }
  }
  return from;
}

void InsertItem(Node& node, size_t key_slot, std::string_view key, size_t link_slot,
                uint32_t link) {
  node.keys.insert(key_slot * node.format.length, key);
  node.links.insert(node.links.begin() + static_cast<ptrdiff_t>(link_slot), link);
}

void EraseItem(Node& node, size_t key_slot, size_t link_slot) {
  node.keys.erase(key_slot * node.format.length, node.format.length);
  node.links.erase(node.links.begin() + static_cast<ptrdiff_t>(link_slot));
}

bool IsAt(const Node& leaf, size_t slot, const Place& entry) {
  return slot < leaf.links.size() && leaf.links[slot] == entry.record &&
         leaf.Key(slot) == entry.key;
}

}  // namespace

// Link n covers what lies between key n-1 and key n; an outermost link lacks one of them and
// inherits the parent's own bound on that side.
TagTree::Bounds TagTree::Bounds::Child(const Node& parent, size_t slot) const {
  Bounds child = *this;
  if (slot > 0) child.low = parent.Key(slot - 1);
  if (slot < parent.KeyCount()) child.high = parent.Key(slot);
  return child;
}

bool TagTree::Holds(const Place& entry) {
  bool held = false;
  Scan(entry, Direction::Forward, [&](const Place& found) {
    held = found == entry;
    return false;
  });
  return held;
}

bool TagTree::HoldsKey(std::string_view key) {
  bool held = false;
  Scan({std::string(key), Place::kBeforeAll}, Direction::Forward, [&](const Place& found) {
    held = found.key == key;
    return false;
  });
  return held;
}

void TagTree::Insert(const Place& entry) {
  const auto split = InsertBelow(root_, entry, 0, {});
  // Must follow InsertBelow: NodeAt takes an empty root to mean 0 levels, so raising the count
  // first would make the first insertion fail as damage.
  levels_ = std::max(levels_, 1);
  if (split) {
    root_ = nodes_.Add({format_, false, {root_, split->right}, split->last_key});
    ++levels_;
  }
}

void TagTree::Remove(const Place& entry) {
  RemoveBelow(root_, entry, 0, {});
  const Node& root = NodeAt(root_, 0);
  if (root.leaf && root.links.empty()) levels_ = 0;
  if (root.leaf || root.links.size() > 1) return;
  const PageNumber only_child = root.links.front();
  nodes_.Free(root_);
  root_ = only_child;
  --levels_;
}

void TagTree::Scan(const Place& from, Direction direction, const Visitor& visit) {
  ScanBelow(root_, &from, direction, visit, 0, {});
}

int TagTree::Check() { return CheckBelow(root_, 0, {}); }

const Node& TagTree::NodeAt(PageNumber page, int depth) {
  constexpr int kDeepest = 32;
  // A loop through the root is seen at once; any other runs into the depth limit.
  if (depth > kDeepest || (depth > 0 && page == root_)) nodes_.Damaged("its blocks form a loop");
  const Node& node = nodes_.Read(page, format_);
  if (depth > 0 && node.links.empty()) nodes_.Damaged("a block is empty");
  return node;
}

const Node& TagTree::NodeAt(PageNumber page, int depth, const Bounds& bounds) {
  const Node& node = NodeAt(page, depth);
  if (node.links.empty() != (levels_ == 0)) {
    nodes_.Damaged("a tag's root does not agree with its header");
  }
  const int leaves = std::max(levels_, 1) - 1;
  if (depth > leaves || node.leaf != (depth == leaves)) {
    nodes_.Damaged("its leaves are not on one level");
  }
  const size_t count = node.KeyCount();
  if (count == 0) return node;  // the root of an empty tree
  const std::string_view last = node.Key(count - 1);
  // A leaf must end with the very key its parent holds, but a branch may end lower: under the
  // bound M its last key can be K, with M at the end of its last child.
  if ((bounds.low && node.Key(0) < *bounds.low) ||
      (bounds.high && (node.leaf ? last != *bounds.high : last > *bounds.high))) {
    nodes_.Damaged("a branch has a wrong key");
  }
  return node;
}

Place TagTree::LastUnder(PageNumber page, int depth, const Bounds* bounds) {
  const Node& node = bounds != nullptr ? NodeAt(page, depth, *bounds) : NodeAt(page, depth);
  if (node.leaf) return {std::string(node.Key(node.KeyCount() - 1)), node.links.back()};
  // During a removal a subtree may already end with a lower key than its parents record, and
  // bounds would report that as damage.
  if (bounds == nullptr) return LastUnder(node.links.back(), depth + 1, nullptr);
  const Bounds child = bounds->Child(node, node.links.size() - 1);
  return LastUnder(node.links.back(), depth + 1, &child);
}

size_t TagTree::SlotFor(const Node& node, const Place& place, int depth, const Bounds& bounds) {
  return FirstNotBefore(0, node.KeyCount(), [&](size_t slot) {
    if (const int order = node.Key(slot).compare(place.key)) return order < 0;
    if (node.leaf) return node.links[slot] < place.record;
    // A branch has no record numbers; among equal keys the leaves must be asked.
    if (place.record == Place::kBeforeAll) return false;
    // The child's bounds already hold its last key to this one, so only record numbers are
    // compared. With key A for records 3 and 7 in one leaf and 9 and 12 in the next, a search for
    // A, 9 finds 7, passes the first leaf and takes the second.
    const Bounds child = bounds.Child(node, slot);
    return LastUnder(node.links[slot], depth + 1, &child).record < place.record;
  });
}

std::optional<TagTree::Split> TagTree::InsertBelow(PageNumber page, const Place& entry, int depth,
                                                   const Bounds& bounds) {
  const Node& node = NodeAt(page, depth, bounds);
  const size_t slot = SlotFor(node, entry, depth, bounds);
  const auto split =
      node.leaf ? std::nullopt
                : InsertBelow(node.links[slot], entry, depth + 1, bounds.Child(node, slot));
  // An entry sent to a child that has a key never sorts after that child's last entry, so the key
  // stays true unless the child split.
  if (!node.leaf && !split) return {};
  Node& changed = nodes_.Change(page, format_);
  if (split) {
    InsertItem(changed, slot, split->last_key, slot + 1, split->right);
  } else {
    InsertItem(changed, slot, entry.key, slot, entry.record);
  }
  return SplitIfOverfull(changed);
}

std::optional<TagTree::Split> TagTree::SplitIfOverfull(Node& node) {
  if (node.KeyCount() <= format_.MostKeysInNode()) return {};
  // A branch of five links and four keys keeps two links and key 0; three links and keys 2 and 3
  // go right, and key 1 moves up to the parent. A leaf keeps key 1 too, since each of its keys
  // belongs to a record.
  const size_t kept = node.links.size() / 2;
  Node right{format_,
             node.leaf,
             {node.links.begin() + static_cast<ptrdiff_t>(kept), node.links.end()},
             node.keys.substr(kept * format_.length)};
  std::string last_key(node.Key(kept - 1));
  node.links.resize(kept);
  node.keys.resize((node.leaf ? kept : kept - 1) * format_.length);
  return Split{std::move(last_key), nodes_.Add(std::move(right))};
}

void TagTree::RemoveBelow(PageNumber page, const Place& entry, int depth, const Bounds& bounds) {
  const Node& node = NodeAt(page, depth, bounds);
  const size_t slot = SlotFor(node, entry, depth, bounds);
  if (node.leaf) {
    if (!IsAt(node, slot, entry)) nodes_.Damaged("it lacks a record of its table");
    return EraseItem(nodes_.Change(page, format_), slot, slot);
  }

  const PageNumber child_page = node.links[slot];
  RemoveBelow(child_page, entry, depth + 1, bounds.Child(node, slot));
  const Node& child = nodes_.Read(child_page, format_);
  // The last link has no key of its own, so it is paired with the one before it: of three links
  // and two keys, link 2 goes with key 1.
  const size_t key_slot = std::min(slot, node.KeyCount() - 1);
  if (child.links.empty()) {
    nodes_.Free(child_page);
    return EraseItem(nodes_.Change(page, format_), key_slot, slot);
  }
  // The child has changed, so its parent's key no longer bounds it.
  if (slot == key_slot && node.Key(slot) == entry.key) {
    // The removed entry may have been the last under this child. Below a last link there is no key
    // to correct here; the ancestor whose key bounds this node does it on its own return.
    nodes_.Change(page, format_)
        .keys.replace(slot * format_.length, format_.length,
                      LastUnder(child_page, depth + 1, nullptr).key);
  }
  // Comes after the key is corrected, because JoinChildren moves a parent key down into the joined
  // node.
  if (!child.leaf && child.links.size() == 1) JoinChildren(nodes_.Change(page, format_), key_slot);
}

// A branch needs two children; one that is down to its last is joined with a neighbour.
void TagTree::JoinChildren(Node& parent, size_t left) {
  const PageNumber right_page = parent.links[left + 1];
  Node& joined = nodes_.Change(parent.links[left], format_);
  const Node& right = nodes_.Read(right_page, format_);
  if (joined.leaf || right.leaf || &joined == &right || &parent == &joined || &parent == &right) {
    nodes_.Damaged("its leaves are not on one level");
  }
  // The parent's key comes down to bound the left node's last link: one link without a key, joined
  // to three links with two keys, gives four links and three keys.
  joined.keys.append(parent.Key(left)).append(right.keys);
  joined.links.insert(joined.links.end(), right.links.begin(), right.links.end());
  nodes_.Free(right_page);
  EraseItem(parent, left, left + 1);
  if (const auto split = SplitIfOverfull(joined)) {
    InsertItem(parent, left, split->last_key, left + 1, split->right);
  }
}

bool TagTree::ScanBelow(PageNumber page, const Place* from, Direction direction,
                        const Visitor& visit, int depth, const Bounds& bounds) {
  const Node& node = NodeAt(page, depth, bounds);
  const bool forward = direction == Direction::Forward;
  // Backward, step is the largest size_t, so adding it to slot 0 wraps beyond every valid index
  // and ends the loop.
  const size_t step = forward ? 1 : -1;
  size_t slot = forward ? 0 : node.links.size() - 1;
  if (from != nullptr) {
    slot = SlotFor(node, *from, depth, bounds);
    // Going backward, an entry that lies after `from` is stepped over. At slot 0 this wraps, the
    // leaf yields nothing and the parent goes on with its previous child.
    if (node.leaf && !forward && !IsAt(node, slot, *from)) --slot;
  }
  Place entry;
  // Only the first child visited can contain `from`; the others are scanned from their edge.
  for (; slot < node.links.size(); slot += step, from = nullptr) {
    if (node.leaf) {
      entry.key = node.Key(slot);
      entry.record = node.links[slot];
      if (!visit(entry)) return false;
    } else if (!ScanBelow(node.links[slot], from, direction, visit, depth + 1,
                          bounds.Child(node, slot))) {
      return false;
    }
  }
  return true;
}

int TagTree::CheckBelow(PageNumber page, int depth, const Bounds& bounds) {
  const Node& node = NodeAt(page, depth, bounds);
  if (node.leaf) return 1;
  const int levels =
      CheckBelow(node.links.back(), depth + 1, bounds.Child(node, node.links.size() - 1));
  for (size_t slot = 0; slot < node.KeyCount(); ++slot) {
    if (CheckBelow(node.links[slot], depth + 1, bounds.Child(node, slot)) != levels) {
      nodes_.Damaged("its leaves are not on one level");
    }
    if (LastUnder(node.links[slot], depth + 1, nullptr).key != node.Key(slot)) {
      nodes_.Damaged("a branch has a wrong key");
    }
  }
  return levels + 1;
}

}  // namespace vantorel::engine
