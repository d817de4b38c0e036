/*
 * Lays a widget with grips over a control and turns mouse drags and arrow keys into new bounds for
 * it. Attach makes the handle a sibling of the control. StartDrag records the style and the
 * snapped start, DragTo shows the bounds to come in a rubber band, and EndDrag applies them; both
 * take them from BoundsFor. Handles attached under one parent find each other among its children
 * and move their controls together.
 */
#include "controls/stretch_handle.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/form.h"

namespace vantorel {
namespace {

// A control 100 wide gets a handle 105 wide. GripOf counts on these numbers: it centres the grips
// on 2 and 102, where 5 pixels just fit.
constexpr QMargins kOverhang(2, 2, 3, 3);
constexpr int kGrip = 5;
constexpr int kTopEdge = 8;
constexpr int kLeastSide = 5;  // a control that is sized away can still be found and grown again

// In the order of TDragStyle.
const struct {
  Qt::Edges edges;
  Qt::CursorShape cursor;
} kStyles[] = {{{}, Qt::SizeAllCursor},
               {Qt::TopEdge | Qt::LeftEdge, Qt::SizeFDiagCursor},
               {Qt::BottomEdge | Qt::RightEdge, Qt::SizeFDiagCursor},
               {Qt::TopEdge | Qt::RightEdge, Qt::SizeBDiagCursor},
               {Qt::BottomEdge | Qt::LeftEdge, Qt::SizeBDiagCursor},
               {Qt::TopEdge, Qt::SizeVerCursor},
               {Qt::BottomEdge, Qt::SizeVerCursor},
               {Qt::LeftEdge, Qt::SizeHorCursor},
               {Qt::RightEdge, Qt::SizeHorCursor},
               {Qt::TopEdge, Qt::SplitVCursor}};

}  // namespace

TKVStretchHandle::TKVStretchHandle() {
  for (int style = dsMove; style < dsGrid; ++style) Styles.insert(static_cast<TDragStyle>(style));
  setMouseTracking(true);
}

void TKVStretchHandle::Attach(QWidget* control) {
  // Thrown before Detach, so a refused control leaves the present attachment alone. A control that
  // passes has a parent, since a widget without one is a window.
  if (control != nullptr && (control->isWindow() || dynamic_cast<TForm*>(control) != nullptr))
    throw EBadChild();
  // This clears Locked as well, so a lock has to be set after attaching.
  Detach();
  if (control == nullptr) return;
  control_ = control;
  setParent(control->parentWidget());
  setGeometry(control->geometry() + kOverhang);
  secondary_ = false;
  for (TKVStretchHandle* other : OtherHandles()) {
    other->secondary_ = true;
    other->update();
  }
  show();
  raise();
  // For the length of one drag the keyboard stays where the user is typing.
  if (!Styles.contains(dsGrid)) setFocus();
}

void TKVStretchHandle::Detach() {
  control_ = nullptr;
  Locked = false;
  drag_.reset();
  // The outline is a child of the control's parent, so it would outlive the attachment. Deleting
  // it makes the QPointer null.
  delete outline_;
  unsetCursor();
  setParent(nullptr);
}

std::vector<TKVStretchHandle*> TKVStretchHandle::OtherHandles() const {
  std::vector<TKVStretchHandle*> others;
  for (QObject* sibling : parent()->children()) {
    auto* handle = dynamic_cast<TKVStretchHandle*>(sibling);
    if (handle != nullptr && handle != this && handle->IsAttached()) others.push_back(handle);
  }
  return others;
}

QPoint TKVStretchHandle::GripOf(TDragStyle style) const {
  const auto along = [edges = kStyles[style].edges](Qt::Edge near, Qt::Edge far, int length) {
    return edges.testFlag(near) ? 2 : edges.testFlag(far) ? length - 3 : length / 2;
  };
  return {along(Qt::LeftEdge, Qt::RightEdge, width()),
          along(Qt::TopEdge, Qt::BottomEdge, height())};
}

// The last match wins. In a handle 15 by 15 the point (5, 2) is in reach of the top left grip at
// (2, 2) and of the top one at (7, 2), so dsSizeTop is found. Beside other attached handles only
// dsMove can match.
std::optional<TDragStyle> TKVStretchHandle::StyleAt(QPoint at) const {
  const bool alone = OtherHandles().empty();
  std::optional<TDragStyle> found;
  for (const TDragStyle style : Styles) {
    const QPoint off = at - GripOf(style);
    const bool on_grip = style == dsGrid ? at.y() < kTopEdge
                                         : std::abs(off.x()) < kGrip && std::abs(off.y()) < kGrip;
    if (style == dsMove || (alone && on_grip)) found = style;
  }
  return found;
}

// With a step of 8, 21 becomes 14 and 30 becomes 22; the 2 taken off cancels out in the distance,
// 8. The clamp to the parent comes last and can leave a point off the grid.
QPoint TKVStretchHandle::Snapped(QPoint on_screen) const {
  const QPoint at = mapFromGlobal(on_screen);
  const auto snap = [](int value, int step) { return step > 1 ? value / step * step - 2 : value; };
  return {std::clamp(snap(at.x(), GridX), -x(), parentWidget()->width() - x()),
          std::clamp(snap(at.y(), GridY), -y(), parentWidget()->height() - y())};
}

QRect TKVStretchHandle::BoundsFor(QPoint on_screen) const {
  const QPoint moved = Snapped(on_screen) - drag_->start;
  const QRect old = control_->geometry();
  if (drag_->style == dsMove) return old.translated(moved);

  const Qt::Edges edges = kStyles[drag_->style].edges;
  const auto growth = [&](Qt::Edge near, Qt::Edge far, int distance) {
    return edges.testFlag(near) ? -distance : edges.testFlag(far) ? distance : 0;
  };
  QRect bounds = old;
  bounds.setWidth(
      std::max(kLeastSide, old.width() + growth(Qt::LeftEdge, Qt::RightEdge, moved.x())));
  bounds.setHeight(
      std::max(kLeastSide, old.height() + growth(Qt::TopEdge, Qt::BottomEdge, moved.y())));
  // These limits override kLeastSide, and MaxBottom wins a conflict; left at 0 it would bring the
  // height to 0.
  if (Styles.contains(dsGrid))
    bounds.setHeight(std::min(std::max(bounds.height(), MinBottom), MaxBottom));
  // setWidth kept the left edge, so the far one is put back. A control at x 50 and 100 wide, its
  // left edge pulled 8 to the right, is now 92 wide; its right edge returns to 149 and it starts
  // at 58.
  if (edges.testFlag(Qt::LeftEdge)) bounds.moveRight(old.right());
  if (edges.testFlag(Qt::TopEdge)) bounds.moveBottom(old.bottom());
  return bounds;
}

void TKVStretchHandle::StartDrag(TDragStyle style, QPoint at) {
  if (Locked || !IsAttached()) return;
  drag_ = Drag{style, Snapped(at)};
  if (outline_ == nullptr) outline_ = new QRubberBand(QRubberBand::Rectangle, parentWidget());
  DragTo(at);
  outline_->show();
}

void TKVStretchHandle::DragTo(QPoint at) {
  if (drag_ && IsAttached()) outline_->setGeometry(BoundsFor(at));
}

void TKVStretchHandle::EndDrag(QPoint at) {
  if (drag_ && IsAttached()) {
    const QRect bounds = BoundsFor(at);
    if (drag_->style == dsMove) {
      MoveAll(bounds.topLeft() - control_->pos());
    } else {
      SetControlBounds(bounds);
    }
  }
  drag_.reset();
  delete outline_;
  if (Styles.contains(dsGrid)) Detach();
}

void TKVStretchHandle::SetControlBounds(const QRect& bounds) {
  // Each handle heeds its own lock, so a locked control stays behind when the others move.
  if (Locked) return;
  setGeometry(bounds + kOverhang);
  if (OnBounds) return OnBounds(bounds);
  control_->setGeometry(bounds);
}

void TKVStretchHandle::MoveAll(QPoint distance) {
  std::vector<TKVStretchHandle*> handles = OtherHandles();
  handles.push_back(this);
  for (TKVStretchHandle* handle : handles)
    handle->SetControlBounds(handle->control_->geometry().translated(distance));
}

void TKVStretchHandle::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (const TDragStyle style : Styles) {
    if (style == dsMove || style == dsGrid) continue;
    QRect grip(0, 0, kGrip, kGrip);
    if (style == dsSizeTop || style == dsSizeBottom) grip.setWidth(2 * kGrip);
    if (style == dsSizeLeft || style == dsSizeRight) grip.setHeight(2 * kGrip);
    grip.moveCenter(GripOf(style));
    painter.fillRect(grip, secondary_ ? SecondaryColor : Color);
  }
}

void TKVStretchHandle::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  setFocus();
  StartDrag(StyleAt(event->pos()).value_or(dsMove), event->globalPosition().toPoint());
}

void TKVStretchHandle::mouseMoveEvent(QMouseEvent* event) {
  if (drag_) return DragTo(event->globalPosition().toPoint());
  const std::optional<TDragStyle> style = StyleAt(event->pos());
  setCursor(Locked ? Qt::ForbiddenCursor : style ? kStyles[*style].cursor : Qt::ArrowCursor);
}

void TKVStretchHandle::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    Guard(this, [&] { EndDrag(event->globalPosition().toPoint()); });
}

void TKVStretchHandle::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const auto step = [key](Qt::Key back, Qt::Key on) {
    return key == back ? -1 : key == on ? 1 : 0;
  };
  // One pixel a key press, whatever the grid; another key gives a null distance and goes on to
  // QWidget.
  const QPoint distance(step(Qt::Key_Left, Qt::Key_Right), step(Qt::Key_Up, Qt::Key_Down));
  if (distance.isNull() || !IsAttached()) return QWidget::keyPressEvent(event);
  Guard(this, [&] { MoveAll(distance); });
}

}  // namespace vantorel
