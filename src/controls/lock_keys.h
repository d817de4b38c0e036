#pragma once

namespace vantorel {

struct LockKeys {
  bool num = false;
  bool caps = false;
  bool scroll = false;
};

// All off on a desktop that does not tell.
LockKeys ReadLockKeys();

}  // namespace vantorel
