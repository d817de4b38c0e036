#pragma once

#include <string>
#include <string_view>

// What happens to the characters of a text on its way in or out. Texts are in the code page.
namespace vantorel::exchange {

// Greek between Windows-1253 and DOS code page 737. Accents and the final sigma come in as plain
// capitals; a byte without a twin passes unchanged.
std::string DosToWin(std::string_view text);
std::string WinToDos(std::string_view text);

struct StoredText {
  std::string text;
  bool lost = false;  // a character that the code page lacks was left out
};

// Leaves out what the code page lacks, as typing does.
StoredText Utf8ToWin(std::string_view utf8);

struct NormalisedText {
  std::string text;
  bool AmbiguousWordSeen = false;  // a word had no letter that tells its alphabet
};

// Mends words in which capitals were typed from the wrong alphabet, such as a Latin A among Greek.
NormalisedText NormaliseGreekWords(std::string_view text, size_t longest = 255);

inline constexpr int kGreekLanguage = 1;  // users of this language have their texts normalised

}  // namespace vantorel::exchange
