#pragma once

#include <optional>

#include "base/paths.h"
#include "output/exchange/file_format.h"

namespace vantorel::exchange {

enum class FileType { Ascii, DBase, Paradox, Csv };
enum class TextOption { None = -1, FixedLength, Delimited };

// A delimiter is an item of a list, or a character of the user's own.
struct DelimiterChoice {
  bool on = false;
  int item = 0;
  char custom = '\0';
};

// The dialog's choices about the outside file, which a settings file (.imp or .exp) keeps.
struct ExchangeSettings {
  // With the delimiters that this type starts with.
  void ChooseFileType(FileType type);
  // Without a layout. Nothing while a text option or a custom delimiter is missing.
  std::optional<FileFormat> Format() const;

  FileType file_type = FileType::Csv;
  TextOption text_option = TextOption::None;
  DelimiterChoice text;
  DelimiterChoice field{true, 1};
  DelimiterChoice record;
  bool dos = false;
  bool titles = true;
  DateOrder date_order = DateOrder::DMY;
};

// Failures are Errors that name the file.
void SaveSettings(const Path& file, const ExchangeSettings& settings);
ExchangeSettings LoadSettings(const Path& file);

}  // namespace vantorel::exchange
