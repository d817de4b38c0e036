#pragma once

#include <algorithm>
#include <string_view>

#include "base/code_page.h"

// Small helpers for texts in the code page.
namespace vantorel {

// Other programs pad with NULs where we pad with blanks.
inline std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
  return text;
}

inline std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return TrimRight(text);
}

inline bool SameText(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b,
                            [](char x, char y) { return cp1253::Upper(x) == cp1253::Upper(y); });
}

// Orders two texts by their bytes, as if the shorter were padded with blanks.
inline int ComparePadded(std::string_view a, std::string_view b) {
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const int x = i < a.size() ? static_cast<unsigned char>(a[i]) : ' ';
    const int y = i < b.size() ? static_cast<unsigned char>(b[i]) : ' ';
    if (x != y) return x - y;
  }
  return 0;
}

}  // namespace vantorel
