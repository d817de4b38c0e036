#pragma once

#include <QListWidget>

#include "comms/dialer/number_slots.h"
#include "controls/layout.h"

namespace vantorel {

// The kinds of number in their dial order, with a check box beside each row.
class TCallList : public QWidget {
 public:
  explicit TCallList(AppContext& context);

  CallOrder Order() const;
  void SetOrder(const CallOrder& order);
  void EnableChecks(bool enable);

  Handler OnTicked;
  // A row has been dragged onto another, which becomes the selected one; below them all is the
  // last.
  std::function<void(int from, int to)> OnRowDropped;

 protected:
  bool eventFilter(QObject* viewport, QEvent* event) override;

 private:
  void Drop(QPoint at);

  std::map<std::string_view, QString> captions_;
  std::vector<std::string_view> fields_;
  int dragged_row_ = -1;
  QListWidget* CallListBox = Untranslated(new QListWidget);
  std::array<QCheckBox*, kSlotCount> checks_{};
};

}  // namespace vantorel
