#pragma once

#include <QWidget>

#include "core/user_settings.h"

// Where the main window was when the user last left. Neither is worth a message when it fails.
namespace vantorel {

// A place that does not fit the screen gives the whole screen.
void RestorePlacement(QWidget& window, const UserIniFile& settings);
void SavePlacement(const QWidget& window, const UserIniFile& settings);

}  // namespace vantorel
