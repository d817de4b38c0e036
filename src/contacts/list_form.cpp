/*
 * Gives the windows that edit a table of records their common parts: tools and status line, grid
 * panel, undelete, linking, dialling and merge documents. A window with a grid calls GridPanel
 * before SetWindow, which adds the layout commands only if layout_ is there. FormShow then loads
 * the layout and has table state changes sent to ShowState, which enables the shared controls and
 * passes on to StateChanged. CurrentParty supplies the company and person for links, calls and
 * documents.
 */
#include "contacts/list_form.h"

#include <QMouseEvent>
#include <QScrollArea>

#include "comms/dialer/dialer_form.h"
#include "contacts/merge_file.h"
#include "controls/documents.h"
#include "controls/drag.h"
#include "controls/navigator.h"
#include "controls/resolution_fix.h"
#include "controls/undelete_form.h"

namespace vantorel {
namespace {

// A button that starts a drag when it is pressed, after running its handler.
class DragHandle : public QToolButton {
 public:
  explicit DragHandle(Handler pressed) : pressed_(std::move(pressed)) {
    setIcon(Icon("link"));
    setCursor(Qt::OpenHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(30, 30);
  }

  void mousePressEvent(QMouseEvent* event) override {
    // The handler publishes the record's ids, so a failure there must stop the drag, or the drop
    // would work with old ids.
    if (event->button() == Qt::LeftButton && Guard(this, pressed_)) BeginDrag(this);
  }

 private:
  Handler pressed_;
};

}  // namespace

TListForm::TListForm(AppContext& context, const Definition& definition)
    : TChildForm(context, definition.name, definition.caption),
      MainTable(AddTable(definition.table_name, definition.table, definition.tag)),
      SystemTable(context, context.DatabaseCounters()),
      prefix_(definition.prefix),
      dial_mode_(definition.dial_mode) {
  MainTable.Source().SetAutoEdit(context.User.AutoEdit);
  OfferToDeleteDamagedRows(MainTable);
}

// ShowState needs the UndeleteRecords command that SetWindow makes, so the window must have been
// built before it is shown.
void TListForm::FormShow() {
  FixResolutionOf(*this);
  TranslationEditors.Watch();
  if (layout_) layout_->Load();
  MainTable.Source().OnStateChange = [this] { ShowState(); };
  // The state has not changed since the handler was set, so the controls are brought into line
  // once by hand.
  ShowState();
}

void TListForm::FormActivate() {
  TChildForm::FormActivate();
  RefreshTables();
}

void TListForm::ShowState() {
  for (QWidget* control : browse_controls_) control->setEnabled(!MainTable.IsEditing());
  UndeleteRecords->setEnabled(!MainTable.IsEditing());
  StateChanged();
}

void TListForm::WMLinkRecord(LinkAction action) {
  if (action == LinkAction::LinkInsert) LinkInsert();
  if (action == LinkAction::LinkGoto) LinkGoto();
  if (action == LinkAction::LinkPublish) Publish();
}

// The ids go into the context that the windows share, where they stay after the drag has begun.
void TListForm::Publish() {
  const Party party = CurrentParty();
  Context().LinkCompanyId = party.CompanyId();
  Context().LinkPersonId = party.PersonId();
}

DialInfo TListForm::CurrentDialInfo() {
  // Brings text still being typed into the record, so that the dialer gets what the user sees.
  MainTable.UpdateRecord();
  const Party party = CurrentParty();
  return {party.company, party.person};
}

void TListForm::Dial() {
  TDialerForm(this, Context(), CurrentDialInfo(), dial_mode_).ShowModal();
  RefreshTables();  // the call may have added a contact
}

void TListForm::Undelete() {
  // The namespace is needed, because the member of the same name, a menu command, hides the
  // function.
  vantorel::UndeleteRecords(*this, MainTable,
                            [id = prefix_ + "ID", last = LastReservedId()](const Record& row) {
                              // Reserved rows are not offered: with 3 as the last reserved id, row
                              // 3 is left out and row 4 is listed. A row without the id field is
                              // let through.
                              return !row.Has(id) || row[id].AsInteger() > last;
                            });
}

Table& TListForm::List(const std::string& list) const {
  // A list is opened at its first use and the same table is given out from then on. "RTASK" opens
  // RTASK.DBF by RTASK_ID.
  return lists_.try_emplace(list, Context().Resource(list + ".DBF"), list + "_ID").first->second;
}

TKVDBLookupCombo* TListForm::ListCombo(const std::string& list) {
  return LookupCombo(MainTable, list + "_ID", Lookup::OfList(List(list), list));
}

QWidget* TListForm::LinkImage(const QString& name) {
  auto* image = new DragHandle([this] { Publish(); });
  image->setObjectName(name);
  SetHint(image, "Drag & Drop to application buttons to insert-link a record");
  return image;
}

QWidget* TListForm::SmallMoveButtons() {
  QWidget* buttons = MoveButtons(MainTable);
  if (!Context().User.AutoEdit) buttons->hide();
  return buttons;
}

QMenu* TListForm::WordProcessorMenu(const QString& filter, bool with_title) {
  // Copies the filter, because the menu command runs long after this method has returned. If no
  // file is chosen, nothing happens.
  const auto select = [=, this] {
    if (const auto document = AskFileToOpen(this, {{}, DocDir(), filter, "doc"}))
      OpenMergeDocument(*document, with_title);
  };
  return Menu("WordProcessor", "Word Processor",
              {Command("DefaultDoc", "Default",
                       [=, this] { OpenMergeDocument(DocDir() / "WORDPRO.DOC", with_title); }),
               Command("SelectDoc", "Select", select)});
}

void TListForm::OpenMergeDocument(const Path& document, bool with_title) {
  MainTable.UpdateRecord();
  // The data file is written before the document is opened, so that the document finds the current
  // record in it.
  WriteMergeDataFile(DocDir(), CurrentParty(), with_title);
  if (OpenDocument(Resolve(document)) != OpenResult::Opened) ShowError(Msg::DocumentNotOpened);
}

Item TListForm::RecordArea(const Item& content) {
  auto* area = new QScrollArea;
  area->setFrameShape(QFrame::NoFrame);
  area->setFocusPolicy(Qt::NoFocus);
  area->setWidgetResizable(true);
  area->setWidget(Panel(Column{content, Stretch()}));
  // Lets the area shrink to almost nothing in favour of the grid; its content can then be
  // scrolled.
  area->setMinimumHeight(1);
  return Grow(area);
}

Item TListForm::GridPanel(GridLayoutKind kind, TKVDBGrid* grid, const Item& content, int height) {
  grid_ = grid;
  grid_panel_ = new TGridPanel(content, height);
  layout_.emplace(*this, kind, *grid, *grid_panel_);
  return grid_panel_;
}

void TListForm::SetWindow(const Item& tools, const Item& body, const Item& status) {
  TopPanel = Panel(Row{Grow(tools), EditButtons(MainTable)});
  // An ignored width keeps a long status text from widening the window.
  StatusPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  SetContent(
      Column{TopPanel, Grow(body),
             Row{Grow(StatusPanel), status, Label("LastChangeLabel", "Last change:"),
                 Text(MainTable, prefix_ + "L_CHANGE"), Text(MainTable, prefix_ + "D_CHANGE")}},
      10);

  UndeleteRecords = Command("UndeleteRecords", "Undelete Records", [this] {
    Undelete();
    RefreshTables();
  });
  std::vector<MenuEntry> commands = {UndeleteRecords};
  if (layout_) {
    commands.insert(
        commands.end(),
        {Separator(), Command("EditGridLayout", "Edit Grid Layout", [this] { layout_->Edit(); }),
         Command("SaveFormSettings", "Save Form Settings", [this] { layout_->Save(); })});
  }
  SetEditMenu(commands);
}

void TListForm::resizeEvent(QResizeEvent*) {
  constexpr int kStripHeight = 5;
  // Qt can send a resize before the grid panel has been made, and a window without a grid never
  // has one.
  if (grid_panel_ == nullptr) return;
  // Keeps at least one grid row in view and leaves room for the tools above. With a status panel
  // of 20, a row of 18, a window of 700 and tools of 40, the limits are 53 and 624.
  grid_panel_->SetLimits(3 * kStripHeight + StatusPanel->height() + grid_->RowHeight(),
                         height() - 2 * TopPanel->height() + 4);
}

// Hands the new label back through `records`, so that the caller can set the count later.
Item RecordsStatus(QLabel*& records) {
  records = Label("RECORDS");
  records->setContentsMargins(0, 0, 16, 0);
  return Row{Label("RecordsLabel", "Records:"), Untranslated(records)};
}

}  // namespace vantorel
