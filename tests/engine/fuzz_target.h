#pragma once

#include <string_view>

#include "base/paths.h"

namespace vantorel::test {

// Lays out the two images as a table in `folder`, then reads, changes and packs it. Whatever they
// hold, each step must end with sound rows or with an Error that names a file; anything else is a
// std::logic_error. Returns the number of steps that ended with an Error.
int UseDamagedTable(const Path& folder, std::string_view table, std::string_view index);

}  // namespace vantorel::test
