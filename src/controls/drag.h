#pragma once

#include <QWidget>
#include <functional>

// Dragging something from one control of the program to another. A target learns which control the
// drag comes from, and where it is in the target's own coordinates.
namespace vantorel {

struct DropTarget {
  std::function<bool(QWidget& source, QPoint at)> OnDragOver;  // true to accept
  std::function<void(QWidget& source, QPoint at)> OnDragDrop;
};

// The widget, with everything in it, takes drops even while it is disabled.
void AcceptDrops(QWidget* widget, DropTarget target);

// To be called when the left button has gone down on `source`. The drag begins once the mouse has
// moved a little, and ends when the button is let go or Esc is pressed.
void BeginDrag(QWidget* source);

}  // namespace vantorel
