#pragma once

#include <optional>
#include <string>
#include <string_view>

// Windows-1253, the code page of every file that the system keeps.
namespace vantorel::cp1253 {

// A byte that the code page leaves undefined reads as U+FFFD.
char16_t ToUnicode(char byte);
std::optional<char> FromUnicode(char32_t character);

std::string ToUtf8(std::string_view text);
// Throws when the text holds a character that the code page lacks.
std::string FromUtf8(std::string_view utf8);

// Latin and Greek capitals. Greek capitals carry no accent, so a name is found however it is typed.
char Upper(char byte);
std::string Upper(std::string_view text);

}  // namespace vantorel::cp1253
