// Nodes of an index damaged by hand, where the order of keys survives or no key check would look:
// every read through the tag gives the rows of a sound index, or the error that names the index.
#include <map>

#include "base/bytes.h"
#include "engine/fuzz_target.h"
#include "engine/sample_table.h"

namespace vantorel::test {
namespace {

constexpr char kRefusal[] =
    "SAMPLE.MDX is damaged: a block has been changed or is out of place. Rebuild the indexes of "
    "its table.";

class DamagedKeysTest : public SampleTableTest {
 protected:
  DamagedKeysTest() {
    Create(SampleRecords(300));
    sound = ReadWholeFile(index_path);
    for (const Key& key : KeysOf(sound)) {
      if (key.tag == "NAME") (key.in_branch ? branch_keys : leaf_keys).push_back(key);
    }
  }

  // Reads the table through the tag with `damaged` as its index, by a user who has not opened it
  // before, and returns the number of reads that were refused.
  int ReadThrough(const std::string& damaged) {
    ReplaceFile(index_path, damaged);
    Session user;
    const int refused = ReadThroughTag(user.Open(path), {"NAME", "UPPER(NAME)"}, "SAMPLE.MDX");
    EXPECT_EQ(ReadWholeFile(index_path), damaged) << "a damaged index is written to";
    return refused;
  }

  // The stored key, written at the key's place.
  std::string With(const Key& key, std::string_view stored) const {
    std::string damaged = sound;
    PutText(damaged, key.at, stored);
    return damaged;
  }
  std::string KeyAt(size_t at) const { return sound.substr(at, branch_keys.front().length); }

  // A key that lies strictly between this one and the one before it, or the one after it, in the
  // same node: that neighbour's, its last byte a step closer.
  std::optional<std::string> CloseKey(const Key& key, bool lower) const {
    const size_t block = key.at / kBlockSize * kBlockSize;
    const size_t item = key.neighbour > key.at ? key.neighbour - key.at : key.at - key.neighbour;
    const size_t slot = (key.at - block - 12) / item, count = Get32(sound, block);
    if (lower ? slot == 0 : slot + 1 >= count) return {};
    const std::string own = KeyAt(key.at);
    std::string close = KeyAt(lower ? key.at - item : key.at + item);
    close.back() = static_cast<char>(close.back() + (lower ? 1 : -1));
    if (lower ? close >= own : close <= own) return {};
    return close;
  }
  std::vector<std::string> CloseKeys(const Key& key) const {
    std::vector<std::string> keys;
    for (const bool lower : {true, false}) {
      if (const auto close = CloseKey(key, lower)) keys.push_back(*close);
    }
    return keys;
  }

  // Each of every `step`th key moved close to a neighbour is noticed; returns how many were tried.
  int ExpectEveryCloseKeyNoticed(const std::vector<Key>& keys, size_t step) {
    int noticed = 0, cases = 0;
    for (size_t i = 0; i < keys.size(); i += step) {
      SCOPED_TRACE(keys[i].at);
      for (const std::string& close : CloseKeys(keys[i])) {
        ++cases;
        noticed += ReadThrough(With(keys[i], close)) > 0;
      }
    }
    EXPECT_EQ(noticed, cases);
    return cases;
  }

