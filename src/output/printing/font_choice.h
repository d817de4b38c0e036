#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

namespace vantorel {

// The font dialog, with a button that chooses the colour of the text as well. `color_caption` is
// that button's text. Both are changed only when the user confirms the dialog.
bool ChooseFontAndColor(QWidget* parent, const QString& color_caption, QFont& font, QColor& color);

}  // namespace vantorel
