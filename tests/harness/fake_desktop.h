#pragma once

#include <vector>

#include "files/temp_folder.h"

namespace vantorel::test {

// While it lives, documents are opened by scripts that only note what they were given. Every file
// has an associated program, but for those whose name ends in ".unknown".
class FakeDesktop {
 public:
  FakeDesktop();
  ~FakeDesktop();

  // A program for the user to choose, which notes its document as well.
  Path Viewer() const { return folder_ / "viewer.exe"; }
  // The programs run on their own, so this waits a while for the expected number of documents.
  std::vector<Path> Opened(size_t expected = 1) const;

 private:
  TempFolder folder_;
  QByteArray search_path_ = qgetenv("PATH");
};

}  // namespace vantorel::test
