#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Little-endian integers and checksums in file images. Callers check the image's length first.
namespace vantorel {

inline uint8_t Get8(std::string_view bytes, size_t at) { return static_cast<uint8_t>(bytes[at]); }

inline uint16_t Get16(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(Get8(bytes, at) | Get8(bytes, at + 1) << 8);
}

inline uint32_t Get32(std::string_view bytes, size_t at) {
  return Get16(bytes, at) | static_cast<uint32_t>(Get16(bytes, at + 2)) << 16;
}

inline void Put8(std::string& bytes, size_t at, size_t value) {
  bytes[at] = static_cast<char>(value);
}

inline void Put16(std::string& bytes, size_t at, size_t value) {
  Put8(bytes, at, value);
  Put8(bytes, at + 1, value >> 8);
}

inline void Put32(std::string& bytes, size_t at, size_t value) {
  Put16(bytes, at, value);
  Put16(bytes, at + 2, value >> 16);
}

inline void PutText(std::string& bytes, size_t at, std::string_view text) {
  bytes.replace(at, text.size(), text);
}

// The text in a slot of `width` bytes, up to its first NUL.
inline std::string GetText(std::string_view bytes, size_t at, size_t width) {
  const std::string_view slot = bytes.substr(at, width);
  return std::string(slot.substr(0, slot.find('\0')));
}

// Continues `before`, the CRC of the bytes before these: Crc32(b, Crc32(a)) is Crc32(a + b).
uint32_t Crc32(std::string_view bytes, uint32_t before = 0);

}  // namespace vantorel
