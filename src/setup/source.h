#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/paths.h"

// The text files of install/, which are built into the set-up.
namespace vantorel::setup {

struct Source {
  Path name;         // below install/
  std::string text;  // UTF-8
};

Source ReadSource(const Path& name);
// In name order. A folder that does not exist has none.
std::vector<Source> ReadSources(const Path& folder);

// Hands over each line that is neither empty nor a comment, trimmed and in the code page. An Error,
// also one thrown by `take`, leaves with the file and the line in front of its text.
void ForEachStatement(const Source& source, const std::function<void(std::string_view)>& take);

// The file as an installation keeps it: in the code page, each line ended by CR LF.
std::string AsStoredText(const Source& source);

// The trimmed pieces between the separators.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

// Throws unless the text is a whole number above 0.
int PositiveNumber(std::string_view text);

}  // namespace vantorel::setup
