#include "harness/hands.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>

#include "controls/radio_group.h"

namespace vantorel::test {
namespace {

void RequireUsable(const QWidget& widget) {
  if (widget.isVisible() && widget.isEnabled()) return;
  throw Error(widget.objectName().toStdString() +
              (widget.isVisible() ? " is disabled" : " is hidden"));
}

QWidget& Focused() {
  if (QApplication::focusWidget() != nullptr) return *QApplication::focusWidget();
  if (QApplication::activeWindow() != nullptr) return *QApplication::activeWindow();
  throw Error("No window has the keyboard");
}

QWidget& Surface(QWidget& widget) {
  auto* area = qobject_cast<QAbstractScrollArea*>(&widget);
  return area != nullptr ? *area->viewport() : widget;
}

QPoint Aim(const QWidget& surface, QPoint at) {
  if (!at.isNull()) return at;
  const auto* button = qobject_cast<const QAbstractButton*>(&surface);
  const bool box =
      button != nullptr && button->isCheckable();  // its caption may be shorter than it
  return box ? QPoint(8, surface.height() / 2) : surface.rect().center();
}

void SendKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
  QTest::sendKeyEvent(QTest::Click, &Focused(), key, text, modifiers);
  Settle();
}

}  // namespace

void SendMouse(QWidget& surface, QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers) {
  QMouseEvent event(type, at, surface.mapToGlobal(at),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, modifiers);
  QSpontaneKeyEvent::setSpontaneous(&event);
  qApp->notify(&surface, &event);
}

void Settle() {
  for (int round = 0; round < 4; ++round) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Without a window manager, nobody hands the keyboard back when a dialog closes.
  if (QApplication::activeWindow() != nullptr && QApplication::activeWindow()->isVisible()) return;
  QWidget* heir = QApplication::activeModalWidget();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (heir == nullptr && window->isVisible() && window->property("activated").toBool())
      heir = window;
  }
  if (heir == nullptr) return;
  heir->activateWindow();
  QCoreApplication::processEvents();
}

void Activate(QWidget& window) {
  for (QWidget* other : QApplication::topLevelWidgets()) {
    if (!window.isModal()) other->setProperty("activated", other == &window);
  }
  window.show();
  window.activateWindow();
  Settle();
}

void Focus(QWidget& control) {
  RequireUsable(control);
  if (!control.isActiveWindow()) Activate(*control.window());
  control.setFocus(Qt::TabFocusReason);
  Settle();
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  SendKey(key, key == Qt::Key_Space ? " " : "", modifiers);
}

void Type(const QString& text) {
  for (const QChar character : text) {
    if (character == '\t' || character == '\n') {
      Press(character == '\t' ? Qt::Key_Tab : Qt::Key_Return);
    } else {
      SendKey(static_cast<Qt::Key>(character.toUpper().unicode()), character, {});
    }
  }
}

void TypeChord(QChar character, Qt::KeyboardModifiers modifiers) {
  SendKey(static_cast<Qt::Key>(character.toUpper().unicode()), character, modifiers);
}

void Fill(QWidget& form, const QString& name, const QString& text) {
  Focus(Find(form, name));
  Press(Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) Press(Qt::Key_Backspace);
  Type(text);
}

QString TextOf(const QWidget& form, const QString& name) {
  const QWidget& widget = Find(form, name);
  if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&widget)) return memo->toPlainText();
  if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) return combo->currentText();
  return widget.property("text").toString();
}

void Click(QWidget& widget, QPoint at, Qt::KeyboardModifiers modifiers) {
  RequireUsable(widget);
  if (!widget.isActiveWindow() && widget.window()->windowType() != Qt::ToolTip)
    Activate(*widget.window());
  const QPointer surface = &Surface(widget);
  at = Aim(*surface, at);
  SendMouse(*surface, QEvent::MouseButtonPress, at, modifiers);
  if (surface) SendMouse(*surface, QEvent::MouseButtonRelease, at, modifiers);
  Settle();
}

