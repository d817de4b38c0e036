#pragma once

#include <QStringList>
#include <vector>

// The windows that open at a user's login, as S_APPLICAT keeps them: a code and a comma for each.
namespace vantorel {

inline constexpr int kStartupCodes = 6;

// What is no code is passed over, so that it cannot lock the user out.
inline std::vector<int> ParseStartupList(const QString& text) {
  std::vector<int> codes;
  for (const QString& piece : text.split(',')) {
    bool is_number = false;
    const int code = piece.toInt(&is_number);
    if (is_number && code >= 0 && code < kStartupCodes) codes.push_back(code);
  }
  return codes;
}

inline QString FormatStartupList(const std::vector<int>& codes) {
  QString text;
  for (const int code : codes) text += QString::number(code) + ',';
  return text;
}

}  // namespace vantorel
