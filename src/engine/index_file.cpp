#include "engine/index_file.h"

#include <utility>

#include "base/bytes.h"
#include "base/error.h"
#include "base/text.h"

namespace vantorel::engine {
namespace {

File OpenIndex(const Path& path) {
  if (!Exists(path)) {
    throw Error(path.string() + " is missing. Rebuild the indexes of its table.", Fault::Missing);
  }
  return {path, File::Mode::Update};
}

}  // namespace

IndexFile::IndexFile(const Path& path, const Schema& schema) : file_(OpenIndex(path)) {
  for (mdx::StoredTag& stored : mdx::ReadTags(file_)) {
    try {
      tags_.emplace_back(std::move(stored.definition), schema);
    } catch (const Error& error) {
      throw Error(path.string() + ": " + error.what() + " Rebuild the indexes of its table.",
                  Fault::Damaged);
    }
    roots_.push_back({stored.header_page, stored.root});
  }
  const std::string header = file_.Read(0, mdx::kMarkAt);
  nodes_.emplace(file_, Get32(header, mdx::kPageCountAt), Get32(header, mdx::kFirstFreeAt));
}

bool IndexFile::IsCurrentFor(const TableHeader& table) const {
  if (mdx::Mark::ReadFrom(file_) != mdx::Mark::For(table)) return false;
  if (nodes_->PageCount() * kPageSize > file_.Size()) nodes_->Damaged("it ends too early");
  return true;
}

std::vector<TagDef> IndexFile::Definitions() const {
  std::vector<TagDef> definitions;
  definitions.reserve(tags_.size());
  for (const Tag& tag : tags_) definitions.push_back(tag.Definition());
  return definitions;
}

const Tag& IndexFile::TagNamed(std::string_view name) const {
  for (const Tag& tag : tags_) {
    if (SameText(tag.Definition().name, name)) return tag;
  }
  throw Error(file_.Location().string() + " has no tag " + cp1253::ToUtf8(name) +
              ". Rebuild the indexes of its table.");
}

TagTree IndexFile::TreeOf(const Tag& tag) {
  return {*nodes_, tag.Format(), roots_[&tag - tags_.data()].page};
}

void IndexFile::Update(RecordNumber number, std::string_view old_record,
                       std::string_view new_record) {
  for (size_t i = 0; i < tags_.size(); ++i) {
    const Tag& tag = tags_[i];
    std::optional<Place> before, after;
    if (!old_record.empty() && tag.Holds(old_record)) before = Place{tag.KeyOf(old_record), number};
    if (tag.Holds(new_record)) after = Place{tag.KeyOf(new_record), number};
    if (before == after) continue;

    Root& root = roots_[i];
    const auto root_state = [&] {
      return std::pair(root.page, nodes_->Read(root.page, tag.Format()).links.empty());
    };
    const auto old_state = root_state();
    if (before) TreeOf(tag).Remove(*before);
    if (after) TreeOf(tag).Insert(*after);
    if (root_state() != old_state) root.changed = true;
  }
}

void IndexFile::WriteJournal(const mdx::Journal& journal) {
  file_.Write(mdx::kHeaderSize, journal.Bytes());
}

void IndexFile::WriteChanges() {
  nodes_->WriteOtherBlocks();
  for (size_t i = 0; i < tags_.size(); ++i) {
    Root& root = roots_[i];
    if (!std::exchange(root.changed, false)) continue;
    const bool has_keys = !nodes_->Read(root.page, tags_[i].Format()).links.empty();
    file_.Write(root.header_page * kPageSize, mdx::TagHeader(tags_[i], root.page, has_keys));
  }
  std::string space(8, '\0');
  Put32(space, 0, nodes_->PageCount());
  Put32(space, 4, nodes_->FirstFree());
  file_.Write(mdx::kPageCountAt, space);
}

void IndexFile::WriteMark(const TableHeader& table) {
  file_.Write(mdx::kMarkAt, mdx::Mark::For(table).Bytes());
}

}  // namespace vantorel::engine
