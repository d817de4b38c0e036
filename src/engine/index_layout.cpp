#include "engine/index_layout.h"

#include "base/bytes.h"
#include "base/error.h"
#include "base/text.h"

namespace vantorel::engine::mdx {
namespace {

constexpr uint8_t kVersion = 2;
constexpr size_t kTagCountAt = 28, kMostTags = 47, kSlotSize = 32;
constexpr size_t kSlotNameAt = 4, kSmallerAt = 16, kGreaterAt = 17, kParentAt = 18;
constexpr size_t kFlagsAt = 8, kUniqueAt = 23, kKeyAt = 24, kHasConditionAt = 245,
                 kConditionAt = 762, kExpressionSize = 220;
constexpr uint8_t kPlainTag = 0x10, kDescending = 0x08, kUnique = 0x40;
constexpr std::string_view kSignature = "VANTOREL";
constexpr size_t kJournalHeadSize = 16;

size_t SlotAt(size_t slot) { return kPageSize + slot * kSlotSize; }

std::string Sealed(std::string bytes) {
  const uint32_t checksum = Crc32(bytes);
  bytes.resize(bytes.size() + 4);
  Put32(bytes, bytes.size() - 4, checksum);
  return bytes;
}

bool IsSealed(std::string_view bytes, size_t size) {
  return bytes.size() == size && Crc32(bytes.substr(0, size - 4)) == Get32(bytes, size - 4);
}

// The slots form a binary tree over the tag names, whose root hangs on slot 0.
void LinkSlot(std::string& header, const std::vector<Tag>& tags, size_t slot) {
  size_t parent = 0;
  size_t link_at = SlotAt(0) + kGreaterAt;
  while (Get8(header, link_at) != 0) {
    parent = Get8(header, link_at);
    const std::string& name = tags[slot - 1].Definition().name;
    const std::string& other = tags[parent - 1].Definition().name;
    if (name == other) throw Error("Two tags are named " + cp1253::ToUtf8(name) + ".");
    link_at = SlotAt(parent) + (name < other ? kSmallerAt : kGreaterAt);
  }
  Put8(header, link_at, slot);
  Put8(header, SlotAt(slot) + kParentAt, parent);
}

}  // namespace

Path PathBeside(const Path& table) { return Resolve(Path(table).replace_extension(".MDX")); }

std::string TableName(const Path& table) {
  std::string name = FoldName(table.stem().string()).substr(0, kTableNameSize - 1);
  name.resize(kTableNameSize, '\0');
  return name;
}

std::vector<StoredTag> ReadTags(const File& file) {
  const auto require = [&](bool condition, std::string_view what) {
    if (!condition) ThrowDamagedIndex(file.Location(), what);
  };
  const std::string header = file.ReadUpTo(0, kHeaderSize);
  require(header.size() == kHeaderSize && Get8(header, 0) == kVersion &&
              Get16(header, kTagCountAt) <= kMostTags,
          "it is not an index");
  std::vector<StoredTag> tags;
  for (size_t slot = 1; slot <= Get16(header, kTagCountAt); ++slot) {
    const PageNumber page = Get32(header, SlotAt(slot));
    const std::string block = file.ReadUpTo(page * kPageSize, kBlockSize);
    require(page * kPageSize >= kHeaderSize && block.size() == kBlockSize, "a tag is missing");
    const auto expression = [&](size_t at) {
      return std::string(Trim(GetText(block, at, kExpressionSize)));
    };
    tags.push_back(
        {{GetText(header, SlotAt(slot) + kSlotNameAt, 11), expression(kKeyAt),
          Get8(block, kHasConditionAt) != 0 ? expression(kConditionAt) : "",
          (Get8(block, kFlagsAt) & kDescending) != 0, (Get8(block, kFlagsAt) & kUnique) != 0},
         page,
         {Get32(block, 0), Get8(header, kLevelsAt + slot - 1)},
         Crc32(block)});
  }
  return tags;
}

std::string TagHeader(const Tag& tag, const TreeRoot& root) {
  const KeyFormat& format = tag.Format();
  std::string block(kBlockSize, '\0');
  Put32(block, 0, root.page);
  const bool unique = tag.Definition().unique;
  Put8(block, kFlagsAt, kPlainTag | (format.descending ? kDescending : 0) | (unique ? kUnique : 0));
  block[9] = static_cast<char>(format.type);
  Put16(block, 12, format.length);
  Put16(block, 14, format.MostKeysInNode());
  Put16(block, 16, format.type == FieldType::Date ? 1 : 0);
  Put16(block, 18, format.ItemSize());
  Put8(block, kUniqueAt, unique ? kUnique : 0);
  PutText(block, kKeyAt, tag.Definition().key);
  Put8(block, kHasConditionAt, tag.Definition().condition.empty() ? 0 : 1);
  Put8(block, kHasKeysAt, root.levels > 0 ? 1 : 0);
  PutText(block, kConditionAt, tag.Definition().condition);
  return block;
}

uint32_t TagsChecksum(const std::vector<TagState>& tags) {
  std::string bytes(tags.size() * 5, '\0');
  for (size_t i = 0; i < tags.size(); ++i) {
    Put32(bytes, i * 5, tags[i].header_checksum);
    Put8(bytes, i * 5 + 4, tags[i].levels);
  }
  return Crc32(bytes);
}

std::string Levels(const std::vector<TreeRoot>& roots) {
  std::string bytes(roots.size(), '\0');
  for (size_t i = 0; i < roots.size(); ++i) Put8(bytes, i, roots[i].levels);
  return bytes;
}

std::string FileHeader(const Path& table, const std::vector<Tag>& tags, PageNumber first_tag_page,
                       PageNumber page_count) {
  if (tags.size() > kMostTags) throw Error("An index has at most 47 tags.");
  std::string header(kHeaderSize, '\0');
  Put8(header, 0, kVersion);
  const Date today = Date::Today();
  for (const size_t date_at : {1, 44}) {
    Put8(header, date_at, today.Year() - 1900);
    Put8(header, date_at + 1, today.Month());
    Put8(header, date_at + 2, today.Day());
  }
  PutText(header, kTableNameAt, TableName(table));
  Put16(header, 20, kPagesInBlock);
  Put16(header, 22, kBlockSize);
  Put8(header, 24, 1);  // the table's production index
  Put8(header, 25, kMostTags + 1);
  Put8(header, 26, kSlotSize);
  Put16(header, kTagCountAt, tags.size());
  Put32(header, kPageCountAt, page_count);
  for (size_t slot = 1; slot <= tags.size(); ++slot) {
    const size_t at = SlotAt(slot);
    Put32(header, at, first_tag_page + (slot - 1) * kPagesInBlock);
    PutText(header, at + kSlotNameAt, tags[slot - 1].Definition().name);
    Put8(header, at + 15, kPlainTag);
    Put8(header, at + 19, 2);
    header[at + 20] = static_cast<char>(tags[slot - 1].Format().type);
    LinkSlot(header, tags, slot);
  }
  return header;
}

Mark Mark::For(const TableHeader& table, uint32_t tags_checksum) {
  return {
      kLayout,      table.Stamp(), table.RecordCount(), table.Bytes().size(), Crc32(table.Bytes()),
      tags_checksum};
}

std::optional<Mark> Mark::ReadFrom(const File& file) {
  // The first layout's mark was four bytes shorter and had no layout.
  constexpr size_t kFirstSize = kMarkSize - 4;
  const std::string bytes = file.ReadUpTo(kMarkAt, kMarkSize);
  if (!bytes.starts_with(kSignature)) return {};
  uint32_t layout = 0;
  if (IsSealed(bytes, kMarkSize)) {
    layout = Get32(bytes, 28);
  } else if (IsSealed(bytes.substr(0, kFirstSize), kFirstSize)) {
    layout = kFirstLayout;
  } else {
    return {};
  }
  return Mark{layout,           Get32(bytes, 8),  Get32(bytes, 12),
              Get32(bytes, 16), Get32(bytes, 20), Get32(bytes, 24)};
}

std::string Mark::Bytes() const {
  std::string bytes(kMarkSize - 4, '\0');
  PutText(bytes, 0, kSignature);
  Put32(bytes, 8, stamp);
  Put32(bytes, 12, record_count);
  Put32(bytes, 16, header_size);
  Put32(bytes, 20, header_checksum);
  Put32(bytes, 24, tags_checksum);
  Put32(bytes, 28, layout);
  return Sealed(std::move(bytes));
}

size_t Journal::AreaSize(size_t record_size) {
  return (kJournalHeadSize + record_size + 4 + kBlockSize - 1) / kBlockSize * kBlockSize;
}

std::optional<Journal> Journal::ReadUnfinished(const File& file, size_t record_size) {
  const std::optional<Mark> mark = Mark::ReadFrom(file);
  const size_t size = kJournalHeadSize + record_size + 4;
  const std::string bytes = file.ReadUpTo(kHeaderSize, size);
  if (!mark || bytes.size() < size || Get32(bytes, 0) != mark->stamp || !IsSealed(bytes, size)) {
    return {};
  }
  return Journal{Get32(bytes, 0), Get32(bytes, 4), Get32(bytes, 8), Get32(bytes, 12),
                 bytes.substr(kJournalHeadSize, record_size)};
}

std::string Journal::Bytes() const {
  std::string bytes(kJournalHeadSize, '\0');
  Put32(bytes, 0, stamp_before);
  Put32(bytes, 4, stamp_after);
  Put32(bytes, 8, record);
  Put32(bytes, 12, old_checksum);
  return Sealed(bytes + new_record);
}

}  // namespace vantorel::engine::mdx
