#pragma once

#include <gmock/gmock.h>

#include "base/error.h"

namespace vantorel::test {

// Matches a function that throws this kind of Error, with these words in its text.
inline auto FailsWith(Fault kind, const std::string& words = "") {
  return testing::Throws<Error>(
      testing::AllOf(testing::Property(&Error::Kind, kind),
                     testing::Property(&Error::what, testing::HasSubstr(words))));
}

}  // namespace vantorel::test
