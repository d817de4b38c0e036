/*
 * Carries the main window's position and size from one run to the next as four integers in the
 * user's profile. Restoring tests the saved rectangle against the window's screen, and a read that
 * throws Error counts as nothing saved.
 */
#include "app/placement.h"

#include <QScreen>

#include "base/error.h"

namespace vantorel {
namespace {

QRect ReadPlacement(const ProfileFile& file) {
  const auto read = [&](const char* key) { return file.ReadInteger(settings::kMainForm, key, 0); };
  try {
    return {read("Left"), read("Top"), read("Width"), read("Height")};
  } catch (const Error&) {
    return {};
  }
}

}  // namespace

void RestorePlacement(QWidget& window, const UserIniFile& settings) {
  const QRect saved = ReadPlacement(settings.Profile());
  const QScreen& screen = *window.screen();
  // Only the top left corner has to lie on the desktop. On a single 1920 by 1080 screen, 800 by
  // 600 at 1800, 900 fits, although most of it is past the edge.
  const bool fits = !saved.isEmpty() && saved.top() >= 0 && saved.left() >= 0 &&
                    saved.width() <= screen.size().width() &&
                    saved.height() <= screen.size().height() &&
                    screen.virtualGeometry().contains(saved.topLeft());
  const QRect place = fits ? saved : screen.availableGeometry();
  window.move(place.topLeft());
  window.resize(place.size());
  // Only the desktop knows how much of the screen the window's frame takes.
  if (!fits) window.setWindowState(Qt::WindowMaximized);
}

void SavePlacement(const QWidget& window, const UserIniFile& settings) {
  const auto entry = [](const char* key, int value) {
    return ProfileFile::Entry{settings::kMainForm, key, std::to_string(value)};
  };
  try {
    // x() and y() count the frame while width() and height() do not, which is also how move() and
    // resize() take them.
    settings.Profile().Write({entry("Top", window.y()), entry("Left", window.x()),
                              entry("Height", window.height()), entry("Width", window.width())});
  } catch (const Error&) {
    // The next start finds the old place, or none.
  }
}

}  // namespace vantorel
