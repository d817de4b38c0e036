// A short, seeded run of the fuzz target. VANTOREL_FUZZ_RUNS makes it as long as you like, and
// VANTOREL_FUZZ_FIRST starts it at another seed, so that several processes can share a long run.
// VANTOREL_FUZZ_CORPUS names a folder to fill with inputs for engine_fuzzer (fuzz_entry.cpp).
#include <fstream>
#include <map>

#include "base/bytes.h"
#include "engine/fuzz_target.h"
#include "engine/sample_table.h"

namespace vantorel::test {
namespace {

// Aims at the bytes that steer a reader, since most of a file is text and padding.
void Damage(std::string& image, bool is_index, std::mt19937& random) {
  const auto below = [&](size_t limit) { return random() % limit; };
  if (image.size() < 4 * kBlockSize) return;
  const size_t blocks = image.size() / kBlockSize;
  const size_t block = below(blocks) * kBlockSize;
  const size_t places[] = {below(48),
                           below(is_index ? 832 : 300),
                           below(image.size() - 4),
                           block + below(48),
                           block + below(3) * 4,
                           block + 8 + below(10) * 96,
                           block + kBlockSize - 4 - below(5)};
  const size_t at = places[below(is_index ? 7 : 3)];
  switch (below(8)) {
    case 0:
      return image.resize(below(2) == 0 ? at : image.size() - below(700));
    case 1:
      return PutText(image, block, image.substr(below(blocks) * kBlockSize, kBlockSize));
    case 2:
    case 3:
      return Put32(image, at, below(blocks + 1) * kPagesInBlock);
    case 4:
      return Put32(image, at, below(4) - 1);
    case 5:
      return Put8(image, at, Get8(image, at) ^ 1 << below(8));
    default:
      return Put8(image, at, random());
  }
}

// Changes one key of a branch or of a leaf: a byte of it a little, or wholly, or the key into its
// neighbour's. The tree's order may survive, and only the records can tell.
void DamageKey(std::string& index, const std::vector<Key>& keys, bool in_branch,
               std::mt19937& random) {
  std::vector<const Key*> aims;
  for (const Key& key : keys) {
    if (key.in_branch == in_branch && key.at + key.length <= index.size()) aims.push_back(&key);
  }
  if (aims.empty()) return;
  const Key& key = *aims[random() % aims.size()];
  const size_t at = key.at + random() % key.length;
  switch (random() % 4) {
    case 0:
      return Put8(index, at, Get8(index, at) - 1);
    case 1:
      return Put8(index, at, Get8(index, at) + 1);
    case 2:
      return Put8(index, at, random());
    default:
      if (key.neighbour + key.length > index.size()) return;
      return PutText(index, key.at, index.substr(key.neighbour, key.length));
  }
}

// Bytes of a sound index that can trade places and leave every key in order: two items of a node
// whose keys are equal, and two leaves of a tag that end with the same key.
struct Swaps {
  struct Pair {
    size_t a, b, size;
  };
  std::vector<Pair> items, leaves;

  explicit Swaps(const std::string& index) {
    std::map<std::pair<std::string, std::string>, std::vector<size_t>> ends;  // leaves by last key
    for (const Key& key : KeysOf(index)) {
      const std::string own = index.substr(key.at, key.length);
      if (key.neighbour > key.at && index.compare(key.neighbour, key.length, own) == 0) {
        items.push_back({key.at - 4, key.neighbour - 4, key.neighbour - key.at});
      }
      if (!key.in_branch && key.neighbour < key.at) {
        ends[{key.tag, own}].push_back(key.at / kBlockSize * kBlockSize);
      }
    }
    for (const auto& [end, blocks] : ends) {
      for (size_t i = 1; i < blocks.size(); ++i)
        leaves.push_back({blocks[i - 1], blocks[i], kBlockSize});
    }
  }

  // Swaps one such pair, or copies one of its two over the other.
  void Apply(std::string& index, std::mt19937& random) const {
    const std::vector<Pair>& pairs = random() % 2 == 0 && !items.empty() ? items : leaves;
    if (pairs.empty()) return;
    const Pair& pair = pairs[random() % pairs.size()];
    if (std::max(pair.a, pair.b) + pair.size > index.size()) return;
    const std::string a = index.substr(pair.a, pair.size), b = index.substr(pair.b, pair.size);
    PutText(index, pair.a, b);
    if (random() % 4 != 0) PutText(index, pair.b, a);
  }
};

TEST_F(SampleTableTest, ADamagedTableGivesSoundRowsOrAnErrorThatNamesIt) {
  Create(SampleRecords(110));
  Batch batch(anna);
  for (int id = 30; id < 80; ++id) Overwrite(*anna.Open(path), id, Deleted(SampleRecord(id)));
  batch.Commit();
  const std::string table = ReadWholeFile(path), index = ReadWholeFile(index_path);
  ASSERT_EQ(UseDamagedTable(folder.Location(), table, index, true), 0);
  const std::vector<Key> keys = KeysOf(index);
  ASSERT_GT(std::ranges::count_if(keys, &Key::in_branch), 20);
  const Swaps swaps(index);
  ASSERT_GT(swaps.items.size(), 5U);
  ASSERT_FALSE(swaps.leaves.empty());

  const QString corpus = qEnvironmentVariable("VANTOREL_FUZZ_CORPUS");
  if (!corpus.isEmpty())
    std::ofstream(Path(corpus.toStdString()) / "TABLE.DBF", std::ios::binary) << table;
  const int first = qEnvironmentVariableIntValue("VANTOREL_FUZZ_FIRST");
  const int runs = std::max(200, qEnvironmentVariableIntValue("VANTOREL_FUZZ_RUNS"));
  int noticed = 0;
  for (int seed = first; seed < first + runs; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    std::string images[] = {table, index};
    for (int count = 1 + seed % 4; count > 0; --count) {
      const auto aim = random() % 10;
      if (aim < 2) {
        DamageKey(images[1], keys, aim == 0, random);
        continue;
      }
      if (aim < 4) {
        swaps.Apply(images[1], random);
        continue;
      }
      const bool is_index = random() % 4 != 0;
      Damage(images[is_index], is_index, random);
    }
    if (!corpus.isEmpty() && seed % 50 == 0) {
      std::ofstream(Path(corpus.toStdString()) / std::to_string(seed), std::ios::binary)
          << images[0] << "<MDX>" << images[1];
    }
    EXPECT_NO_THROW(noticed += UseDamagedTable(folder.Location(), images[0], images[1],
                                               images[0] == table) > 0);
  }
  EXPECT_GT(noticed, runs / 4) << "the damage misses what matters";
}

}  // namespace
}  // namespace vantorel::test
