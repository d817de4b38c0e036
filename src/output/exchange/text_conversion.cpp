/*
 * Converts texts byte by byte between the code page and DOS or UTF-8, and mends words typed in the
 * wrong alphabet. The DOS conversions and the mending share one search through a table of twins,
 * which runs in either direction. NormaliseGreekWords takes a text word by word: a capital that
 * exists in one alphabet only decides where the look-alikes of that word belong.
 */
#include "output/exchange/text_conversion.h"

#include <QString>
#include <algorithm>
#include <cctype>

#include "base/code_page.h"

namespace vantorel::exchange {
namespace {

// Twins stand at the same position. The first match decides.
struct Twins {
  std::string_view left;
  std::string_view right;
};

// The bytes on the left are unique, but plain capitals repeat on the right, so the pair that
// should win the way back must stand first. DOS E1 becomes C1, and C1 goes back as 80.
constexpr Twins DosCodePageTable{
    "\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F\x90\x91\x92\x93\x94\x95\x96"
    "\x97"
    "\x98\x99\x9A\x9B\x9C\x9D\x9E\x9F\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xAA\xAB\xAC\xAD\xAE"
    "\xAF"
    "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF0",
    "\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0\xD1\xD3\xD4\xD5\xD6\xD7\xD8"
    "\xD9"
    "\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF0\xF1\xF3\xD3\xF4\xF5\xF6\xF7"
    "\xF8"
    "\xF9\xC1\xC5\xC7\xC9\xC9\xCF\xD5\xD5\xD9\xC1\xC5\xC7\xC9\xCF\xD5\xD9"};
// Replace uses a position found in one string as an index into the other, so unequal lengths could
// read past the end.
static_assert(DosCodePageTable.left.size() == 65 && DosCodePageTable.right.size() == 65);

// Neither side has duplicates, so each replacement can be undone. Only capitals are listed; small
// letters stay as typed.
constexpr Twins GreekLookAlikeTable{"ABEHIKMNOPTXYZ",
                                    "\xC1\xC2\xC5\xC7\xC9\xCA\xCC\xCD\xCF\xD1\xD4\xD7\xD5\xC6"};

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result(text);
  for (char& byte : result) {
    if (const size_t at = from.find(byte); at != std::string_view::npos) byte = to[at];
  }
  return result;
}

bool HasLatinOnlyLetter(std::string_view word) {
  return word.find_first_of("CDFGJLQRSUVW") != std::string_view::npos;
}

bool HasGreekOnlyLetter(std::string_view word) {
  return word.find_first_of("\xC3\xC4\xC8\xCB\xCE\xD0\xD3\xD6\xD8\xD9") != std::string_view::npos;
}

// A letter of either alphabet in code page 1253: the Latin ones, and the Greek ones with their
// accented forms.
bool IsLetter(char character) {
  // isalpha is undefined for a negative value, which a Greek byte has where char is signed.
  const auto byte = static_cast<unsigned char>(character);
  if (byte < 0x80) return std::isalpha(byte) != 0;
  return byte == 0xA2 ||
         (byte >= 0xB8 && byte <= 0xFE && byte != 0xBB && byte != 0xBD && byte != 0xD2);
}

bool IsLookAlike(char character) {
  return GreekLookAlikeTable.left.find(character) != std::string_view::npos ||
         GreekLookAlikeTable.right.find(character) != std::string_view::npos;
}

// Undecided: a word with letters that all look the same in both alphabets. A number or a
// postcode has nothing to decide.
bool IsAmbiguous(std::string_view word) {
  // "123" has no letter and is not ambiguous, but "A1" is. A small letter is no look-alike, so
  // "Ab" is not.
  return std::ranges::any_of(word, IsLetter) &&
         std::ranges::all_of(word, [](char c) { return !IsLetter(c) || IsLookAlike(c); });
}

std::string LatinToGreekLookAlikes(std::string_view word) {
  return Replace(word, GreekLookAlikeTable.left, GreekLookAlikeTable.right);
}

std::string GreekToLatinLookAlikes(std::string_view word) {
  return Replace(word, GreekLookAlikeTable.right, GreekLookAlikeTable.left);
}

}  // namespace

StoredText Utf8ToWin(std::string_view utf8) {
  StoredText stored;
  for (const QChar character : QString::fromUtf8(utf8.data(), std::ssize(utf8))) {
    const std::optional<char> byte = cp1253::FromUnicode(character.unicode());
    if (byte) stored.text += *byte;
    stored.lost = stored.lost || !byte;
  }
  return stored;
}

std::string DosToWin(std::string_view text) {
  return Replace(text, DosCodePageTable.left, DosCodePageTable.right);
}

std::string WinToDos(std::string_view text) {
  return Replace(text, DosCodePageTable.right, DosCodePageTable.left);
}

NormalisedText NormaliseGreekWords(std::string_view text, size_t longest) {
  NormalisedText result;
  while (!text.empty()) {
    // The blank stays with its word, which keeps runs of blanks intact: "A  B" is cut into "A ", "
    // " and "B".
    const size_t blank = text.find(' ');
    const std::string_view word =
        blank == std::string_view::npos ? text : text.substr(0, blank + 1);
    text.remove_prefix(word.size());
    const bool latin = HasLatinOnlyLetter(word), greek = HasGreekOnlyLetter(word);
    // Letters of neither kind prove nothing and letters of both contradict each other, so such a
    // word stays as it is.
    if (latin == greek) {
      result.text += word;
    } else {
      result.text += latin ? GreekToLatinLookAlikes(word) : LatinToGreekLookAlikes(word);
    }
    if (!latin && !greek && IsAmbiguous(word)) result.AmbiguousWordSeen = true;
  }
  // One byte is one character here, so the cut cannot split one.
  if (result.text.size() > longest) result.text.resize(longest);
  return result;
}

}  // namespace vantorel::exchange
