#pragma once

#include "engine/table_services.h"
#include "harness/window_fixture.h"

namespace vantorel::test {

// A number from the environment, by which a run is made longer or varied.
inline int Setting(const char* name, int otherwise) {
  return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

inline void ExpectSoundTables(AppContext& user) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(user.Folders.BaseDir)) {
    if (entry.path().extension() != ".DBF") continue;
    EXPECT_NO_THROW(engine::CheckIntegrity(user.Session, entry.path())) << entry.path();
  }
}

}  // namespace vantorel::test
