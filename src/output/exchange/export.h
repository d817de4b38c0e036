#pragma once

#include "core/app_context.h"
#include "output/exchange/file_format.h"
#include "output/exchange/run.h"

namespace vantorel::exchange {

// Writes every field of every row. After a stop the file holds the rows so far. After a failure it
// does so too, unless that would replace an older file, which then stays as it was.
Outcome ExportRecords(AppContext& context, Dataset& rows, const Path& file,
                      const FileFormat& format, const Progress& progress = {});

}  // namespace vantorel::exchange
