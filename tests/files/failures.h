#pragma once

#include <gmock/gmock.h>

#include "base/error.h"
#include "base/file.h"

namespace vantorel::test {

// Matches a function that throws this kind of Error, with these words in its text.
inline auto FailsWith(Fault kind, const std::string& words = "") {
  return testing::Throws<Error>(
      testing::AllOf(testing::Property(&Error::Kind, kind),
                     testing::Property(&Error::what, testing::HasSubstr(words))));
}

// Stands in for a disk that refuses every change, in the words that the system would use, such as
// "No space left on device" or "Read-only file system". Until WatchFileChanges({}).
inline void RefuseEveryChange(const std::string& reason) {
  WatchFileChanges([reason](const FileChange& change) {
    const char* verb = change.kind == FileChange::Kind::Move     ? "replace"
                       : change.kind == FileChange::Kind::Remove ? "delete"
                                                                 : "write";
    throw Error("Cannot " + std::string(verb) + " " + change.path.string() + ": " + reason + ".");
  });
}

// A file or folder that nobody may change while this lives, not even the administrator who runs
// the tests. A folder then takes no new file and loses none.
class Unchangeable {
 public:
  explicit Unchangeable(Path path);
  Unchangeable(const Unchangeable&) = delete;
  Unchangeable& operator=(const Unchangeable&) = delete;
  ~Unchangeable();

  // False on a file system without the flag, or for a user who may not set it.
  static bool IsPossibleIn(const Path& folder);

 private:
  Path path_;
};

}  // namespace vantorel::test
