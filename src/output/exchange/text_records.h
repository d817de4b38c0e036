#pragma once

#include "base/file.h"
#include "output/exchange/file_format.h"

// The records of the three kinds of text file, and the values in them, as bytes.
namespace vantorel::exchange {

inline constexpr size_t kLongestRecord = 999;

// A file that begins with the UTF-8 mark, or whose bytes above 127 all make UTF-8 characters, one
// of them at least.
bool IsUtf8Text(const Path& file);

// Cuts a file into records. It holds a bounded window of the file, however large that is.
class TextRecordReader {
 public:
  TextRecordReader(const Path& file, const FileFormat& format);

  void SkipTitles() { Take('\r'); }
  // Valid until the next call; nothing at the end. Blank lines at the end make no records. The
  // caller checks the length: a record that outgrows the window comes in pieces.
  std::optional<std::string_view> Next() { return Take(delimiters_.record); }

 private:
  std::optional<std::string_view> Take(char delimiter);
  size_t FindEnd(std::string_view rest, char delimiter) const;

  File file_;
  Delimiters delimiters_;
  bool quoting_;
  std::string window_;
  size_t at_ = 0;
  uint64_t read_ = 0;
  bool all_read_ = false;
};

// A delimited record has at least one value; a fixed-length one has one for each slot.
std::vector<std::string> SplitRecord(std::string_view record, const FileFormat& format);

// With its line end.
std::string JoinRecord(const std::vector<std::string>& values, const FileFormat& format);
std::string JoinTitles(const std::vector<std::string>& titles, const FileFormat& format);

}  // namespace vantorel::exchange
