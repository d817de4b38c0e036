#pragma once

#include <QLocalServer>
#include <QLockFile>

#include "base/paths.h"

namespace vantorel {

// One running copy for each OS user and program folder. A copy that has crashed does not count.
class SingleInstance {
 public:
  explicit SingleInstance(const Path& program_dir);

  // False when another copy is running; that one then comes to the front.
  bool Claim();

 private:
  QString socket_;
  QLockFile lock_;
  QLocalServer server_;
};

}  // namespace vantorel
