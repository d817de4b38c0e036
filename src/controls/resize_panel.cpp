/*
 * Lets the user drag the height of a panel at the bottom of a window. The strip passes mouse
 * positions on through its handlers, TGridPanel feeds them to its stretch handle, and the bounds
 * that come back end in SetPanelHeight. That changes the size hint, and the surrounding layout
 * does the actual resizing.
 */
#include "controls/resize_panel.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/guard.h"

namespace vantorel {
namespace {

constexpr int kStripHeight = 8;
constexpr int kTallestPanel = 10'000;

}  // namespace

TKVPanel::TKVPanel(TOperation operation, Qt::CursorShape operation_cursor) : Operation(operation) {
  if (operation == opResize) setCursor(operation_cursor);
}

void TKVPanel::paintEvent(QPaintEvent*) {
  if (Operation != opResize) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette().windowText());
  painter.setOpacity(0.35);
  // A grip 40 pixels wide in the middle: on a strip of 200 it runs from 80 to 120.
  painter.drawRoundedRect(QRectF(width() / 2.0 - 20, 1, 40, 3), 1.5, 1.5);
}

void TKVPanel::Report(const std::function<void(QPoint)>& handler, const QMouseEvent& event) {
  // Screen coordinates are used because the strip itself moves during the drag, which would shift
  // positions relative to it.
  Guard(this, [&] { Fire(handler, event.globalPosition().toPoint()); });
}

void TKVPanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Report(OnMouseDown, *event);
}

// Without mouse tracking, Qt sends moves only while a button is held down.
void TKVPanel::mouseMoveEvent(QMouseEvent* event) { Report(OnMouseMove, *event); }

void TKVPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Report(OnMouseUp, *event);
}

TGridPanel::TGridPanel(const Item& content, int height) : height_(height) {
  auto* strip = new TKVPanel(opResize);
  strip->setObjectName("ResizePanel");
  strip->setFixedHeight(kStripHeight);
  strip->OnMouseDown = [this](QPoint at) {
    Handle1.Attach(this);
    Handle1.StartSizing(at);
  };
  strip->OnMouseMove = [this](QPoint at) { Handle1.DragTo(at); };
  strip->OnMouseUp = [this](QPoint at) { Handle1.EndDrag(at); };
  Handle1.Styles = {dsGrid};
  Handle1.OnBounds = [this](const QRect& bounds) { SetPanelHeight(bounds.height()); };
  SetLimits(10, 450);

  // In a widget of its own the content keeps its spacing.
  setLayout(Column{strip, Grow(Panel(Column{Grow(content)}))}.layout);
  layout()->setSpacing(0);
  // Maximum makes the size hint the upper bound, so spare height goes to the growing item above
  // and the panel may still shrink.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

void TGridPanel::SetLimits(int min_bottom, int max_bottom) {
  Handle1.MinBottom = min_bottom;
  // Keeps the range from turning inside out: limits of 300 and 200 become 300 and 300.
  Handle1.MaxBottom = std::max(min_bottom, max_bottom);
}

void TGridPanel::SetPanelHeight(int height) {
  // Wider than the drag limits, so code can set a height that dragging cannot reach. The strip's
  // own height is the floor, which keeps it available for dragging.
  height_ = std::clamp(height, kStripHeight, kTallestPanel);
  updateGeometry();
}

QSize TGridPanel::minimumSizeHint() const {
  // Only the strip is insisted on. The layout can squeeze the panel down to it while height_ keeps
  // the wanted height.
  return {QWidget::minimumSizeHint().width(), kStripHeight};
}

}  // namespace vantorel
