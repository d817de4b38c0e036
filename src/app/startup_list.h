#pragma once

#include <QStringList>
#include <vector>

#include "core/shell.h"

// The windows that open at a user's login, as S_APPLICAT keeps them: a code and a comma for each.
namespace vantorel {

// A code is a place in this list.
inline constexpr Application kStartupApplications[] = {
    Application::Mail,     Application::People,   Application::Companies,
    Application::Contacts, Application::Courrier, Application::PTM};

// What is no code is passed over, so that it cannot lock the user out.
inline std::vector<int> ParseStartupList(const QString& text) {
  std::vector<int> codes;
  for (const QString& piece : text.split(',')) {
    bool is_number = false;
    const int code = piece.toInt(&is_number);
    if (is_number && code >= 0 && code < std::ssize(kStartupApplications)) codes.push_back(code);
  }
  return codes;
}

inline QString FormatStartupList(const std::vector<int>& codes) {
  QString text;
  for (const int code : codes) text += QString::number(code) + ',';
  return text;
}

}  // namespace vantorel
