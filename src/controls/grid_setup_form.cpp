#include "controls/grid_setup_form.h"

#include <QRegularExpressionValidator>

#include "controls/drag.h"

namespace vantorel {
namespace {

constexpr int kTagRole = Qt::UserRole;
constexpr int kWidthRole = Qt::UserRole + 1;
constexpr int kTaskPictures = 2;

void MoveChosen(QListWidget& from, QListWidget& to) {
  QListWidgetItem* item = from.takeItem(from.currentRow());
  if (item == nullptr) return;
  to.addItem(item);
  to.setCurrentItem(item);
}

}  // namespace

TGridSetupForm::TGridSetupForm(QWidget* parent, AppContext& context, const Dataset& table,
                               GridLayoutKind kind, int fixed_cols, int panel_height)
    : TDialog(parent, context, "GridSetupForm", "Grid Setup"),
      LayoutTable(table),
      LayoutKind(kind),
      LayoutFixedCols(fixed_cols),
      LayoutPanelHeight(panel_height) {
  BuildControls();
  FixedColsEdit->setValidator(
      new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), this));
  On(FixedColsEdit, &QLineEdit::textChanged, [this] { FixedColsEditChange(); });
  On(VisibleFields, &QListWidget::itemPressed, [this] {
    dragged_row_ = VisibleFields->currentRow();
    BeginDrag(VisibleFields);
  });
  AcceptDrops(VisibleFields->viewport(),
              {[this](QWidget& source, QPoint) { return &source == VisibleFields; },
               [this](QWidget&, QPoint at) { MoveShownField(VisibleFields->indexAt(at).row()); }});
}

void TGridSetupForm::BuildControls() {
  const Handler show_field = [this] { MoveChosen(*AvailableFields, *VisibleFields); };
  const Handler hide_field = [this] { MoveChosen(*VisibleFields, *AvailableFields); };
  AvailableFields->setObjectName("Fields");
  VisibleFields->setObjectName("VisibleFields");
  On(AvailableFields, &QListWidget::itemActivated, show_field);
  On(VisibleFields, &QListWidget::itemActivated, hide_field);
  SetContent(Column{
      Grow(Row{Column{Label("FieldsLabel1", "Available Fields"), AvailableFields},
               Column{Stretch(), SpeedButton("ShowFieldBtn", "next", {}, show_field),
                      SpeedButton("HideFieldBtn", "prior", {}, hide_field), Stretch()},
               Column{Label("VisbleFIeldsLabel1", "Fields on the Grid"), VisibleFields}}),
      Row{Label("FixedColsLabel", "Number of Fixed Columns"), Narrow(FixedColsEdit, 3), Stretch()},
      Row{Button("DefaultBtn", "Defaults", [this] { DefaultBtnClick(); }), Stretch(),
          Button("ExitBtn", "Close", [this] { accept(); })}});
  resize(500, 400);
}

void TGridSetupForm::FormShow() {
  LoadGridLayout();
  FixedColsEdit->setText(QString::number(LayoutFixedCols - 1));
  save_on_close_ = true;
}

// A layout that cannot be saved keeps the dialog open once, so that the user learns of it before
// his arrangement is gone; closing again leaves without saving.
void TGridSetupForm::FormClose() {
  if (std::exchange(save_on_close_, false)) SaveGridLayout();
}

void TGridSetupForm::LoadGridLayout() {
  AvailableFields->clear();
  VisibleFields->clear();
  for (const Field* field : LayoutTable.Fields()) {
    if (field->Tag <= 0) continue;
    auto* item = new QListWidgetItem(field->DisplayLabel(),
                                     field->Visible() ? VisibleFields : AvailableFields);
    item->setData(kTagRole, field->Tag);
    item->setData(kWidthRole, field->DisplayWidth());
    item->setSizeHint({0, fontMetrics().height() + 6});
  }
}

void TGridSetupForm::SaveGridLayout() {
  const int selectable = AvailableFields->count() + VisibleFields->count();
  GridLayout layout{std::min(FixedColsEdit->text().toInt() + 1, selectable), LayoutPanelHeight};
  for (int row = 0; row < VisibleFields->count(); ++row) {
    const QListWidgetItem& item = *VisibleFields->item(row);
    layout.columns.push_back({item.data(kTagRole).toInt(), item.data(kWidthRole).toInt()});
  }
  Context().Settings().Write(SettingOf(LayoutKind), FormatGridLayout(layout));
}

void TGridSetupForm::FixedColsEditChange() {
  const int least = LayoutKind == GridKindPTM ? kTaskPictures : 0;
  if (!FixedColsEdit->text().isEmpty() && FixedColsEdit->text().toInt() >= least) return;
  FixedColsEdit->setText(QString::number(least));
  FixedColsEdit->selectAll();  // so that the next digit replaces it
}

// A failed reset is reported and closes the dialog, and the layout is not saved either: the user
// asked to be rid of it, and has arranged nothing that would be lost.
void TGridSetupForm::DefaultBtnClick() {
  save_on_close_ = false;
  if (Guard(this, [this] { Context().Settings().Write(SettingOf(LayoutKind), {}); }))
    Inform(Msg::TakesEffectAtNextStart);
  accept();
}

// Row -1 is below the last.
void TGridSetupForm::MoveShownField(int to_row) {
  QListWidgetItem* item = VisibleFields->takeItem(dragged_row_);
  if (item == nullptr) return;
  VisibleFields->insertItem(to_row < 0 ? VisibleFields->count() : to_row, item);
  VisibleFields->setCurrentItem(item);
}

}  // namespace vantorel
