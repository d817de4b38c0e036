#pragma once

#include <string>
#include <vector>

#include "setup/source.h"

namespace vantorel::setup {

// One row of the translation table. All texts are in the code page.
struct Translation {
  std::string language;
  std::string form;
  std::string object;
  int code = 0;
  std::string text;
};

// The rows of install/messages and install/translations, whose formats install/README.md gives. A
// line that the table could not hold as written is an Error that names the file and the line.
std::vector<Translation> ParseTranslations(const std::vector<Source>& messages,
                                           const std::vector<Source>& forms);

}  // namespace vantorel::setup
