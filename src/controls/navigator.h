#pragma once

#include <QToolButton>

#include "controls/layout.h"
#include "dataset/dataset.h"

namespace vantorel {

enum TAction {
  acFirst,
  acPrior,
  acNext,
  acLast,
  acInsert,
  acDelete,
  acEdit,
  acPost,
  acCancel,
  acRefresh
};

// A button that does one thing to a dataset, and is enabled while that can be done. It takes no
// focus. It is named "NavigatorPost", "NavigatorFirst" and so on.
class TKVDBButton : public QToolButton {
 public:
  TKVDBButton(DataSource& source, TAction action);

  TAction Action() const { return action_; }
  QSize sizeHint() const override;

  Handler OnClick;  // before the action, which it prevents by throwing
  Handler OnDone;   // after the action has been carried out

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool CanAct() const;
  void Act();

  TAction action_;
  DataLink link_{[this](const DataEvent&) { setEnabled(CanAct()); }};
};

// Words for layouts.
TKVDBButton* Navigator(DataSource& source, TAction action, Handler done = {});
QWidget* MoveButtons(DataSource& source);  // first, prior, next, last
Item EditButtons(DataSource& source);      // insert, edit, delete, OK, cancel

}  // namespace vantorel
