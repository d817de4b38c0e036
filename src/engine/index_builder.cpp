/*
 * Builds a whole index from one pass over the records, then each tree from its leaves up.
 * BuildIndex collects keys and record numbers per tag and sorts them, and AppendNodes turns each
 * level into nodes and returns the level above, until a single root is left. The trees are written
 * tag by tag behind a front part that is kept in memory, because its headers need the finished
 * roots and the final page count. The front is therefore handed over last, just before the flush.
 */
#include "engine/index_builder.h"

#include <algorithm>
#include <cstring>

#include "base/bytes.h"
#include "engine/index_layout.h"

namespace vantorel::engine {
namespace {

// One level of a tree: keys side by side, each with its record or with the node that it ends.
struct Level {
  // The keys have no separators: key i starts at i times the key length.
  std::string keys;
  std::vector<uint32_t> links;
};

// Sorts small items instead of whole keys and copies the keys once at the end. The sort must be
// stable, since FirstOfEachKey counts on equal keys staying in record order.
Level Sorted(const Level& entries, size_t key_length) {
  // Most comparisons are settled by a key's first eight bytes, which travel with its position.
  struct Item {
    uint64_t lead;
    size_t position;
  };
  const auto key = [&](size_t position) { return entries.keys.data() + position * key_length; };
  std::vector<Item> items(entries.links.size());
  for (size_t position = 0; position < items.size(); ++position) {
    items[position].position = position;
    for (size_t i = 0; i < std::min<size_t>(8, key_length); ++i) {
      // Puts the first byte highest, so comparing the integers gives the same order as memcmp: the
      // key "AB" has the lead 0x4142. The vector starts the leads at 0.
      items[position].lead = items[position].lead << 8 | static_cast<uint8_t>(key(position)[i]);
    }
  }
  std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
    if (a.lead != b.lead) return a.lead < b.lead;
    return std::memcmp(key(a.position), key(b.position), key_length) < 0;
  });
  Level sorted;
  sorted.keys.reserve(entries.keys.size());
  for (const Item& item : items) {
    sorted.keys.append(key(item.position), key_length);
    sorted.links.push_back(entries.links[item.position]);
  }
  return sorted;
}

// A unique tag's entries: of those with equal keys, which are in record order, only the first.
Level FirstOfEachKey(const Level& sorted, size_t key_length) {
  Level first;
  for (size_t i = 0; i < sorted.links.size(); ++i) {
    const std::string_view key = std::string_view(sorted.keys).substr(i * key_length, key_length);
    // Comparing with the last key kept is enough, because equal keys are neighbours after sorting.
    if (i > 0 && key == std::string_view(first.keys).substr(first.keys.size() - key_length)) {
      continue;
    }
    first.keys.append(key);
    first.links.push_back(sorted.links[i]);
  }
  return first;
}

// Spreads a level evenly over as few nodes as hold it, and returns the level above.
Level AppendNodes(const Level& level, const KeyFormat& format, bool leaves, PageNumber first_page,
                  std::string& blocks) {
  // An inner node has one link more than keys, since its last link goes without one.
  const size_t room = format.MostKeysInNode() + (leaves ? 0 : 1);
  const size_t total = level.links.size();
  // Rounds up, and gives an empty level one node, so that a tag without entries still has a root
  // page.
  const size_t node_count = std::max<size_t>(1, (total + room - 1) / room);
  Level above;
  for (size_t i = 0; i < node_count; ++i) {
    // With 25 entries and room for 10 there are 3 nodes, which take entries 0-7, 8-15 and 16-24,
    // not 10, 10 and 5.
    const size_t from = total * i / node_count, to = total * (i + 1) / node_count;
    const Node node{
        format,
        leaves,
        {level.links.data() + from, level.links.data() + to},
        level.keys.substr(from * format.length, (to - from - (leaves ? 0 : 1)) * format.length)};
    // The level above knows a node by its last key, even where an inner node itself leaves that
    // key out.
    if (to > from) above.keys.append(level.keys, (to - 1) * format.length, format.length);
    // `blocks` already holds the tag's lower levels, so `first_page` is the page where the tag's
    // tree starts, not this level.
    const PageNumber page = first_page + blocks.size() / kPageSize;
    above.links.push_back(page);
    blocks += node.ToBlock(page);
  }
  return above;
}

}  // namespace

void BuildIndex(Replacement& index, const TableHeader& header, const std::vector<TagDef>& tags,
                const RecordSource& records) {
  std::vector<Tag> compiled;
  compiled.reserve(tags.size());
  for (const TagDef& tag : tags) compiled.emplace_back(tag, header.Fields());

  std::vector<Level> entries(tags.size());
  RecordNumber number = 0;
  records([&](std::string_view record) {
    // Counts each record from 1, also those that no tag holds, so the source must deliver the
    // records in file order without gaps.
    ++number;
    for (size_t i = 0; i < compiled.size(); ++i) {
      if (!compiled[i].Holds(record)) continue;
      entries[i].keys += compiled[i].KeyOf(record);
      entries[i].links.push_back(number);
    }
  });

  // The front holds the file header, the journal area and one block per tag header; the first tree
  // starts right after it.
  const size_t tags_at = mdx::kHeaderSize + mdx::Journal::AreaSize(header.RecordSize());
  std::string front(tags_at + tags.size() * kBlockSize, '\0');
  PageNumber next_page = front.size() / kPageSize;
  std::vector<mdx::TreeRoot> roots;
  std::vector<mdx::TagState> states;
  for (size_t i = 0; i < compiled.size(); ++i) {
    KeyFormat format = compiled[i].Format();
    // The owner of a tree's nodes is the page of its tag header, as in IndexFile::TreeOf.
    format.owner = (tags_at + i * kBlockSize) / kPageSize;
    std::string blocks;
    Level sorted = Sorted(entries[i], format.length);
    if (tags[i].unique) sorted = FirstOfEachKey(sorted, format.length);
    Level level = AppendNodes(sorted, format, true, next_page, blocks);
    // An empty tag counts 0 levels although it has a leaf page. A single leaf is 1 level, and each
    // round below adds one.
    int levels = entries[i].links.empty() ? 0 : 1;
    for (; level.links.size() > 1; ++levels) {
      level = AppendNodes(level, format, false, next_page, blocks);
    }
    index.Write(next_page * kPageSize, blocks);
    next_page += blocks.size() / kPageSize;
    roots.push_back({level.links.front(), levels});
    const std::string tag_header = mdx::TagHeader(compiled[i], roots.back());
    PutText(front, tags_at + i * kBlockSize, tag_header);
    states.push_back({Crc32(tag_header), levels});
    // Frees this tag's entries before the next tag is sorted.
    entries[i] = {};
  }
  PutText(front, 0, mdx::FileHeader(index.Target(), compiled, tags_at / kPageSize, next_page));
  PutText(front, mdx::kLevelsAt, mdx::Levels(roots));
  // The checksum covers the tag headers and level counts as written here, in the form that
  // IndexFile::IsCurrentFor computes again.
  PutText(front, mdx::kMarkAt, mdx::Mark::For(header, mdx::TagsChecksum(states)).Bytes());
  index.Append(front);
  index.Flush();
}

}  // namespace vantorel::engine
