#pragma once

#include <QIcon>

#include "base/paths.h"

// Documents are opened by other programs, which are started with an argument list, never through a
// shell, and are not waited for.
namespace vantorel {

enum class OpenResult { Opened, NotFound, NoAssociation, Failed };

// With the program that the desktop associates with it.
OpenResult OpenDocument(const Path& document);
OpenResult OpenDocumentWith(const Path& viewer, const Path& document);

// The picture of the associated program, or a plain sheet.
QIcon DocumentIcon(const Path& document);

}  // namespace vantorel
