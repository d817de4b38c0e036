/*
 * Converts text between the Greek code page 1253 and UTF-8, and capitalises it byte by byte. Both
 * directions rest on kSigns for 0x80 to 0xBF and on a fixed offset above that. They treat gaps
 * differently: an undefined byte becomes U+FFFD on the way out, but a character without a byte,
 * U+FFFD included, throws on the way in.
 */
#include "base/code_page.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/error.h"

namespace vantorel::cp1253 {
namespace {

constexpr char16_t kUndefined = 0xFFFD;
// For example, byte 0xC1 plus 0x2D0 is U+0391, capital alpha.
constexpr int kGreekOffset = 0x0390 - 0xC0;

// Bytes 0x80 to 0xBF; from 0xC0 on the code page follows Unicode's Greek block.
constexpr std::u16string_view kSigns =
    u"€\uFFFD‚ƒ„…†‡\uFFFD‰\uFFFD‹\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD‘’“”•–—\uFFFD™\uFFFD›\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\u00A0\u0385\u0386£¤¥¦§¨©\uFFFD«¬\u00AD®―"
    u"°±²³\u0384\u00B5¶\u00B7\u0388\u0389\u038A»\u038C½\u038E\u038F";
// A byte's place in the table is its code less 0x80, so one sign too few would shift all that
// follow it.
static_assert(kSigns.size() == 0x40);

constexpr auto kCapitals = [] {
  std::array<uint8_t, 256> capitals{};
  for (int byte = 0; byte < 256; ++byte) {
    const bool small = (byte >= 'a' && byte <= 'z') || (byte >= 0xE1 && byte <= 0xFB);
    capitals[byte] = static_cast<uint8_t>(small ? byte - 32 : byte);
  }
  // The rule above made this 0xD2, which is undefined in the code page.
  capitals[0xF2] = 0xD3;                   // final sigma
  // Accents are dropped, even from letters that are capitals already.
  capitals[0xA2] = capitals[0xDC] = 0xC1;  // accented alpha
  capitals[0xB8] = capitals[0xDD] = 0xC5;  // epsilon
  capitals[0xB9] = capitals[0xDE] = 0xC7;  // eta
  capitals[0xBA] = capitals[0xDF] = 0xC9;  // iota
  capitals[0xBC] = capitals[0xFC] = 0xCF;  // omicron
  capitals[0xBE] = capitals[0xFD] = 0xD5;  // upsilon
  capitals[0xBF] = capitals[0xFE] = 0xD9;  // omega
  capitals[0xC0] = 0xDA;                   // iota and upsilon keep their diaeresis
  capitals[0xE0] = 0xDB;
  return capitals;
}();

size_t SequenceLength(uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xE0) return 2;
  return lead < 0xF0 ? 3 : 4;
}

}  // namespace

char16_t ToUnicode(char byte) {
  const auto code = static_cast<uint8_t>(byte);
  if (code < 0x80) return code;
  if (code < 0xC0) return kSigns[code - 0x80];
  // The offset would turn these two into U+03A2 and U+03CF, which the code page does not have.
  return code == 0xD2 || code == 0xFF ? kUndefined : static_cast<char16_t>(code + kGreekOffset);
}

std::optional<char> FromUnicode(char32_t character) {
  if (character < 0x80) return static_cast<char>(character);
  if (character >= 0x0390 && character <= 0x03CE && character != 0x03A2) {
    return static_cast<char>(character - kGreekOffset);
  }
  // This must come before the search. U+FFFD fills the gaps in kSigns and would be found as byte
  // 0x81, and the cast would cut U+120AC down to U+20AC, the euro sign.
  if (character >= kUndefined) return {};
  const size_t sign = kSigns.find(static_cast<char16_t>(character));
  if (sign == std::u16string_view::npos) return {};
  return static_cast<char>(0x80 + sign);
}

std::string ToUtf8(std::string_view text) {
  std::string utf8;
  for (const char byte : text) {
    const char16_t character = ToUnicode(byte);
    if (character < 0x80) {
      utf8 += byte;
      continue;
    }
    // Greek letters take two bytes, U+0391 giving 0xCE 0x91; signs such as the euro take three. A
    // char16_t from ToUnicode() never needs four.
    if (character < 0x800) {
      utf8 += static_cast<char>(0xC0 | character >> 6);
    } else {
      utf8 += static_cast<char>(0xE0 | character >> 12);
      utf8 += static_cast<char>(0x80 | (character >> 6 & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (character & 0x3F));
  }
  return utf8;
}

// Expects well-formed UTF-8. The first character that has no byte ends the whole conversion with
// an error that carries it.
std::string FromUtf8(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) {
    const auto lead = static_cast<uint8_t>(utf8.front());
    const std::string_view sequence = utf8.substr(0, SequenceLength(lead));
    // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // So 0xCE 0x91 gives 0x0E, then 0x0E << 6 | 0x11, which is 0x0391.
    char32_t character = lead < 0x80 ? lead : lead & (0x7F >> SequenceLength(lead));
    for (const char next : sequence.substr(1)) character = character << 6 | (next & 0x3F);
    const std::optional<char> byte = FromUnicode(character);
    // The length counts too: a lone 0xCE at the end decodes to 0x0E, which FromUnicode() accepts.
    if (!byte || sequence.size() < SequenceLength(lead)) {
      throw Error("The character \"" + std::string(sequence) + "\" cannot be stored.",
                  Fault::BadCharacter, std::string(sequence));
    }
    text += *byte;
    utf8.remove_prefix(sequence.size());
  }
  return text;
}

// Without the inner cast a Greek letter would be a negative index where char is signed.
char Upper(char byte) { return static_cast<char>(kCapitals[static_cast<uint8_t>(byte)]); }

std::string Upper(std::string_view text) {
  std::string capitals(text);
  for (char& byte : capitals) byte = Upper(byte);
  return capitals;
}

}  // namespace vantorel::cp1253
