#pragma once

#include <QWidget>

namespace vantorel {

// The corner of a sheet of labels, with its six measures marked X1 to Y3.
class SheetDiagram : public QWidget {
 public:
  SheetDiagram() { setFixedSize(250, 190); }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace vantorel
