/*
 * Shows the kinds of number as list rows with a separate column of check boxes beside them. Row n
 * of the list, fields_[n] and checks_[n] belong together, and SetOrder() is what fills all three.
 * A press on a row starts a drag, and the drop only reports the two rows; the owner's handler
 * decides what changes.
 */
#include "comms/dialer/call_list.h"

#include <QMouseEvent>

#include "controls/drag.h"

namespace vantorel {

TCallList::TCallList(AppContext& context)
    : captions_{{kHome1, context.GetLangMessage(Msg::HomePhone1)},
                {kHome2, context.GetLangMessage(Msg::HomePhone2)},
                {kOffice, context.GetLangMessage(Msg::OfficePhone)},
                {kCompany1, context.GetLangMessage(Msg::CompanyPhone1)},
                {kCompany2, context.GetLangMessage(Msg::CompanyPhone2)}} {
  // Boxes and list rows share one height, and the boxes are inset by the list's frame, so they
  // line up. A font 14 pixels high gives rows of 20.
  const int row_height = fontMetrics().height() + 6;
  const int frame = CallListBox->frameWidth();
  auto* boxes = new QVBoxLayout;
  boxes->setSpacing(0);
  boxes->setContentsMargins(0, frame, 0, frame);
  for (int row = 0; row < kSlotCount; ++row) {
    checks_[row] = CheckBox(QString("Check%1").arg(row + 1), {}, [this] { Fire(OnTicked); });
    checks_[row]->setFixedHeight(row_height);
    boxes->addWidget(checks_[row]);
  }
  CallListBox->setObjectName("CallListBox");
  CallListBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  CallListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  CallListBox->setFixedHeight(kSlotCount * row_height + 2 * frame);
  CallListBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  CallListBox->setMinimumWidth(22 * fontMetrics().averageCharWidth());
  // Mouse presses in a list widget arrive at its viewport, not at the widget itself.
  CallListBox->viewport()->installEventFilter(this);
  AcceptDrops(CallListBox->viewport(),
              {[this](QWidget& source, QPoint) { return &source == CallListBox; },
               [this](QWidget&, QPoint at) { Drop(at); }});
  setLayout(Row{boxes, Grow(CallListBox)}.layout);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);  // keeps the boxes beside their rows
}

CallOrder TCallList::Order() const {
  CallOrder order;
  for (size_t row = 0; row < fields_.size(); ++row)
    order.push_back({fields_[row], checks_[row]->isChecked()});
  return order;
}

// Boxes beyond the order are unticked, and entries beyond the boxes are dropped. Each field needs
// a caption, as at() throws without one. fields_ keeps views, so the names must outlive their use
// here.
void TCallList::SetOrder(const CallOrder& order) {
  CallListBox->clear();
  fields_.clear();
  for (size_t row = 0; row < checks_.size(); ++row) {
    checks_[row]->setChecked(row < order.size() && order[row].ticked);
    if (row >= order.size()) continue;
    fields_.push_back(order[row].field);
    auto* item = new QListWidgetItem(captions_.at(order[row].field), CallListBox);
    item->setSizeHint({0, checks_[row]->maximumHeight()});
  }
}

void TCallList::EnableChecks(bool enable) {
  // A box without a row stays disabled even when the others are enabled.
  for (size_t row = 0; row < checks_.size(); ++row)
    checks_[row]->setEnabled(enable && row < fields_.size());
}

bool TCallList::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return false;
  const auto& mouse = *static_cast<QMouseEvent*>(event);
  // Empty space gives row -1, which starts no drag. The event is passed on in any case, so the
  // list still selects the row.
  dragged_row_ = CallListBox->indexAt(mouse.pos()).row();
  if (mouse.button() == Qt::LeftButton && dragged_row_ >= 0) BeginDrag(CallListBox);
  return false;
}

void TCallList::Drop(QPoint at) {
  if (dragged_row_ < 0 || dragged_row_ >= CallListBox->count()) return;
  const QModelIndex target = CallListBox->indexAt(at);
  const int row = target.isValid() ? target.row() : CallListBox->count() - 1;
  Fire(OnRowDropped, dragged_row_, row);
  // Selected after the handler, which may refill the list through SetOrder() and so lose the
  // selection.
  CallListBox->setCurrentRow(row);
}

}  // namespace vantorel
