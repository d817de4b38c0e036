/*
 * Lets the user compose a label: a field, text, date or counter is chosen from the list or a menu,
 * and the panel then places it. The panel holds the layout, while the current row of
 * LabelLookupTable says which sheet it is for. ShowSheet brings the screen in line with that row
 * and runs after each move to another one. Saving, loading and previewing combine the two, so the
 * table must stand on the right row first.
 */
#include "output/labels/label_design_form.h"

#include <QScrollArea>

#include "dataset/text.h"
#include "output/labels/label_pages.h"
#include "output/printing/font_choice.h"
#include "output/printing/preview_form.h"

namespace vantorel {

TLabelDesignForm::TLabelDesignForm(QWidget* parent, AppContext& context, const Dataset& rows,
                                   const QFont& font, TPrinter& printer)
    : TDialog(parent, context, "LabelDesignForm", "Label Design"),
      SourceTable(rows),
      printer_(printer) {
  // The font comes from the caller; the colour stays the one that the panel begins with.
  panel_->SetLabelFont(font, panel_->Layout().color);
  panel_->BeforePlace = [this](const LabelItem& item) {
    if (panel_->Layout().LabelExists(item.name)) Context().Refuse(Msg::LabelFieldAlreadyPlaced);
  };
  BuildControls();
  BuildMenus();
  ShowSheet();
}

void TLabelDesignForm::BuildControls() {
  FieldList->setObjectName("FieldList");
  // Rows follow the order of Fields(), and FieldListDblClick uses the row number as an index into
  // it. Sorting or filtering the list would pick wrong fields.
  for (const Field* field : SourceTable.Fields()) FieldList->addItem(field->DisplayLabel());
  On(FieldList, &QListWidget::itemActivated, [this] { FieldListDblClick(); });
  auto* desk = new QScrollArea;
  // The scroll area takes ownership of the panel, and lets a label larger than the window be
  // reached.
  desk->setWidget(panel_);
  desk->setAlignment(Qt::AlignCenter);
  desk->setBackgroundRole(QPalette::Mid);
  QLabel* advice = Label("AdviceLabel",
                         "Double-click a field, then click on the label. The right mouse button "
                         "adds texts and removes items.");
  advice->setWordWrap(true);
  SetContent(
      Column{Grow(Row{Column{Heading("TypeLabel", "Label Type"), Narrow(LabelLookupCombo, 26),
                             Heading("FieldsLabel", "Fields"), Grow(Narrow(FieldList, 26))},
                      Grow(Column{Grow(desk), advice})}),
             Row{Button("FontBtn", "Label Font", [this] { FontBtnClick(); }), SaveBtn, LoadBtn,
                 Stretch(), Button("PreviewBtn", "Preview", [this] { PreviewBtnClick(); }),
                 Button("CloseBtn", "Close", [this] { reject(); })}});
  resize(760, 420);
}

void TLabelDesignForm::BuildMenus() {
  const auto insert = [this](const char* name, const char* text, LabelItem::Kind kind) {
    // Choosing the command only starts the placing; the item is put down by the panel later.
    return Command(name, text, [this, kind] {
      panel_->StartPlacing({kind, {}, kind == LabelItem::TextItem ? "Text" : Placeholder(kind)});
    });
  };
  QMenu* on_label = Menu("PopupMenu", {},
                         {insert("InsertText", "Insert Text", LabelItem::TextItem),
                          insert("InsertDate", "Insert Date", LabelItem::DateItem),
                          insert("InsertCounter", "Insert Counter", LabelItem::CounterItem)},
                         this);
  QAction* title = Command("FieldTitle", "Field: ", {});
  title->setEnabled(false);
  QMenu* on_field =
      Menu("FieldPopupMenu", {},
           {title, Command("RemoveField", "Remove Field", [this] { panel_->Remove(); })}, this);
  QAction* change = Command("ChangeText", "Change Text", [this] { panel_->ChangeText(); });
  QMenu* on_text = Menu("TextPopupMenu", {},
                        {change, Command("Remove", "Remove", [this] { panel_->Remove(); })}, this);
  // The lambda outlives this method, so it captures the menus and actions by value, as pointers.
  panel_->OnMenu = [=](const LabelItem* item, QPoint at) {
    if (item == nullptr) return on_label->popup(at);
    // Keeps what stands before the first colon, which may be translated, and drops the last
    // field's name: "Field: City" becomes "Field: Street".
    title->setText(title->text().section(':', 0, 0) + ": " + item->text);
    // Dates and counters share this menu with texts, but have no text to change.
    change->setEnabled(item->kind == LabelItem::TextItem);
    (item->kind == LabelItem::FieldItem ? on_field : on_text)->popup(at);
  };
}

void TLabelDesignForm::ShowSheet() {
  LabelLookupCombo->setText(LabelLookupTable["LB_NAME"].AsString());
  panel_->SetLabelSize(LabelSheet::From(LabelLookupTable.Current()).label);
}

void TLabelDesignForm::FieldListDblClick() {
  // Activating an item makes it the current one, so the row is valid here.
  const Field& field = *SourceTable.Fields().at(FieldList->currentRow());
  // The stored name identifies the field, and its display label is what the item shows.
  panel_->StartPlacing({LabelItem::FieldItem, FromStored(field.Name()), field.DisplayLabel()});
}

void TLabelDesignForm::FontBtnClick() {
  // These are copies: the panel takes them over only when the choice returns true.
  QFont font = panel_->Layout().font;
  QColor color = panel_->Layout().color;
  if (ChooseFontAndColor(this, Context().GetLangMessage(Msg::ColorButton), font, color))
    panel_->SetLabelFont(font, color);
}

FileQuestion TLabelDesignForm::LayoutFileQuestion(const QPushButton& button) const {
  const char* filter = &button == LoadBtn ? "Labels (*.lbl)|*.lbl" : "Labels (*lbl)|*.lbl";
  // Saving and loading begin in the same folder, so a saved layout is found again.
  return {button.text(), Resolve(Context().User.PrivateDir / "SAVE"), filter, "lbl"};
}

void TLabelDesignForm::SaveBtnClick() {
  const std::optional<Path> file = AskFileToSave(this, LayoutFileQuestion(*SaveBtn));
  if (!file) return;
  const Hourglass busy;
  // The number of the sheet goes into a copy, and the layout in the panel stays untouched.
  LabelLayout layout = panel_->Layout();
  layout.sheet = LabelLookupTable["LB_ID"].AsInteger();
  try {
    layout.Write(*file);
  } catch (const Error& cause) {
    Context().Refuse(Msg::LayoutNotSaved, QString("\n\n") + cause.what());
  }
}

void TLabelDesignForm::LoadBtnClick() {
  const std::optional<Path> file = AskFileToOpen(this, LayoutFileQuestion(*LoadBtn));
  if (!file) return;
  const Hourglass busy;
  try {
    // When Read throws, SetLayout is not reached and the panel keeps its present layout.
    panel_->SetLayout(LabelLayout::Read(*file));
  } catch (const Error& cause) {
    Context().Refuse(Msg::LayoutNotLoaded, QString("\n\n") + cause.what());
  }
  // The layout names its sheet by LB_ID. If the table no longer has that sheet, the current one
  // stays chosen.
  if (const Record sheet = LabelLookupTable.Lookup("LB_ID", {panel_->Layout().sheet}))
    LabelLookupTable.GotoRecord(sheet);
  // Only now, as it reads the row that GotoRecord may have moved to.
  ShowSheet();
  // Checked last, when the loaded layout and its sheet are already on the screen.
  if (!panel_->Layout().CorrectLayout(SourceTable)) Context().Refuse(Msg::LabelFieldNotInReport);
}

void TLabelDesignForm::PreviewBtnClick() {
  const LabelSheet sheet = LabelSheet::From(LabelLookupTable.Current());
  // Lives on this stack frame, which lasts until the modal preview below is closed.
  LabelPages pages(Context(), SourceTable, sheet, panel_->Layout());
  TPreviewForm(this, Context(), printer_, pages, "LabelPreviewForm", "Label Preview").ShowModal();
}

}  // namespace vantorel
