#pragma once

#include <QString>
#include <memory>

#include "base/paths.h"
#include "engine/schema.h"
#include "output/exchange/file_format.h"

// An outside file of any kind, read from its first record to its last.
namespace vantorel::exchange {

enum class ValueKind { Text, Number, Date, Logical, Time, DateTime, Other };
ValueKind KindOf(engine::FieldType type);

struct OutsideField {
  QString name;
  ValueKind kind = ValueKind::Text;
  int size = 0;  // of a table's text field
};

// Texts are the file's own bytes. Times and date-times come as the text that the user would read.
using OutsideRecord = std::vector<engine::Value>;

class OutsideInput {
 public:
  virtual ~OutsideInput() = default;
  // Nothing at the end. A record of a text file may have fewer values than the first line.
  virtual std::optional<OutsideRecord> Next() = 0;
  // Of those read so far, the records of a UTF-8 file that held characters the code page lacks.
  virtual int LossyRecords() const { return 0; }
};

// The format as the file is read: a text file in UTF-8 is read as such, and not as DOS text.
FileFormat AsFound(const Path& file, FileFormat format);

// Both throw when the file is missing or damaged. Fixed-length text has no fields of its own.
std::unique_ptr<OutsideInput> OpenInput(const Path& file, const FileFormat& format);
std::vector<OutsideField> ReadOutsideFields(const Path& file, const FileFormat& format);

}  // namespace vantorel::exchange