void DoubleClick(QWidget& widget, QPoint at) {
  Click(widget, at);
  const QPointer surface = &Surface(widget);
  at = Aim(*surface, at);
  SendMouse(*surface, QEvent::MouseButtonDblClick, at);
  if (surface) SendMouse(*surface, QEvent::MouseButtonRelease, at);
  Settle();
}

void Click(QWidget& form, const QString& name) { Click(Find(form, name)); }

void Choose(QWidget& form, const QString& command) {
  auto& action = Find<QAction>(form, command);
  bool usable = action.isEnabled() && action.isVisible();
  for (auto* menu = qobject_cast<QMenu*>(action.parent()); menu != nullptr;
       menu = qobject_cast<QMenu*>(menu->parent())) {
    usable = usable && menu->menuAction()->isEnabled();
  }
  if (!usable) throw Error(command.toStdString() + " is disabled");
  action.trigger();
  Settle();
}

void ChooseItem(QWidget& form, const QString& name, int index) {
  QWidget& widget = Find(form, name);
  if (auto* group = dynamic_cast<TRadioGroup*>(&widget)) return Click(*group->ButtonAt(index));
  if (auto* tabs = qobject_cast<QTabBar*>(&widget))
    return Click(*tabs, tabs->tabRect(index).center());
  if (auto* list = qobject_cast<QListWidget*>(&widget)) {
    list->scrollToItem(list->item(index));
    return Click(*list, list->visualItemRect(list->item(index)).center());
  }
  auto& combo = Find<QComboBox>(form, name);
  Focus(combo);
  combo.showPopup();
  combo.view()->setCurrentIndex(combo.model()->index(index, 0));
  QTest::keyClick(combo.view(), Qt::Key_Return);
  Settle();
}

void DragAndDrop(QWidget& from, QPoint from_at, QWidget& to, QPoint to_at) {
  RequireUsable(from);
  QWidget& source = Surface(from);
  const QPoint start = Aim(source, from_at);
  const QPoint end = source.mapFromGlobal(Surface(to).mapToGlobal(Aim(Surface(to), to_at)));
  // As on a desktop, the widget that was pressed gets every event until the release.
  const QPoint origin = source.mapToGlobal(QPoint());
  const auto send = [&](QEvent::Type type, QPoint at) {
    SendMouse(source, type, source.mapFromGlobal(origin + at));
  };
  send(QEvent::MouseButtonPress, start);
  for (const QPoint at : {start, (start + end) / 2, end}) send(QEvent::MouseMove, at);
  send(QEvent::MouseButtonRelease, end);
  Settle();
}

int LeftEdge(const QWidget& window, const QString& name) {
  return Find(window, name).mapTo(&window, QPoint()).x();
}

int PixelsLitByFocus(QWidget& control, const QWidget* area) {
  if (area == nullptr) area = &control;
  QWidget& window = *control.window();
  if (!control.isActiveWindow()) Activate(window);
  const QRect around =
      QRect(area->mapTo(&window, QPoint()), area->size()).adjusted(-3, -3, 3, 3) & window.rect();
  control.clearFocus();
  Settle();
  const QImage before = window.grab(around).toImage();
  Focus(control);
  const QImage after = window.grab(around).toImage();
  int lit = 0;
  for (int y = 0; y < std::min(before.height(), after.height()); ++y) {
    for (int x = 0; x < std::min(before.width(), after.width()); ++x) {
      const QColor was = before.pixelColor(x, y);
      const QColor is = after.pixelColor(x, y);
      constexpr int kFar = 120;  // of the three channels' differences together
      if (std::abs(was.red() - is.red()) + std::abs(was.green() - is.green()) +
              std::abs(was.blue() - is.blue()) >
          kFar)
        ++lit;
    }
  }
  return lit;
}

void TakePicture(QWidget& window, const QString& name) {
  const QString folder = qEnvironmentVariable("VANTOREL_PICTURES");
  if (folder.isEmpty()) return;
  Settle();
  QDir().mkpath(folder);
  window.grab().save(folder + "/" + name + ".png");
}

}  // namespace vantorel::test
