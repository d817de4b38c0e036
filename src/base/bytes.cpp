/*
 * Computes the common reflected CRC-32, eight bytes at a step, with tables built at compile time.
 * For "123456789" the first loop takes eight bytes, the second the ninth, and the result is
 * 0xCBF43926.
 */
#include "base/bytes.h"

#include <array>

namespace vantorel {

uint32_t Crc32(std::string_view bytes, uint32_t before) {
  // Eight tables, so that eight bytes are taken at a time.
  static constexpr auto kTables = [] {
    std::array<std::array<uint32_t, 256>, 8> tables{};
    for (uint32_t byte = 0; byte < 256; ++byte) {
      uint32_t crc = byte;
      for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320 : 0);
      tables[0][byte] = crc;
    }
    // Table t gives the effect of a byte that has t more bytes behind it.
    for (size_t t = 1; t < tables.size(); ++t) {
      for (size_t byte = 0; byte < 256; ++byte) {
        const uint32_t previous = tables[t - 1][byte];
        tables[t][byte] = (previous >> 8) ^ tables[0][previous & 0xFF];
      }
    }
    return tables;
  }();
  // Where char is signed, 0x80 would widen to 0xFFFFFF80 without the inner cast.
  const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])); };
  uint32_t crc = ~before;
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    // The CRC so far is 32 bits wide, so it mixes with the first four bytes only. The earliest
    // byte has seven behind it and uses table 7, the last uses table 0.
    const uint32_t low = crc ^ (byte(i) | byte(i + 1) << 8 | byte(i + 2) << 16 | byte(i + 3) << 24);
    const uint32_t high = byte(i + 4) | byte(i + 5) << 8 | byte(i + 6) << 16 | byte(i + 7) << 24;
    crc = kTables[7][low & 0xFF] ^ kTables[6][(low >> 8) & 0xFF] ^ kTables[5][(low >> 16) & 0xFF] ^
          kTables[4][low >> 24] ^ kTables[3][high & 0xFF] ^ kTables[2][(high >> 8) & 0xFF] ^
          kTables[1][(high >> 16) & 0xFF] ^ kTables[0][high >> 24];
  }
  for (; i < bytes.size(); ++i) crc = (crc >> 8) ^ kTables[0][(crc ^ byte(i)) & 0xFF];
  return ~crc;
}

}  // namespace vantorel
