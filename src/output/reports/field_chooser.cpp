/*
 * Keeps the lists of available and chosen fields in step with one report definition, and opens the
 * selected field in the filter panel. Changes go into the definition's Chosen first, and ShowLists
 * then rebuilds both lists from it. Each item carries its slot number, so a row need not match an
 * entry's place. The panel holds unsaved edits of one field, which is why Report and the removal
 * of a field have them written back first.
 */
#include "output/reports/field_chooser.h"

#include <QListView>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStandardItemModel>

#include "controls/drag.h"
#include "controls/guard.h"
#include "controls/layout.h"

namespace vantorel {
namespace {

// Slots count from 0, so -1 can stand for no item.
int GetIndex(const QListWidgetItem* item) {
  return item == nullptr ? -1 : item->data(Qt::UserRole).toInt();
}

void FillList(QListWidget& list, const std::vector<ReportFieldEntry>& entries) {
  // Clearing the list would otherwise report a change of selection and open a field halfway
  // through the rebuild.
  const QSignalBlocker quiet(list);
  const int row = list.currentRow();
  const int scrolled = list.verticalScrollBar()->value();
  list.clear();
  for (const ReportFieldEntry& entry : entries) {
    (new QListWidgetItem(entry.Title, &list))->setData(Qt::UserRole, entry.SlotNumber);
  }
  // The row becomes current without being selected, so no field is opened. If row 4 was current
  // and four items are left, it is row 3; in an empty list it is -1.
  list.setCurrentRow(std::min(row, list.count() - 1), QItemSelectionModel::NoUpdate);
  list.verticalScrollBar()->setValue(scrolled);
}

}  // namespace

FieldChooser::FieldChooser(AppContext& context) : report_(context) {
  FileCombo = Choice("FileCombo",
                     {"PEOPLE & COMPANIES", "COMPANIES", "PEOPLE", "CONTACTS", "COURIER", "PTM"},
                     [this] { Fire(OnSourcePicked); });
  FileFields->setObjectName("FileFields");
  QueryFields->setObjectName("QueryFields");
  SetHint(FileFields, "Double-click a field to add it to the report");
  SetHint(QueryFields, "Click a field to filter it, drag it to move it, double-click to remove it");
  OnItemPicked(FileFields, [this] { FileFieldsDblClick(); });
  OnItemPicked(QueryFields, [this] { QueryFieldsDblClick(); });
  On(QueryFields, &QListWidget::itemSelectionChanged, [this] { QueryFieldsClick(); });
  On(QueryFields, &QListWidget::itemPressed, [this] {
    dragged_ = GetIndex(QueryFields->currentItem());
    // Pressing a field that is already selected changes no selection, so it is opened from here.
    // That brings back a filter box that FieldFiltersDone has hidden.
    QueryFieldsClick();
    BeginDrag(QueryFields);
  });
  AcceptDrops(QueryFields, {[this](QWidget& source, QPoint) { return &source == QueryFields; },
                            [this](QWidget&, QPoint at) { QueryFieldsDragDrop(at); }});

  setLayout(
      Row{Grow(Column{Heading("FileLabel", "Available Fields"), FileCombo, Grow(FileFields)}, 3),
          Grow(Column{Heading("QueryFieldsLabel", "Report Fields"), Grow(QueryFields)}, 3),
          Grow(filters_, 6)}
          .layout);
  layout()->setSpacing(12);
}

const ReportDefinition& FieldChooser::Report() {
  filters_->FieldFiltersDone();
  return report_;
}

void FieldChooser::Replace(const std::function<void(ReportDefinition&)>& load) {
  // The edits on show belong to the old report and are dropped, not written back. Clearing the
  // panel also makes it forget its slot, which could mean another field after the load.
  filters_->Clear();
  FileFields->clear();
  QueryFields->clear();
  // Runs when the method is left, by an exception from `load` too.
  const auto show = qScopeGuard([this] {
    FileCombo->setCurrentIndex(static_cast<int>(report_.Source()));
    ShowLists();
  });
  load(report_);
}

bool FieldChooser::OfferSources(const std::function<bool(ReportSource)>& offered) {
  auto& items = dynamic_cast<QStandardItemModel&>(*FileCombo->model());
  auto& view = dynamic_cast<QListView&>(*FileCombo->view());
  const QSignalBlocker quiet(FileCombo);
  // No entry is current at first, so the loop can tell by -1 that it has yet to pick one.
  FileCombo->setCurrentIndex(-1);
  for (int row = 0; row < FileCombo->count(); ++row) {
    const bool shown = offered(static_cast<ReportSource>(row));
    // Neither the list nor the arrow keys reach an item that is disabled and hidden.
    items.item(row)->setEnabled(shown);
    view.setRowHidden(row, !shown);
    if (shown && FileCombo->currentIndex() == -1) FileCombo->setCurrentIndex(row);
  }
  return FileCombo->currentIndex() != -1;
}

void FieldChooser::EnableChoice(bool enabled) {
  FileCombo->setEnabled(enabled);
  FileFields->setEnabled(enabled);
}

void FieldChooser::ShowLists() {
  std::vector<ReportFieldEntry> available = report_.Entries();
  std::erase_if(available,
                [this](const auto& entry) { return report_.IsChosen(entry.SlotNumber); });
  FillList(*FileFields, available);
  FillList(*QueryFields, report_.ChosenEntries());
}

void FieldChooser::FileFieldsDblClick() {
  report_.Chosen.push_back(GetIndex(FileFields->currentItem()));
  ShowLists();
  // The new field stands last, and selecting it opens its filter.
  QueryFields->setCurrentRow(QueryFields->count() - 1, QItemSelectionModel::ClearAndSelect);
}

void FieldChooser::QueryFieldsDblClick() {
  // The settings are written back before the panel forgets the field, so they are still in its
  // entry if it is added again.
  filters_->FieldFiltersDone();
  filters_->Clear();
  std::erase(report_.Chosen, GetIndex(QueryFields->currentItem()));
  ShowLists();
}

void FieldChooser::QueryFieldsClick() {
  // With nothing selected, value(0) is null and the panel stays as it is.
  const int CurrentEntry = GetIndex(QueryFields->selectedItems().value(0));
  if (CurrentEntry != -1) filters_->FieldFilters(CurrentEntry);
}

// The dragged field takes the row it is dropped on, counted while it is still in the list. With A,
// B, C, D, dropping A on C gives B, C, A, D, and dropping D on B gives A, D, B, C. A drop below
// the last item uses the last row, which after the removal is the end of Chosen, so the insertion
// stays in range.
void FieldChooser::QueryFieldsDragDrop(QPoint at) {
  if (std::erase(report_.Chosen, dragged_) == 0) return;
  const QModelIndex target = QueryFields->indexAt(QueryFields->viewport()->mapFromParent(at));
  const int row = target.isValid() ? target.row() : QueryFields->count() - 1;
  report_.Chosen.insert(report_.Chosen.begin() + row, dragged_);
  ShowLists();
  QueryFields->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

}  // namespace vantorel
