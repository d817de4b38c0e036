#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "base/paths.h"

// The edge between Unicode on the screen and Windows-1253 in the files.
namespace vantorel {

QString FromStored(std::string_view bytes);
// Throws when the text holds a character that the code page lacks.
std::string ToStored(const QString& text);
bool CanStore(const QString& text);

// Capitals as the indexes have them: Greek ones lose their accents.
QString ToUpper(const QString& text);

inline Path ToPath(const QString& text) { return text.toStdString(); }
inline QString FromPath(const Path& path) { return QString::fromStdString(path.string()); }

}  // namespace vantorel
