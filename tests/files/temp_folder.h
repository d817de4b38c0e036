#pragma once

#include <QString>
#include <QTemporaryDir>
#include <ostream>

#include "base/paths.h"

// Lets GoogleTest show texts and dates in its reports.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QDate& date, std::ostream* out);

namespace vantorel::test {

// A fresh folder that goes away with this object.
class TempFolder {
 public:
  TempFolder();

  const Path& Location() const { return path_; }
  Path operator/(const Path& name) const { return path_ / name; }

 private:
  QTemporaryDir folder_;
  Path path_;
};

}  // namespace vantorel::test
