/*
 * Lays out radio buttons in a grid and reports a change of the picked one once. The index last
 * reported is kept in reported_, which both clicks and SetItemIndex check. The field version
 * writes a click to its field and shows the field's value through SetItemIndex.
 */
#include "controls/radio_group.h"

#include <QGridLayout>

#include "controls/guard.h"
#include "controls/layout.h"

namespace vantorel {

TRadioGroup::TRadioGroup(const QString& name, const QString& title, const QStringList& items,
                         int columns)
    : QGroupBox(title), columns_(columns) {
  setObjectName(name);
  // SetItems casts layout() to a grid, so the grid must exist before the first call.
  new QGridLayout(this);
  SetItems(items);
}

void TRadioGroup::SetItems(const QStringList& items) {
  const int count = static_cast<int>(items.size());
  while (Count() > count) delete ButtonAt(Count() - 1);  // which leaves the group and the grid
  for (int i = 0; i < count; ++i) {
    if (i < Count()) {
      ButtonAt(i)->setText(items[i]);
      continue;
    }
    auto* button = Untranslated(new QRadioButton(items[i]));  // the group is translated as a whole
    // The id equals the index; ButtonAt and ItemIndex depend on it.
    buttons_.addButton(button, i);
    On(button, &QRadioButton::clicked, [this, i] {
      // Qt also emits clicked for a button that is already checked, and the exchange filters that
      // out.
      if (std::exchange(reported_, i) != i) Clicked();
    });
  }
  // The picked button may have been deleted above. Forgetting it lets a later pick of the same
  // index count as a change.
  if (ItemIndex() == -1) reported_ = -1;
  auto& grid = static_cast<QGridLayout&>(*layout());
  // Rounded up: 5 items in 2 columns give (5 + 1) / 2 = 3 rows, so item 3 goes to row 0 of column
  // 1.
  const int rows = std::max((count + columns_ - 1) / columns_, 1);
  for (int i = 0; i < count; ++i) {
    grid.removeWidget(ButtonAt(i));
    grid.addWidget(ButtonAt(i), i % rows, i / rows);
  }
}

void TRadioGroup::SetFrameless() {
  setStyleSheet("QGroupBox { border: none; margin: 0 }");
  layout()->setContentsMargins({});
}

void TRadioGroup::SetItemIndex(int index) {
  // An exclusive group does not let its checked button be unchecked, so an index of -1 could not
  // clear the choice.
  buttons_.setExclusive(false);
  for (int i = 0; i < Count(); ++i) ButtonAt(i)->setChecked(i == index);
  buttons_.setExclusive(true);
  if (std::exchange(reported_, ItemIndex()) != ItemIndex()) Fire(OnClick);
}

TDBRadioGroup::TDBRadioGroup(const QString& name, const QString& title, const QStringList& items,
                             QStringList values, int columns)
    : TRadioGroup(name, title, items, columns),
      FieldLink(static_cast<QWidget&>(*this)),
      values_(std::move(values)) {}

void TDBRadioGroup::Clicked() {
  if (!TakeInput()) return;
  Commit();
  Fire(OnClick);
}

void TDBRadioGroup::ShowField(const Field* field) {
  // A value that is not in the list gives -1 and leaves no button checked.
  SetItemIndex(field != nullptr ? static_cast<int>(values_.indexOf(field->AsString())) : -1);
}

}  // namespace vantorel
