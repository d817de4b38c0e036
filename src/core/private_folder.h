#pragma once

#include "base/paths.h"

namespace vantorel {

// Creates what is missing of a user's private folder: its subfolders, and the word processor's
// default document from the template below `system_dir`. Nothing that exists is touched.
void CreatePrivateFolder(const Path& system_dir, const Path& private_dir);

}  // namespace vantorel
