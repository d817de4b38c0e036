#pragma once

#include <memory>

#include "base/paths.h"
#include "dataset/datum.h"
#include "output/exchange/file_format.h"

namespace vantorel::exchange {

// An outside file of any kind, written beside its target, which stays as it is until Commit().
class OutsideOutput {
 public:
  virtual ~OutsideOutput() = default;
  virtual void Add(const std::vector<Datum>& values) = 0;
  virtual void Commit() = 0;
};

// Each of `fields` is named by its column's title. Throws when the format cannot hold them.
std::unique_ptr<OutsideOutput> CreateOutput(const Path& file, const FileFormat& format,
                                            const std::vector<engine::FieldDef>& fields);

}  // namespace vantorel::exchange
