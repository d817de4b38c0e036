/*
 * Lets the user match a program file's fields with those of an outside file for an import, and
 * shows the fields that an export writes. BeginImport or BeginExport fills the controls after
 * construction, and ShowFixedLength switches between the list of pairs and the grid that lays out
 * a fixed-length record. Pairs are kept as indexes into entries_ and outside_, so whatever
 * replaces either list must first clear or remap them. Pairs() turns the user's choice into the
 * result in both modes.
 */
#include "output/exchange/fields_panel.h"

#include <QShortcut>

#include "controls/editors.h"
#include "output/exchange/import_values.h"

namespace vantorel::exchange {
namespace {

QListWidget* NameList(const QString& name) {
  auto* list = Untranslated(new QListWidget);
  list->setObjectName(name);
  list->setMinimumWidth(160);
  return list;
}

// The keyboard's way to what a double click does.
void OnDoubleClickOr(Qt::Key key, QAbstractItemView* view, const Handler& handler) {
  // Handlers use the current row as an index without a test of their own, so they run only when
  // there is one.
  const Handler on_current = [=] {
    if (view->currentIndex().isValid()) handler();
  };
  On(view, &QAbstractItemView::doubleClicked, on_current);
  // Being a child of the view, the shortcut is deleted with it. Qt::WidgetShortcut limits it to
  // the view with the focus, which keeps the two uses of Delete apart.
  new QShortcut(
      key, view, view, [=] { Guard(view, on_current); }, Qt::WidgetShortcut);
}

}  // namespace

FieldsPanel::FieldsPanel(TForm& form, bool importing) : form_(form), importing_(importing) {
  BuildControls();
  ShowFixedLength(false);
  if (!importing) return;
  OnDoubleClickOr(Qt::Key_Return, FileFields, [this] { FileFieldsDblClick(); });
  OnDoubleClickOr(Qt::Key_Delete, FieldsGrid,
                  [this] { FieldsGrid->removeRow(FieldsGrid->currentRow()); });
  OnDoubleClickOr(Qt::Key_Delete, PairsList, [this] {
    pairs_.erase(pairs_.begin() + PairsList->currentRow());
    ShowPairs();
  });
}

void FieldsPanel::BuildControls() {
  FileCombo = Choice("FileCombo", {"COMPANIES", "PEOPLE", "CONTACTS", "COURIER", "PTM", "DIALER"},
                     [this] { FileComboChange(); });
  FileFields = NameList("FileFields");
  FieldsList = NameList("FieldsList");
  PairsList = NameList("PairsList");
  QWidget* program_file =
      Panel(Column{Label("FileLabel", "Import Into"), FileCombo, Grow(FileFields)});
  FieldListPanel = Panel(Column{Label("FieldsListLabel", "Fields of the File"), Grow(FieldsList)});
  PairsPanel = Panel(Column{Label("PairsLabel", "Fields to Copy"), Grow(PairsList),
                            Button("AssignBtn", "&Assign", [this] { AssignBtnClick(); })});
  GridPanel = Panel(Column{Label("GridLabel", "Layout of a Record"), Grow(FieldsGrid)});

  setLayout(
      Row{Grow(program_file, 3), Grow(FieldListPanel, 3), Grow(PairsPanel, 4), Grow(GridPanel, 7)}
          .layout);
  layout()->setContentsMargins({});
  program_file->setVisible(importing_);
}

void FieldsPanel::BeginImport() {
  TitleGrid();
  // Each item carries its original index before one is removed. If item 2 goes, the item from
  // index 3 moves to 2 but still carries 3, and FileComboChange reads the right ProgramFile from
  // it.
  for (int i = 0; i < FileCombo->count(); ++i) FileCombo->setItemData(i, i);
  if (!form_.Context().User.IsAdmin) FileCombo->removeItem(static_cast<int>(ProgramFile::Schedule));
  FileComboChange();
}

void FieldsPanel::BeginExport(const Dataset& rows) {
  TitleGrid();
  // Both the list and the grid are filled, so ShowFixedLength can switch between them without
  // loading anything.
  for (const Field* field : rows.Fields()) {
    FieldsList->addItem(field->DisplayLabel());
    FieldsGrid->AddRow(field->DisplayLabel(), field->Type(), field->Size());
  }
}

void FieldsPanel::TitleGrid() {
  // The message holds all titles in one text, so a comma inside a title would shift those after
  // it.
  FieldsGrid->setHorizontalHeaderLabels(
      form_.Context().GetLangMessage(Msg::SlotGridTitles).split(','));
}

void FieldsPanel::ShowFixedLength(bool fixed) {
  fixed_ = fixed;
  GridPanel->setVisible(fixed);
  FieldListPanel->setVisible(!fixed);
  PairsPanel->setVisible(!fixed && importing_);
}

void FieldsPanel::SetOutsideFields(std::vector<OutsideField> fields, bool of_table) {
  const auto count = static_cast<int>(fields.size());
  // Choices survive a new field list by name, so this runs while outside_ still has the old names.
  // If NAME, PHONE, CITY becomes CITY, NAME, a pair on column 2 moves to 0 and one on 0 to 1; a
  // name that is gone gets `count` and is erased below.
  for (Pair& pair : pairs_) {
    const QString& name = outside_[pair.column].name;
    if (pair.column < count && fields[pair.column].name == name) continue;
    pair.column =
        static_cast<int>(std::ranges::find(fields, name, &OutsideField::name) - fields.begin());
  }
  std::erase_if(pairs_, [&](const Pair& pair) { return pair.column == count; });
  outside_ = std::move(fields);
  outside_is_table_ = of_table;
  FieldsList->clear();
  for (const OutsideField& field : outside_) FieldsList->addItem(field.name);
  ShowPairs();
}

bool FieldsPanel::HasFields() const {
  return importing_ && !fixed_ ? !pairs_.empty() : FieldsGrid->rowCount() > 0;
}

std::vector<FieldPair> FieldsPanel::Pairs() const {
  std::vector<FieldPair> pairs;
  if (fixed_) {
    for (const QString& title : FieldsGrid->Names()) {
      // In a fixed layout the row is the column: the first title gets 0, the second 1. The title
      // must be in entries_, which holds because FileFieldsDblClick adds it from there and
      // FileComboChange empties the grid before loading other entries.
      pairs.push_back(
          {*std::ranges::find(entries_, title, &ExchangeFieldEntry::Title), pairs.size()});
    }
  } else {
    for (const Pair& pair : pairs_)
      pairs.push_back({entries_[pair.entry], static_cast<size_t>(pair.column)});
  }
  return pairs;
}

void FieldsPanel::FileComboChange() {
  FieldsGrid->setRowCount(0);
  FileFields->clear();
  // The pairs index entries_, so they are dropped before it is replaced.
  pairs_.clear();
  ShowPairs();
  target_ = static_cast<ProgramFile>(FileCombo->currentData().toInt());
  entries_ = ReadExchangeFields(form_.Context(), target_);
  for (const ExchangeFieldEntry& entry : entries_) FileFields->addItem(entry.Title);
}

void FieldsPanel::FileFieldsDblClick() {
  const ExchangeFieldEntry& entry = entries_.at(FileFields->currentRow());
  // A title may stand in the grid only once, because Pairs finds its entry by title alone.
  if (!fixed_ || FieldsGrid->Names().contains(entry.Title)) return;
  const engine::FieldDef field = ReceivingField(entry);
  FieldsGrid->AddRow(entry.Title, field.type, static_cast<int>(field.width));
}

void FieldsPanel::AssignBtnClick() {
  if (FileFields->selectedItems().isEmpty() || FieldsList->selectedItems().isEmpty()) return;
  const Pair pair{FileFields->currentRow(), FieldsList->currentRow()};
  if (!CheckCompatibility(entries_.at(pair.entry), outside_.at(pair.column))) return;
  // Only an exact repeat is dropped; one outside field may still go to several program fields.
  if (std::ranges::find(pairs_, pair) == pairs_.end()) pairs_.push_back(pair);
  ShowPairs();
}

bool FieldsPanel::CheckCompatibility(const ExchangeFieldEntry& entry,
                                     const OutsideField& outside) const {
  if (!outside_is_table_) return true;
  const engine::FieldDef field = ReceivingField(entry);
  // A shorter text field only brings a notice: width 20 for an outside size of 30 can still be
  // paired. Different kinds are refused.
  if (field.type == FieldType::Text && static_cast<int>(field.width) < outside.size) {
    form_.Inform(Msg::ImportFieldShorter);
  }
  if (AreCompatible(KindOf(field.type), outside.kind)) return true;
  form_.ShowError(Msg::ImportFieldsIncompatible);
  return false;
}

void FieldsPanel::ShowPairs() {
  // Rebuilt in the order of pairs_, so that a row's number is its pair's index; the Delete
  // shortcut erases by it.
  PairsList->clear();
  for (const Pair& pair : pairs_) {
    PairsList->addItem(entries_[pair.entry].Title + " = " + outside_[pair.column].name);
  }
}

}  // namespace vantorel::exchange
