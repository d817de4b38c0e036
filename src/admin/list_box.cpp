/*
 * Keeps a list of names with an id behind each and hands the selected id to a callback.
 * Double-click and Enter both end in TakeSelected, which does nothing without a selection. The ids
 * live only in the list items, so there is no second list to keep in step.
 */
#include "admin/list_box.h"

#include <QKeyEvent>

#include "controls/guard.h"

namespace vantorel {
namespace {

RecordId IdOf(const QListWidgetItem* item) { return item->data(Qt::UserRole).toInt(); }

}  // namespace

TIdListBox::TIdListBox(const QString& name, std::function<void(RecordId)> taken)
    : taken_(std::move(taken)) {
  setObjectName(name);
  On(this, &QListWidget::doubleClicked, [this] { TakeSelected(); });
}

void TIdListBox::Add(RecordId id, const QString& text) {
  // A second entry with the same id is dropped, and the first one keeps its text.
  if (std::ranges::count(Ids(), id) > 0) return;
  auto* item = new QListWidgetItem(text, this);
  item->setData(Qt::UserRole, id);
}

void TIdListBox::Remove(RecordId id) {
  selectionModel()->clear();
  for (int row = 0; row < count(); ++row) {
    // Deleting an item moves the later rows up, so the loop passes over the next one. That costs
    // nothing, because Add lets an id in only once.
    if (IdOf(item(row)) == id) delete item(row);
  }
}

std::vector<RecordId> TIdListBox::Ids() const {
  std::vector<RecordId> ids;
  ids.reserve(count());
  for (int row = 0; row < count(); ++row) ids.push_back(IdOf(item(row)));
  return ids;
}

std::optional<RecordId> TIdListBox::SelectedId() const {
  if (selectedItems().isEmpty()) return {};
  return IdOf(selectedItems().first());
}

void TIdListBox::keyPressEvent(QKeyEvent* event) {
  // Qt reports the main Enter key and the one on the keypad as different keys.
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
    return QListWidget::keyPressEvent(event);
  // Keeps an error raised by the callback from passing through Qt's event handling.
  Guard(this, [this] { TakeSelected(); });
}

void TIdListBox::TakeSelected() {
  if (const std::optional<RecordId> id = SelectedId()) taken_(*id);
}

}  // namespace vantorel
