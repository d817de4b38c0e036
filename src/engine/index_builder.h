#pragma once

#include <vector>

#include "base/replacement.h"
#include "engine/record_stream.h"
#include "engine/tag.h"

namespace vantorel::engine {

// Writes into `index` a whole index of the records, marked as current for `header`, and flushes it.
void BuildIndex(Replacement& index, const TableHeader& header, const std::vector<TagDef>& tags,
                const RecordSource& records);

}  // namespace vantorel::engine
