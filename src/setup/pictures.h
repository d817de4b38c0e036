#pragma once

#include "base/paths.h"

namespace vantorel::setup {

// Draws the small bitmaps of grid cells and buttons, on white, from the program's icons.
void WritePictures(const Path& folder);

}  // namespace vantorel::setup