  std::string sound;
  std::vector<Key> branch_keys, leaf_keys;
};

TEST_F(DamagedKeysTest, ABranchKeyThatIsWrongGivesNoOtherRow) {
  ASSERT_EQ(ReadThrough(sound), 0);
  ASSERT_GT(branch_keys.size(), 20U);

  // As in a copy of an installation: the first byte of the root's first key, lowered.
  const Key& first = branch_keys.front();
  std::string lowered = KeyAt(first.at);
  lowered.front() = static_cast<char>(lowered.front() - 1);
  EXPECT_GT(ReadThrough(With(first, lowered)), 0);
  ReplaceFile(index_path, With(first, lowered));
  const View by_name{boris.Open(path), "NAME"};
  EXPECT_THAT([&] { by_name.CountRows(); }, FailsWith(Fault::Damaged, kRefusal));

  EXPECT_GT(ExpectEveryCloseKeyNoticed(branch_keys, 1), 20);
}

TEST_F(DamagedKeysTest, ALeafKeyThatIsWrongGivesNoOtherRow) {
  ASSERT_GT(leaf_keys.size(), 250U);
  EXPECT_GT(ExpectEveryCloseKeyNoticed(leaf_keys, 5), 40);

  // A seek of a record whose key is now a little less finds the damage, not the next record.
  const Key& key =
      *std::ranges::find_if(leaf_keys.begin() + 100, leaf_keys.end(),
                            [&](const Key& key) { return CloseKey(key, true).has_value(); });
  ReplaceFile(index_path, With(key, *CloseKey(key, true)));
  const RecordNumber number = Get32(sound, key.at - 4);
  const View by_name{boris.Open(path), "NAME"};
  EXPECT_THAT([&] { by_name.Find({ReadValue(SampleRecord(number), SampleFields().At("NAME"))}); },
              FailsWith(Fault::Damaged, kRefusal));
}

TEST_F(DamagedKeysTest, EqualKeysSwappedInABranchGiveNoOtherRow) {
  // Two items of a branch whose children end with the same key, swapped whole.
  int cases = 0;
  for (const Key& key : branch_keys) {
    if (key.neighbour < key.at || KeyAt(key.at) != KeyAt(key.neighbour)) continue;
    SCOPED_TRACE(key.at);
    const size_t item = key.neighbour - key.at;
    std::string swapped = sound;
    PutText(swapped, key.at - 4, sound.substr(key.neighbour - 4, item));
    PutText(swapped, key.neighbour - 4, sound.substr(key.at - 4, item));
    EXPECT_GT(ReadThrough(swapped), 0);
    ++cases;
  }
  EXPECT_GT(cases, 2);
}

TEST_F(DamagedKeysTest, LeavesThatShareTheirLastKeySwappedOrCopiedGiveNoOtherRow) {
  std::map<std::string, std::vector<size_t>> leaves;  // by their last key
  for (const Key& key : leaf_keys) {
    if (key.neighbour < key.at) leaves[KeyAt(key.at)].push_back(key.at / kBlockSize * kBlockSize);
  }
  int cases = 0;
  for (const auto& [last_key, blocks] : leaves) {
    for (size_t i = 1; i < blocks.size(); ++i) {
      SCOPED_TRACE(blocks[i]);
      const std::string a = sound.substr(blocks[i - 1], kBlockSize);
      const std::string b = sound.substr(blocks[i], kBlockSize);
      std::string swapped = sound, copied = sound;
      PutText(swapped, blocks[i - 1], b);
      PutText(swapped, blocks[i], a);
      PutText(copied, blocks[i], a);
      EXPECT_GT(ReadThrough(swapped), 0);
      EXPECT_GT(ReadThrough(copied), 0);
      cases += 2;
    }
  }
  EXPECT_GT(cases, 2);
}

TEST_F(DamagedKeysTest, ATagWhoseHeaderHasChangedIsRefused) {
  // Made descending, unique, or given another key, where the tree could still be read.
  const size_t header = Get32(sound, kPageSize + 2 * 32) * kPageSize;
  ASSERT_EQ(GetText(sound, header + 24, 20), "UPPER(NAME)");
  for (const auto& [at, bytes] : std::initializer_list<std::pair<size_t, std::string_view>>{
           {8, "\x18"}, {8, "\x50"}, {24, std::string_view("NAME\0", 5)}}) {
    std::string damaged = sound;
    PutText(damaged, header + at, bytes);
    EXPECT_GT(ReadThrough(damaged), 0);
    Session user;
    const View by_name{user.Open(path), "NAME"};
    EXPECT_THAT([&] { by_name.CountRows(); },
                FailsWith(Fault::Damaged,
                          "SAMPLE.MDX is damaged: a tag is not the one that its "
                          "last save left. Rebuild the indexes of its table."));
  }
}

TEST_F(DamagedKeysTest, BytesThatNoKeyCheckReadsAreNoticed) {
  // In a leaf and in a branch: the bytes after the count, an item's padding, the room after the
  // items and the checksum itself.
  for (const Key* key : {&leaf_keys[leaf_keys.size() / 2], &branch_keys.front()}) {
    const size_t block = key->at / kBlockSize * kBlockSize;
    const size_t count = Get32(sound, block);
    for (const size_t at :
         {block + 5, key->at + key->length, block + 8 + count * 96 + 5, block + kBlockSize - 1}) {
      SCOPED_TRACE(at);
      std::string damaged = sound;
      Put8(damaged, at, Get8(sound, at) ^ 0x20);
      EXPECT_GT(ReadThrough(damaged), 0);
      Session user;
      const View by_name{user.Open(path), "NAME"};
      EXPECT_THAT([&] { by_name.CountRows(); }, FailsWith(Fault::Damaged, kRefusal));
    }
  }
}

}  // namespace
}  // namespace vantorel::test
