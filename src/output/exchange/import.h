#pragma once

#include "output/exchange/file_format.h"
#include "output/exchange/program_files.h"
#include "output/exchange/run.h"

namespace vantorel::exchange {

// One of our fields, and where its value stands in an outside record: the column, or the slot.
struct FieldPair {
  ExchangeFieldEntry entry;
  size_t column = 0;
};

struct ImportJob {
  ProgramFile target = ProgramFile::Companies;
  Path file;
  FileFormat format;
  std::vector<FieldPair> pairs;
};

// Appends the file's records to the target, but no company whose name is there already. However it
// ends, the records that are counted are on the disk.
Outcome ImportRecords(AppContext& context, const ImportJob& job, const Progress& progress = {});

}  // namespace vantorel::exchange
