#pragma once

#include <QLineEdit>

#include "base/handler.h"

namespace vantorel {

// An up and a down arrow in the right end of an edit, which owns them. They take no focus, and are
// named `name` + "UpButton" and "DownButton".
void AddSpinButtons(QLineEdit& edit, const QString& name, Handler up, Handler down);

}  // namespace vantorel
