#include "controls/drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <optional>

#include "controls/guard.h"

namespace vantorel {
namespace {

// Lives as a child of the widget that takes drops.
struct Registration : QObject {
  Registration(QWidget* widget, DropTarget target)
      : QObject(widget), widget(widget), target(std::move(target)) {}

  QWidget* widget;
  DropTarget target;
};

Registration* RegistrationAt(const QWidget& window, QPoint global) {
  for (QWidget* widget = window.childAt(window.mapFromGlobal(global)); widget != nullptr;
       widget = widget->parentWidget()) {
    for (QObject* child : widget->children()) {
      if (auto* registration = dynamic_cast<Registration*>(child)) return registration;
    }
  }
  return nullptr;
}

class Drag : public QObject {
 public:
  explicit Drag(QWidget* source) : QObject(source), source_(*source) {
    qApp->installEventFilter(this);
  }
  ~Drag() override { RestoreCursor(); }

  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (!receiver->isWidgetType()) return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      End();
      return true;
    }
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) return false;
    const auto& mouse = *static_cast<QMouseEvent*>(event);
    const QPoint global = mouse.globalPosition().toPoint();
    if (type == QEvent::MouseButtonRelease) {
      Drop(global);
    } else if (mouse.buttons().testFlag(Qt::LeftButton)) {
      Move(global);
    } else {
      End();  // a dialog has swallowed the release
    }
    return false;
  }

 private:
  Registration* AcceptingAt(QPoint global) const {
    Registration* found = RegistrationAt(*source_.window(), global);
    bool accepts = false;
    if (found != nullptr) {
      Guard(found->widget, [&] {
        accepts = found->target.OnDragOver(source_, found->widget->mapFromGlobal(global));
      });
    }
    return accepts ? found : nullptr;
  }

  void Move(QPoint global) {
    if (!start_) start_ = global;
    if (!moving_ && (global - *start_).manhattanLength() < QApplication::startDragDistance())
      return;
    if (!std::exchange(moving_, true)) QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    QApplication::changeOverrideCursor(AcceptingAt(global) != nullptr ? Qt::DragMoveCursor
                                                                      : Qt::ForbiddenCursor);
  }

  void Drop(QPoint global) {
    const Registration* found = moving_ ? AcceptingAt(global) : nullptr;
    End();
    if (found == nullptr) return;
    // After the source has seen the button go up.
    GuardLater(found->widget, [found, source = QPointer(&source_), global] {
      if (source) found->target.OnDragDrop(*source, found->widget->mapFromGlobal(global));
    });
  }

  void End() {
    RestoreCursor();
    qApp->removeEventFilter(this);
    deleteLater();
  }

  void RestoreCursor() {
    if (std::exchange(moving_, false)) QApplication::restoreOverrideCursor();
  }

  QWidget& source_;
  std::optional<QPoint> start_;
  bool moving_ = false;
};

}  // namespace

void AcceptDrops(QWidget* widget, DropTarget target) {
  new Registration(widget, std::move(target));
}

void BeginDrag(QWidget* source) { new Drag(source); }

}  // namespace vantorel
