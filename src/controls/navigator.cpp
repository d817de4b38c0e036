/*
 * Makes buttons that move through a dataset or change it. Events from the data link enable or
 * disable a button by CanAct, while Act carries out its one operation. A normal click or a
 * shortcut fires OnClick first, and Act ends with OnDone. The functions at the end make such
 * buttons and put them into rows for layouts.
 */
#include "controls/navigator.h"

#include <QMouseEvent>

#include "controls/guard.h"
#include "controls/look.h"
#include "controls/message_box.h"

namespace vantorel {
namespace {

// In the order of TAction. The name is also that of the icon.
const struct {
  QString name;
  QString caption;
} kActions[] = {{"First", ""},        {"Prior", ""},         {"Next", ""},     {"Last", ""},
                {"Insert", "Insert"}, {"Delete", "Delete"},  {"Edit", "Edit"}, {"Post", "OK"},
                {"Cancel", "Cancel"}, {"Refresh", "Refresh"}};

}  // namespace

TKVDBButton::TKVDBButton(DataSource& source, TAction action) : action_(action) {
  // For acPost the object is called "NavigatorPost", the icon is looked up as "post" and the text
  // reads "OK". The four moves have no caption and show their icon alone.
  const auto& [name, caption] = kActions[action];
  setObjectName("Navigator" + name);
  setText(caption);
  setIcon(Icon(name.toLower()));
  setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
  setFocusPolicy(Qt::NoFocus);
  On(this, &QToolButton::clicked, [this] {
    Fire(OnClick);
    Act();
  });
  link_.SetSource(&source);
}

QSize TKVDBButton::sizeHint() const {
  return {QToolButton::sizeHint().width() + 6, fontMetrics().height() + 13};
}

// Qt would first show the button pressed for a moment, and lose what a quick typist types
// meanwhile.
bool TKVDBButton::event(QEvent* event) {
  if (event->type() != QEvent::Shortcut) return QToolButton::event(event);
  // click() emits the signal at once and does nothing on a disabled button.
  click();
  return true;
}

void TKVDBButton::mousePressEvent(QMouseEvent* event) {
  QToolButton::mousePressEvent(event);
  // The base class ignores a press of the right or middle button, and Qt would then send the
  // release elsewhere. Accepting the press brings that release to mouseReleaseEvent.
  event->accept();
}

void TKVDBButton::mouseReleaseEvent(QMouseEvent* event) {
  // Any mouse button acts, wherever it is let go.
  const bool clicks = event->button() == Qt::LeftButton && isDown() && hitButton(event->pos());
  // The test above has to come first, because this call clears the down state. A left release over
  // the button emits clicked in here and reaches Act that way; other releases go to Act below.
  // Thus the action runs once per release.
  QToolButton::mouseReleaseEvent(event);
  if (!clicks) Guard(this, [this] { Act(); });
}

bool TKVDBButton::CanAct() const {
  const Dataset* data = link_.Data();
  if (data == nullptr) return false;
  switch (action_) {
    case acFirst:
    case acPrior:
      return !data->Bof();
    case acNext:
    case acLast:
      return !data->Eof();
    case acDelete:
      return data->CanModify() && !data->IsEditing() && !data->IsEmpty();
    case acEdit:
      return data->CanModify() && !data->IsEditing();
    case acPost:
    case acCancel:
      return data->IsEditing();
    // These two need only the test after the switch, so unlike acEdit and acDelete they stay
    // enabled while a record is being edited.
    case acInsert:
    case acRefresh:
      break;
  }
  return data->CanModify();
}

void TKVDBButton::Act() {
  Dataset* data = link_.Data();
  if (data == nullptr) return;
  switch (action_) {
    case acFirst:
      data->First();
      break;
    case acPrior:
      data->Prior();
      break;
    case acNext:
      data->Next();
      break;
    case acLast:
      data->Last();
      break;
    case acInsert:
      data->Insert();
      break;
    case acDelete:
      // A refusal leaves before OnDone, as does an exception from an operation, so OnDone can rely
      // on the work being done.
      if (!ConfirmDeleteRecord(this)) return;
      data->Delete();
      break;
    case acEdit:
      data->Edit();
      break;
    case acPost:
      data->PostIfEditing();
      break;
    case acCancel:
      data->Cancel();
      break;
    case acRefresh:
      data->Refresh();
      break;
  }
  Fire(OnDone);
}

TKVDBButton* Navigator(DataSource& source, TAction action, Handler done) {
  auto* button = new TKVDBButton(source, action);
  button->OnDone = std::move(done);
  return button;
}

// These buttons come as one widget with a layout of its own, whereas EditButtons returns the bare
// row for the caller's layout to take in.
QWidget* MoveButtons(DataSource& source) {
  QWidget* panel = Panel(Row{Navigator(source, acFirst), Navigator(source, acPrior),
                             Navigator(source, acNext), Navigator(source, acLast)});
  panel->layout()->setSpacing(2);
  return panel;
}

Item EditButtons(DataSource& source) {
  Row row{Navigator(source, acInsert), Navigator(source, acEdit), Navigator(source, acDelete),
          Navigator(source, acPost), Navigator(source, acCancel)};
  row.layout->setSpacing(4);
  return row;
}

}  // namespace vantorel
