#pragma once

#include <QStringList>

#include "base/paths.h"

// Text files in the code page, read and written whole.
namespace vantorel {

// Lines may end in either way.
QStringList ReadLines(const Path& file);
// Ends each with a carriage return and a line feed. A failure leaves the old file whole.
void WriteLines(const Path& file, const QStringList& lines);

}  // namespace vantorel
