/*
 * Edits one report field at a time: its title, visibility, sorting and filter. FieldFilters loads
 * an entry into the controls and FieldFiltersDone writes them back; EditedEntry holds the slot in
 * between and is -1 when no field is open. The entry's FilterKind decides which controls are
 * filled, shown and read. Lookup filters differ in that their keys go into ValueList as soon as
 * they are picked or removed, while the names wait in the list until FieldFiltersDone.
 */
#include "output/reports/filter_panel.h"

#include <QShortcut>

#include "controls/date_picker.h"
#include "core/records.h"
#include "dataset/text.h"

namespace vantorel {
namespace {

using enum ReportFilter;

bool LooksUpIn(const ReportFieldEntry& entry, const char* table) {
  return entry.LookupTable.compare(table, Qt::CaseInsensitive) == 0;
}

}  // namespace

// Double-click and both Enter keys do the same. The handler is called with a current item at hand,
// so it may use that item without a test.
void OnItemPicked(QListWidget* list, const Handler& handler) {
  const Handler on_item = [list, handler] {
    if (list->currentItem() != nullptr) handler();
  };
  On(list, &QListWidget::itemDoubleClicked, on_item);
  auto* enter = new QShortcut(list);
  enter->setKeys({Qt::Key_Return, Qt::Key_Enter});
  // The keys count while the list itself has the focus, and are left to the rest of the window
  // otherwise.
  enter->setContext(Qt::WidgetShortcut);
  QObject::connect(enter, &QShortcut::activated, list, [list, on_item] { Guard(list, on_item); });
}

FilterPanel::FilterPanel(ReportDefinition& report) : report_(report) {
  BuildControls();
  Clear();
}

// The QWidget base deletes the child widgets after the members are gone, so the combo would
// outlive the table it points to.
FilterPanel::~FilterPanel() { delete FilterCombo; }  // before its table

void FilterPanel::BuildControls() {
  FilterList->setObjectName("FilterList");
  // The list's own height is ignored, so it takes the space it is given and does not stretch the
  // panel.
  FilterList->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
  OnItemPicked(FilterList, [this] { FilterListDblClick(); });
  FilterCombo = ChoiceCombo("FilterCombo", {}, [this] { FilterComboDone(); });
  FilterCombo->ClearDisplayValue = true;
  ChoiceComboBox = Choice("ChoiceComboBox", {});
  VisibleCheck = CheckBox("VisibleCheck", "Visible");
  CheckNot = CheckBox("CheckNot", "NOT");
  ChoiceNot = CheckBox("ChoiceNot", "NOT");
  SortRadioGroup =
      new TRadioGroup("SortRadioGroup", "Sorting", {"None", "Ascending", "Descending"});

  TextGroupBox =
      Group("TextGroupBox", "Text Filter",
            Column{Fields{{Label("FromLabel", "From"), FromEdit}, {Label("ToLabel", "To"), ToEdit}},
                   Stretch()});
  DateGroupBox = Group("DateGroupBox", "Date Filter",
                       Column{Fields{{Label("FromDateLabel", "From"), DateEdit(FromDateEdit)},
                                     {Label("ToDateLabel", "Before"), DateEdit(ToDateEdit)}},
                              Stretch()});
  ComboGroupBox = Group("ComboGroupBox", "Combo Filter",
                        Column{Row{Grow(FilterCombo), CheckNot}, Grow(FilterList)});
  ChoiceGroupBox = Group("ChoiceGroupBox", "Multiple Choice Filter",
                         Column{Row{Grow(ChoiceComboBox), ChoiceNot}, Stretch()});
  setLayout(Column{
      Heading("TitleLabel", "Column Title"), Row{Grow(EditTitles), VisibleCheck},
      Grow(Row{Grow(Panel(Column{TextGroupBox, DateGroupBox, ComboGroupBox, ChoiceGroupBox})),
               SortRadioGroup})}
                .layout);
}

void FilterPanel::Clear() {
  // From here on FieldFiltersDone has no entry to write to, so the emptied controls cannot
  // overwrite one.
  EditedEntry = -1;
  ShowFilterBox(None);
  EditTitles->clear();
  VisibleCheck->setChecked(true);
  // The combo lets go of the table before the table is closed.
  FilterCombo->SetLookup({});
  ComboTable.Close();
  setEnabled(false);
}

// None hides all four boxes and the sorting. A yes-or-no filter shares the box of the multiple
// choice.
void FilterPanel::ShowFilterBox(ReportFilter kind) {
  TextGroupBox->setVisible(kind == TextRange);
  DateGroupBox->setVisible(kind == DateRange);
  ComboGroupBox->setVisible(kind == LookupValues);
  ChoiceGroupBox->setVisible(kind == MultipleChoice || kind == YesNo);
  SortRadioGroup->setVisible(kind != None);
}

// Kinds other than DateRange get the text edits, None among them, whose edits stay hidden.
std::pair<TEdit*, TEdit*> FilterPanel::RangeEdits(ReportFilter kind) const {
  return kind == DateRange ? std::pair(FromDateEdit, ToDateEdit) : std::pair(FromEdit, ToEdit);
}

void FilterPanel::FieldFilters(int slot) {
  // The field shown before is saved first, since Clear forgets which one it was.
  FieldFiltersDone();
  Clear();
  const ReportFieldEntry& entry = report_.Entry(slot);
  EditTitles->setText(entry.Title);
  VisibleCheck->setChecked(entry.Shown);
  // The enum follows the buttons: None is 0, Ascending 1 and Descending 2. Unset goes in as -1.
  SortRadioGroup->SetItemIndex(static_cast<int>(entry.SortOrder));
  if (entry.FilterKind == LookupValues) {
    FilterList->clear();
    FilterList->addItems(report_.ReadList(entry));
    OpenComboTable(entry);
    CheckNot->setChecked(entry.NotFlag);
  } else if (entry.FilterKind == MultipleChoice || entry.FilterKind == YesNo) {
    ChoiceComboBox->clear();
    ChoiceComboBox->addItems(report_.ReadList(entry));
    // A choice keeps the index of its one item, not a key; without a value no item is picked.
    ChoiceComboBox->setCurrentIndex(entry.ValueList.empty() ? -1 : entry.ValueList.front());
    ChoiceNot->setChecked(entry.NotFlag);
  } else {
    const auto [from, to] = RangeEdits(entry.FilterKind);
    from->setText(entry.FromValue);
    to->setText(entry.ToValue);
  }
  ShowFilterBox(entry.FilterKind);
  setEnabled(true);
  // Set last, so that if a list or table fails to open, the half-filled controls are not written
  // to the entry.
  EditedEntry = slot;
}

void FilterPanel::FieldFiltersDone() {
  ShowFilterBox(None);
  // EditedEntry is kept afterwards, so the edits can be written back more than once while the same
  // field is open.
  if (EditedEntry == -1) return;
  ReportFieldEntry& entry = report_.Entry(EditedEntry);
  entry.Title = EditTitles->text();
  entry.Shown = VisibleCheck->isChecked();
  // A field without a filter has a title and visibility to save but no sorting.
  if (entry.FilterKind == None) return;
  entry.SortOrder = static_cast<ReportSorting>(SortRadioGroup->ItemIndex());
  if (entry.FilterKind == LookupValues) {
    entry.NotFlag = CheckNot->isChecked();
    QStringList names;
    for (int row = 0; row < FilterList->count(); ++row) names << FilterList->item(row)->text();
    // Just the names are written here; the keys are in ValueList already.
    report_.WriteList(entry, names);
  } else if (entry.FilterKind == MultipleChoice || entry.FilterKind == YesNo) {
    entry.NotFlag = ChoiceNot->isChecked();
    entry.ValueList = {ChoiceComboBox->currentIndex()};
  } else {
    const auto [from, to] = RangeEdits(entry.FilterKind);
    entry.FromValue = from->text();
    entry.ToValue = to->text();
  }
}

void FilterPanel::OpenComboTable(const ReportFieldEntry& entry) {
  ComboTable.Open(report_.LookupTableOf(entry), ToStored(entry.LookupIndex));
  // From this table the user is offered the rows that carry his own user id.
  if (LooksUpIn(entry, "ptm_grp.dbf")) {
    ComboTable.AddFilter("S_USER_ID", Comparison::Equal, report_.Context().User.CurrentUserId);
    ComboTable.ActivateFilters();
  }
  const std::string shown = ToStored(entry.DisplayField);
  FilterCombo->SetLookup({&ComboTable, shown, shown});
}

void FilterPanel::FilterComboDone() {
  ReportFieldEntry& entry = report_.Entry(EditedEntry);
  const QString name = ComboTable[ToStored(entry.DisplayField)].AsString();
  const int key = ComboTable[ToStored(entry.KeyField)].AsInteger();
  // Picking the empty value drops the whole filter, names and keys together.
  if (name.isEmpty()) {
    FilterList->clear();
    return entry.ValueList.clear();
  }
  // Checked before the name and the key are added, so a refused user does not get into the filter.
  if (report_.Source() == ReportSource::Contacts && LooksUpIn(entry, "SETUP.DBF") &&
      std::ranges::count(UsersRefusingContacts(report_.Context()), key) > 0) {
    report_.Context().Refuse(Msg::RightNotGranted);
  }
  // Name and key are tested apart. If keys 12 and 40 are both "Berlin", picking both gives one
  // line and two keys, and picking either again adds nothing.
  if (FilterList->findItems(name, Qt::MatchExactly).isEmpty()) FilterList->addItem(name);
  if (std::ranges::count(entry.ValueList, key) == 0) entry.ValueList.push_back(key);
}

// Namesakes share one line of the list, and go together. So do values whose name is listed no more.
void FilterPanel::FilterListDblClick() {
  ReportFieldEntry& entry = report_.Entry(EditedEntry);
  // The line goes first, because the keys are then kept or dropped by the names still listed. With
  // 12 and 40 as "Berlin" and 7 as "Paris", removing "Berlin" leaves 7. A key for which the table
  // yields no name is dropped as well.
  delete FilterList->currentItem();
  std::erase_if(entry.ValueList, [&](int key) {
    const std::optional<QString> name = LookupText(ComboTable, entry, key);
    return !name || FilterList->findItems(*name, Qt::MatchExactly).isEmpty();
  });
}

}  // namespace vantorel
