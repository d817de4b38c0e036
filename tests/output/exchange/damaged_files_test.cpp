// Whatever a file holds, reading it ends: with its records, or with an Error.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <random>

#include "base/error.h"
#include "base/file.h"
#include "output/exchange/outside_input.h"
#include "output/exchange/outside_output.h"

namespace vantorel::exchange {
namespace {

// Writes the sound original that every round damages afresh. Its text holds a comma, quotes and a
// line break, and its amounts run from -9.5 to 59.5.
std::string SoundFile(const Path& file, const FileFormat& format) {
  const auto output = CreateOutput(file, format,
                                   {{"NAME", FieldType::Text, 250},
                                    {"AMOUNT", FieldType::Number, 12, 2},
                                    {"DUE", FieldType::Date, 8},
                                    {"PAID", FieldType::Logical, 1}});
  for (int i = 0; i < 70; ++i) output->Add({"A, \"B\"\r\nC", i - 9.5, QDate(2001, 2, 3), true});
  output->Commit();
  return ReadWholeFile(file);
}

std::string Damage(std::string bytes, std::mt19937& random) {
  // The length is given because the text starts with a zero byte, which would otherwise end it.
  constexpr std::string_view kTelling("\0\1\2\x14\x15\x17\x7F\x80\xFF\"\r\n,", 13);
  for (unsigned left = 1 + random() % 6; left > 0; --left) {
    // Headers are small and matter most; a Paradox table's first block starts at 2048.
    const std::array<size_t, 3> places{random() % 200, 2048 + random() % 8, random()};
    // The remainder keeps the place inside the file: 2050 in a file of 1500 bytes becomes 550.
    bytes[places[random() % 3] % bytes.size()] =
        random() % 2 == 0 ? kTelling[random() % kTelling.size()] : static_cast<char>(random());
  }
  // About one file in eight is cut short, by at least one byte and possibly to nothing.
  if (random() % 8 == 0) bytes.resize(random() % bytes.size());
  return bytes;
}

TEST(DamagedExchangeFiles, AreReadOrRefused) {
  const int rounds = std::max(300, qEnvironmentVariableIntValue("VANTOREL_FUZZ_ROUNDS"));
  const QTemporaryDir folder;
  const Path file = folder.filePath("OUTSIDE").toStdString();
  // The fixed seed makes each run damage the files in the same way.
  std::mt19937 random(1);
  for (const FileKind kind : {FileKind::FixedLength, FileKind::Delimited, FileKind::CommaSeparated,
                              FileKind::DBase, FileKind::Paradox}) {
    const FileFormat format{kind, {}, {{1, 20}, {21, 8}, {29, 10}, {39, 5}}};
    const std::string sound = SoundFile(file, format);
    int refused = 0;
    for (int round = 0; round < rounds; ++round) {
      // The temporary stream is closed at the end of this statement, so the readers below find the
      // whole content.
      std::ofstream(file, std::ios::binary) << Damage(sound, random);
      try {
        ReadOutsideFields(file, format);
        const auto input = OpenInput(file, format);
        // More records than the file has bytes means that the reader is going round in circles.
        for (size_t count = 0; input->Next(); ++count) ASSERT_LT(count, sound.size());
      } catch (const Error&) {
        ++refused;
      }
    }
    EXPECT_LT(refused, rounds);
    // Some damage must be noticed in the table formats; plain text may be readable whatever it
    // holds.
    EXPECT_TRUE(refused > 0 || !format.IsTable());
  }
}

}  // namespace
}  // namespace vantorel::exchange
