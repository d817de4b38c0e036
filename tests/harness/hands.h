#pragma once

#include <QTest>
#include <QWidget>

#include "base/error.h"

// What a user does with keys and mouse. Keys go to the control that has the focus. Each function
// lets the program finish what the action has set off, and throws when the user could not do it.
namespace vantorel::test {

// The component of this name, a visible one first. A bound editor is named after its field.
template <typename Component = QWidget>
Component& Find(const QObject& form, const QString& name) {
  Component* hidden = nullptr;
  for (QObject* candidate : form.findChildren<QObject*>(name)) {
    auto* component = dynamic_cast<Component*>(candidate);
    if (component == nullptr) continue;
    if (!candidate->isWidgetType() || static_cast<QWidget*>(candidate)->isVisible())
      return *component;
    if (hidden == nullptr) hidden = component;
  }
  if (hidden == nullptr)
    throw Error(form.objectName().toStdString() + " has no " + name.toStdString());
  return *hidden;
}

// One event of the left button, as from a real mouse.
void SendMouse(QWidget& surface, QEvent::Type type, QPoint at,
               Qt::KeyboardModifiers modifiers = {});

// Runs the event loop until nothing is queued.
void Settle();
// Shows a window and gives it the keyboard.
void Activate(QWidget& window);

void Focus(QWidget& control);
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void Type(const QString& text);  // '\t' is Tab and '\n' is Enter
// A character typed with modifiers held, as the keyboard gives it: Alt+F brings "f".
void TypeChord(QChar character, Qt::KeyboardModifiers modifiers);
// Goes to an editor, selects what it holds and types over it.
void Fill(QWidget& form, const QString& name, const QString& text);
// What an edit, a memo, a label, a button or a drop-down list shows.
QString TextOf(const QWidget& form, const QString& name);

// `at` is in the widget's coordinates (a list's or grid's viewport); by default its middle.
void Click(QWidget& widget, QPoint at = {}, Qt::KeyboardModifiers modifiers = {});
void DoubleClick(QWidget& widget, QPoint at = {});
void Click(QWidget& form, const QString& name);
// A menu command, which must be enabled and visible.
void Choose(QWidget& form, const QString& command);
// An item of a drop-down list, a list box, a radio group or a tab bar.
void ChooseItem(QWidget& form, const QString& name, int index);
void DragAndDrop(QWidget& from, QPoint from_at, QWidget& to, QPoint to_at);

// Where the component of this name starts, in the window's coordinates: editors that line up start
// at the same place.
int LeftEdge(const QWidget& window, const QString& name);

// Gives `control` the focus as the Tab key does, and tells how many pixels of `area` (by default
// the control), and of the few around it, the focus has changed to a colour far from the one
// before.
int PixelsLitByFocus(QWidget& control, const QWidget* area = nullptr);

// Saves the window as NAME.png in the folder $VANTOREL_PICTURES, when that is set.
void TakePicture(QWidget& window, const QString& name);

}  // namespace vantorel::test
