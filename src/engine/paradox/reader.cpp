#include "engine/paradox/reader.h"

#include "base/bytes.h"
#include "base/error.h"

namespace vantorel::engine::paradox {
namespace {

constexpr uint8_t kVersion3 = 3, kVersion4 = 5;
constexpr size_t kEncryptionAt = 0x5C;
constexpr size_t kOldEncryptionAt = 0x25, kOldFieldListAt = 0x58, kOldTableNameSize = 79;

}  // namespace

Reader::Reader(const Path& table) : file_(Resolve(table), File::Mode::Read) {
  const std::string head = file_.Read(0, kFieldListAt);
  const uint8_t type = Get8(head, kFileTypeAt), version = Get8(head, kVersionAt);
  header_size_ = Get16(head, kHeaderSizeAt);
  block_size_ = size_t{1024} * Get8(head, kBlockKiBAt);
  record_size_ = Get16(head, kRecordSizeAt);
  records_left_ = Get32(head, kRecordCountAt);
  next_block_ = Get16(head, kFirstBlockAt);
  Require((type == kKeyed || type == kUnindexed) && version >= kVersion3 && version <= kVersion7 &&
              header_size_ > kFieldListAt && record_size_ > 0 &&
              kBlockHeadSize + record_size_ <= block_size_,
          "it is not a Paradox table");
  if (Get32(head, version < kVersion4 ? kOldEncryptionAt : kEncryptionAt) != 0) {
    throw Error(file_.Location().string() + " is encrypted.");
  }
  ReadFields(file_.Read(0, header_size_));
}

void Reader::ReadFields(std::string_view header) {
  const uint8_t version = Get8(header, kVersionAt);
  const size_t count = Get16(header, kFieldCountAt);
  const size_t types_at = version < kVersion4 ? kOldFieldListAt : kFieldListAt;
  size_t name_at = types_at + 2 * count + 4 + 4 * count +
                   (version < kVersion7 ? kOldTableNameSize : kTableNameSize);
  size_t total = 0;
  for (size_t i = 0; i < count; ++i) {
    const size_t name_end = header.find('\0', name_at);
    Require(name_end != std::string_view::npos, "its field names end outside its header");
    const auto type = static_cast<Type>(Get8(header, types_at + 2 * i));
    const size_t size = SizeOf(type).value_or(Get8(header, types_at + 2 * i + 1));
    fields_.push_back({std::string(header.substr(name_at, name_end - name_at)), type, size});
    total += size;
    name_at = name_end + 1;
  }
  Require(total == record_size_, "its fields do not add up to its records");
}

std::optional<std::vector<Value>> Reader::Next() {
  while (at_ == records_.size() && next_block_ != 0) ReadNextBlock();
  const bool at_end = at_ == records_.size();
  Require(at_end == (records_left_ == 0), "it does not hold the records that its header counts");
  if (at_end) return {};
  --records_left_;
  std::vector<Value> values;
  for (const Field& field : fields_) {
    values.push_back(Decode(field.type, std::string_view(records_).substr(at_, field.size)));
    at_ += field.size;
  }
  return values;
}

void Reader::ReadNextBlock() {
  Require(!visited_[next_block_], "its blocks form a loop");
  visited_[next_block_] = true;
  const uint64_t start = header_size_ + uint64_t{block_size_} * (next_block_ - 1U);
  const std::string head = file_.Read(start, kBlockHeadSize);
  const auto last_record_at = static_cast<int16_t>(Get16(head, 4));
  const size_t size = last_record_at < 0 ? 0 : static_cast<size_t>(last_record_at) + record_size_;
  Require(size % record_size_ == 0 && kBlockHeadSize + size <= block_size_,
          "the records of a block do not fit it");
  records_ = file_.Read(start + kBlockHeadSize, size);
  at_ = 0;
  next_block_ = Get16(head, 0);
}

void Reader::Require(bool sound, std::string_view otherwise) const {
  if (!sound) ThrowDamaged(file_.Location(), otherwise);
}

}  // namespace vantorel::engine::paradox
