// A short, seeded run of the fuzz target. VANTOREL_FUZZ_RUNS makes it as long as you like.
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
  const size_t places[] = {
      below(48),         below(is_index ? 832 : 300), below(image.size() - 4),
      block + below(48), block + below(3) * 4,        block + 8 + below(10) * 96};
  const size_t at = places[below(is_index ? 6 : 3)];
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

TEST_F(SampleTableTest, ADamagedTableGivesSoundRowsOrAnErrorThatNamesIt) {
  Create(SampleRecords(110));
  Batch batch(anna);
  for (int id = 30; id < 80; ++id) Overwrite(*anna.Open(path), id, Deleted(SampleRecord(id)));
  batch.Commit();
  const std::string table = ReadWholeFile(path), index = ReadWholeFile(index_path);
  ASSERT_EQ(UseDamagedTable(folder.Location(), table, index), 0);

  const int runs = std::max(200, qEnvironmentVariableIntValue("VANTOREL_FUZZ_RUNS"));
  int noticed = 0;
  for (int seed = 0; seed < runs; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    std::string images[] = {table, index};
    for (int count = 1 + seed % 4; count > 0; --count) {
      const bool is_index = random() % 4 != 0;
      Damage(images[is_index], is_index, random);
    }
    ASSERT_NO_THROW(noticed += UseDamagedTable(folder.Location(), images[0], images[1]) > 0);
  }
  EXPECT_GT(noticed, runs / 4) << "the damage misses what matters";
}

}  // namespace
}  // namespace vantorel::test
