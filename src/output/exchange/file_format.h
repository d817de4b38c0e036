#pragma once

#include <vector>

namespace vantorel::exchange {

enum class FileKind { FixedLength, Delimited, CommaSeparated, DBase, Paradox };
enum class DateOrder { DMY, MDY, YMD };

struct Delimiters {
  char text = '\0';  // none
  char field = ',';
  char record = '\r';  // for reading; written records always end a line
};

// A field's place in a fixed-length record: it begins after `start` characters and runs up to the
// next slot. Only the last one's length counts.
struct TextSlot {
  int start = 0;
  int length = 0;
};

// Everything that says how an outside file is laid out.
struct FileFormat {
  FileKind kind = FileKind::CommaSeparated;
  Delimiters delimiters;
  std::vector<TextSlot> layout;  // of fixed-length text
  bool dos = false;              // texts are in code page 737
  bool titles = true;            // the first line of a text file holds them
  DateOrder date_order = DateOrder::DMY;
  char date_separator = '/';
  bool utf8 = false;  // texts are in UTF-8, which the file itself tells

  bool IsTable() const { return kind == FileKind::DBase || kind == FileKind::Paradox; }
  int SlotWidth(size_t index) const {
    const TextSlot& slot = layout.at(index);
    const int width =
        index + 1 < layout.size() ? layout[index + 1].start - slot.start : slot.length;
    return width > 0 ? width : 0;
  }
};

}  // namespace vantorel::exchange
