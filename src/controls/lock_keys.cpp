/*
 * Reads the state of three lock keys from the X server by XKB indicator name, and reports all off
 * when Qt runs on another platform.
 */
#include "controls/lock_keys.h"

#include <QGuiApplication>

// After Qt's headers, whose names its macros would spoil.
#include <X11/XKBlib.h>

namespace vantorel {

LockKeys ReadLockKeys() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  Display* display = x11 != nullptr ? x11->display() : nullptr;
  if (display == nullptr) return {};
  const auto is_on = [display](const char* indicator) {
    // Stays off where no such indicator exists.
    Bool on = False;
    XkbGetNamedIndicator(display, XInternAtom(display, indicator, False), nullptr, &on, nullptr,
                         nullptr);
    return on != False;
  };
  return {is_on("Num Lock"), is_on("Caps Lock"), is_on("Scroll Lock")};
}

}  // namespace vantorel
