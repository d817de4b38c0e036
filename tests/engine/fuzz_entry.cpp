// The entry for libFuzzer. An input is a .DBF file, the text "<MDX>" and an .MDX file.
//
//   CXX=clang++ CXXFLAGS=-fsanitize=fuzzer-no-link cmake --preset sanitizers -B build-fuzz
//   ninja -C build-fuzz engine_fuzzer && build-fuzz/bin/engine_fuzzer CORPUS
#include <unistd.h>

#include "engine/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr std::string_view kDivider = "<MDX>";
  const vantorel::Path folder =
      std::filesystem::temp_directory_path() / ("vantorel-fuzz-" + std::to_string(getpid()));
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view table = input.substr(0, input.find(kDivider));
  vantorel::CreateFolders(folder);
  vantorel::test::UseDamagedTable(folder, table,
                                  input.substr(std::min(size, table.size() + kDivider.size())));
  remove_all(folder);
  return 0;
}
