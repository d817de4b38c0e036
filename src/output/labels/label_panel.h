#pragma once

#include "controls/editors.h"
#include "output/labels/label_layout.h"

namespace vantorel {

// One label at its real size, on which items are placed, moved and widened with the mouse.
class LabelPanel : public QWidget {
 public:
  explicit LabelPanel(const Dataset& rows);

  const LabelLayout& Layout() const { return layout_; }
  void SetLayout(LabelLayout layout);
  // Brings the items inside the label, as a move would.
  void SetLabelSize(QSizeF inches);
  void SetLabelFont(const QFont& font, const QColor& color);

  // The next click puts the item down.
  void StartPlacing(LabelItem item);
  // These two act on the item whose menu was opened last.
  void ChangeText();
  void Remove();

  // Refuses by throwing, and the placing goes on.
  std::function<void(const LabelItem&)> BeforePlace;
  // A right click on an item, or on the empty label (null).
  std::function<void(const LabelItem*, QPoint on_screen)> OnMenu;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  enum class Mode { Idle, Placing, Moving, Widening };

  LabelGrid Grid() const { return {size(), layout_.Cell()}; }
  std::optional<size_t> ItemAt(QPoint point) const;
  LabelItem& Selected() { return layout_.LabelItems.at(SelectedItem.value()); }
  void Fit(LabelItem& item, QPoint corner) const;
  void Place(QPoint at);
  void Drag(QPoint to);
  void LabelEditExit();

  const Dataset& SourceTable;
  LabelLayout layout_;
  Mode DesignMode = Mode::Idle;
  LabelItem placing_;
  std::optional<size_t> SelectedItem;
  std::optional<size_t> edited_;
  QPoint GrabOffset;
  TEdit* LabelEdit = new TEdit("LabelEdit");
};

}  // namespace vantorel
