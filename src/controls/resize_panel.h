#pragma once

#include "controls/layout.h"
#include "controls/stretch_handle.h"

namespace vantorel {

enum TOperation { opNormal, opResize };

// A plain panel that reports the left mouse button. With opResize it looks like something to drag.
class TKVPanel : public QWidget {
 public:
  explicit TKVPanel(TOperation operation = opNormal,
                    Qt::CursorShape operation_cursor = Qt::SplitVCursor);

  const TOperation Operation;
  std::function<void(QPoint on_screen)> OnMouseDown, OnMouseMove, OnMouseUp;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Report(const std::function<void(QPoint)>& handler, const QMouseEvent& event);
};

// The panel at the bottom of a list window, whose height the user sets by dragging the strip
// "ResizePanel" at its top. Put it in a Column below an item that grows. It gives way when the
// window is too small for it, and takes its height again when there is room.
class TGridPanel : public QWidget {
 public:
  TGridPanel(const Item& content, int height);

  void SetLimits(int min_bottom, int max_bottom);  // of what dragging can reach
  int PanelHeight() const { return height_; }      // as wanted, whatever room there is
  void SetPanelHeight(int height);

  QSize sizeHint() const override { return {QWidget::sizeHint().width(), height_}; }
  QSize minimumSizeHint() const override;

 private:
  int height_;
  TKVStretchHandle Handle1;
};

}  // namespace vantorel
