#pragma once

#include <QPointer>
#include <QRubberBand>
#include <functional>
#include <optional>
#include <set>

#include "base/error.h"

namespace vantorel {

// Where the grips of two styles overlap, the later one is taken.
enum TDragStyle {
  dsMove,
  dsSizeTopLeft,
  dsSizeBottomRight,
  dsSizeTopRight,
  dsSizeBottomLeft,
  dsSizeTop,
  dsSizeBottom,
  dsSizeLeft,
  dsSizeRight,
  dsGrid,  // the whole top edge; the handle lets go of the control after one drag
};
using TDragStyles = std::set<TDragStyle>;

struct EBadChild : Error {
  EBadChild() : Error("Handles can not be attached to this component") {}
};

// Lies over a control and lets the user move and size it. An outline follows the mouse; the control
// takes its new bounds when the button is let go.
class TKVStretchHandle : public QWidget {
 public:
  TKVStretchHandle();
  ~TKVStretchHandle() override { delete outline_; }

  // Null only detaches. While it is attached, the handle is a child of the control's parent.
  void Attach(QWidget* control);
  void Detach();
  bool IsAttached() const { return control_ != nullptr; }

  // A drag of the top edge that another widget has the mouse for. Points are on the screen.
  void StartSizing(QPoint at) { StartDrag(dsGrid, at); }
  void DragTo(QPoint at);
  void EndDrag(QPoint at);

  TDragStyles Styles;
  int MinBottom = 0, MaxBottom = 0;  // the limits of the control's height, with dsGrid
  int GridX = 1, GridY = 1;
  bool SnapToGrid() const { return GridX > 1 || GridY > 1; }
  void SetSnapToGrid(bool snap) { GridX = GridY = snap ? 8 : 1; }
  bool Locked = false;
  QColor Color = Qt::black;
  QColor SecondaryColor{128, 128, 128};  // once another handle has been attached beside it

  // Takes the place of setting the bounds, for a control that a layout places.
  std::function<void(const QRect& bounds)> OnBounds;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct Drag {
    TDragStyle style;
    QPoint start;
  };

  std::vector<TKVStretchHandle*> OtherHandles() const;
  std::optional<TDragStyle> StyleAt(QPoint at) const;
  QPoint GripOf(TDragStyle style) const;
  QPoint Snapped(QPoint on_screen) const;
  QRect BoundsFor(QPoint on_screen) const;
  void StartDrag(TDragStyle style, QPoint at);
  void SetControlBounds(const QRect& bounds);
  void MoveAll(QPoint distance);

  QPointer<QWidget> control_;
  QPointer<QRubberBand> outline_;
  std::optional<Drag> drag_;
  bool secondary_ = false;
};

}  // namespace vantorel
