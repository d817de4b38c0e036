#include "engine/key_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>

#include "base/bytes.h"

namespace vantorel::engine {
namespace {

// A number key in memory: its sign class, the exponent, then twenty decimal digits in ten bytes.
// All but the class are inverted for a negative number, where larger means less.
constexpr char kNegative = 0, kZero = 1, kPositive = 2;
constexpr int kExponentBias = 0x34;
constexpr size_t kDigitsAt = 2;
constexpr uint8_t kStoredMinus = 0x80;

void Invert(std::string& key, size_t from) {
  for (size_t i = from; i < key.size(); ++i) key[i] = static_cast<char>(~key[i]);
}

size_t CountDigits(std::string_view key) {
  const size_t last = key.find_last_not_of('\0');
  if (last == std::string_view::npos || last < kDigitsAt) return 0;
  return (last - kDigitsAt) * 2 + ((key[last] & 0x0F) != 0 ? 2 : 1);
}

}  // namespace

std::string KeyFormat::NumberKey(double number) {
  std::string key(kNumberLength, '\0');
  key[0] = kZero;
  if (number == 0) return key;

  // The shortest digits that make the number again, and the power of ten of the first. A whole
  // number below 10^15 has its own digits, and the integer's are quicker to find.
  std::array<char, 32> text{};
  const double magnitude = std::abs(number);
  const char* digits_end = nullptr;
  int exponent = 0;
  if (magnitude < 1e15 && magnitude == std::floor(magnitude)) {
    digits_end = std::to_chars(text.begin(), text.end(), static_cast<uint64_t>(magnitude)).ptr;
    exponent = static_cast<int>(digits_end - text.data()) - 1;
  } else {
    const char* const end =
        std::to_chars(text.begin(), text.end(), magnitude, std::chars_format::scientific).ptr;
    digits_end = std::find(static_cast<const char*>(text.data()), end, 'e');
    std::from_chars(digits_end + (digits_end[1] == '+' ? 2 : 1), end, exponent);
  }
  size_t digit = 0;
  for (const char* at = text.data(); at != digits_end; ++at) {
    if (*at == '.') continue;
    key[kDigitsAt + digit / 2] |= static_cast<char>((*at - '0') << (digit % 2 == 0 ? 4 : 0));
    ++digit;
  }
  Put8(key, 1, std::clamp(kExponentBias + exponent + 1, 0, 255));
  key[0] = number < 0 ? kNegative : kPositive;
  if (number < 0) Invert(key, 1);
  return key;
}

std::string KeyFormat::DateKey(std::optional<Date> date) {
  constexpr double kEmptyDate = 1e100;
  const auto bits = std::bit_cast<uint64_t>(date ? date->julian_day : kEmptyDate);
  std::string key(kDateLength, '\0');
  for (size_t i = 0; i < kDateLength; ++i) Put8(key, i, bits >> (56 - 8 * i));
  return key;
}

std::string KeyFormat::Orient(std::string key) const {
  if (descending) Invert(key, 0);
  return key;
}

std::string KeyFormat::ToStored(std::string_view key) const {
  std::string stored = Orient(std::string(key));
  if (type == FieldType::Date) std::ranges::reverse(stored);
  if (type != FieldType::Number) return stored;
  const char sign = stored[0];
  if (sign == kNegative) Invert(stored, 1);
  Put8(stored, 0, sign == kZero ? kExponentBias : Get8(stored, 1));
  Put8(stored, 1, 1 + 4 * CountDigits(stored) + (sign == kNegative ? kStoredMinus : 0));
  return stored;
}

std::string KeyFormat::FromStored(std::string_view stored) const {
  std::string key(stored);
  if (type == FieldType::Date) std::ranges::reverse(key);
  if (type != FieldType::Number) return Orient(std::move(key));
  if (CountDigits(key) == 0) return Orient(NumberKey(0));
  const bool negative = (Get8(stored, 1) & kStoredMinus) != 0;
  key[0] = negative ? kNegative : kPositive;
  key[1] = stored[0];
  if (negative) Invert(key, 1);
  return Orient(std::move(key));
}

// A full node's last link ends where its checksum, in the block's last four bytes, begins.
size_t KeyFormat::MostKeysInNode() const { return (kBlockSize - 16) / ItemSize(); }

}  // namespace vantorel::engine
