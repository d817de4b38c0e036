// The entry for libFuzzer. An input is a .DBF file, the text "<MDX>" and an .MDX file. When
// VANTOREL_FUZZ_TABLE names a file, an input whose table is that file's bytes is held to the rows
// that the table calls for (UseDamagedTable). The seeded test writes such a table and a corpus:
//
//   VANTOREL_FUZZ_CORPUS=CORPUS VANTOREL_FUZZ_RUNS=2000 build/bin/engine_tests
//   --gtest_filter='*Damaged*' CXX=clang++ CXXFLAGS=-fsanitize=fuzzer-no-link cmake --preset
//   sanitizers -B build-fuzz ninja -C build-fuzz engine_fuzzer VANTOREL_FUZZ_TABLE=CORPUS/TABLE.DBF
//   build-fuzz/bin/engine_fuzzer CORPUS
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "base/file.h"
#include "engine/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr std::string_view kDivider = "<MDX>";
  static const std::optional<std::string> kSoundTable = []() -> std::optional<std::string> {
    const char* path = std::getenv("VANTOREL_FUZZ_TABLE");
    if (path == nullptr) return {};
    return vantorel::ReadWholeFile(path);
  }();
  const vantorel::Path folder =
      std::filesystem::temp_directory_path() / ("vantorel-fuzz-" + std::to_string(getpid()));
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view table = input.substr(0, input.find(kDivider));
  vantorel::CreateFolders(folder);
  vantorel::test::UseDamagedTable(folder, table,
                                  input.substr(std::min(size, table.size() + kDivider.size())),
                                  kSoundTable && table == *kSoundTable);
  remove_all(folder);
  return 0;
}
