#pragma once

#include <QColor>
#include <QDialog>
#include <QIcon>
#include <QPalette>

#include "core/current_user.h"

namespace vantorel {

// The room that a push button keeps on either side of its caption and picture, frame included.
constexpr int kButtonPadding = 12;

// The style and the colours that every window starts from. Call it once the application exists.
void ApplyProgramLook();
// The program's palette on a form of this colour, with text that can be read on it.
QPalette PaletteFor(ColorValue form_color);

// Maximises a window where the desktop tells how much of the screen is free. Where it tells
// nothing, as a bare display does, a maximised window would cover the task bar: the window then
// takes the screen less the room of a task bar and of its own frame.
void Maximise(QWidget& window);

// The width that a window's title needs in a title bar, with the window's icon and close button.
int TitleBarWidth(const QWidget& window);
// A dialog's title bar offers closing alone, and maximising to a dialog that holds a grid, a list
// or a text that may use more room: a dialog is never minimised on its own.
void FrameDialog(QDialog& dialog);

QColor ToQColor(ColorValue color);
ColorValue ToColorValue(const QColor& color);

// A picture of install/icons, in the colour of a button's text unless another is given.
QIcon Icon(const QString& name, const QColor& color = {});

// A bitmap of the installation's picture folder, such as "attach.bmp", with its white made clear.
// Empty when the file is missing.
QIcon ResourcePicture(const ServerFolders& folders, const Path& file);

// Shows the waiting cursor while it lives. Dialogs and messages set it aside while they are open.
class Hourglass {
 public:
  Hourglass();
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;
  ~Hourglass();
};

}  // namespace vantorel
