#pragma once

#include "admin/translation_clicks.h"
#include "comms/dialer/dial_info.h"
#include "contacts/party.h"
#include "controls/form.h"
#include "controls/grid_layout.h"
#include "controls/lookup_combo.h"
#include "controls/resize_panel.h"
#include "core/records.h"

namespace vantorel {

// What the Companies, People, Contacts and Deliveries windows have in common: a main table of the
// open database with its ids and buttons, a status line, perhaps a grid with a stored layout,
// record links, dialling, the merge file, and undeleting.
class TListForm : public TChildForm {
 public:
  void FormActivate() override;
  void ShowHint(const QString& hint) override { StatusPanel->setText(hint); }
  void WMLinkRecord(LinkAction action) override;
  void Dial() override;

 protected:
  struct Definition {
    QString name;  // of the form
    QString caption;
    QString table_name;
    TableRef table;
    std::string tag;
    std::string prefix;  // of the main table's fields, such as "C_"
    DialMode dial_mode = DialMode::Company;
  };

  TListForm(AppContext& context, const Definition& definition);

  Table& MainTable;
  IdCounterTable SystemTable;
  TranslationClicks TranslationEditors{*this};

  // Whom the current record is about.
  virtual Party CurrentParty() const = 0;
  // The same for the dialer, with what is still being typed.
  DialInfo CurrentDialInfo();
  virtual void LinkInsert() = 0;
  virtual void LinkGoto() {}
  // Never offers a reserved row: one deleted by mistake is put back by Repair, and a second live
  // one would stand for the same thing twice.
  virtual void Undelete();
  // The reserved rows of the main table have the ids from 0 to this.
  virtual RecordId LastReservedId() const { return 0; }
  // Reads again what other users may have changed.
  virtual void RefreshTables() { MainTable.Refresh(); }
  // After the main table has begun or ended an edit.
  virtual void StateChanged() {}

  // Building. A lookup list such as "COUNTRY" is opened once, however often it is asked for.
  Table& List(const std::string& list) const;
  TKVDBLookupCombo* ListCombo(const std::string& list);  // on the main table's field <list>_ID
  // The picture that is dragged onto a speed button to link the record.
  QWidget* LinkImage(const QString& name);
  QWidget* SmallMoveButtons();  // shown only to users who edit by typing
  QMenu* WordProcessorMenu(const QString& filter = "Word Document (*.doc)|*.doc",
                           bool with_title = true);
  // The record's editors, which scroll when the grid's panel or the screen leaves them too little
  // room.
  static Item RecordArea(const Item& content);
  // The panel below the record, which holds `content` with the grid in it.
  Item GridPanel(GridLayoutKind kind, TKVDBGrid* grid, const Item& content, int height);
  // Puts the window together: `tools` and the edit buttons, `body`, then the status line with
  // `status`.
  void SetWindow(const Item& tools, const Item& body, const Item& status = {});

  // Enabled only while the main table is not being edited.
  void EnableWhileBrowsing(QWidget* control) { browse_controls_.push_back(control); }
  GridLayoutKeeper& Layout() { return layout_.value(); }

  void FormShow() override;
  void FormClose() override { MainTable.CheckBrowseMode(); }
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Publish();
  void OpenMergeDocument(const Path& document, bool with_title);
  void ShowState();
  Path DocDir() const { return Context().User.PrivateDir / "DOC"; }

  std::string prefix_;
  DialMode dial_mode_;
  mutable std::map<std::string, Table> lists_;
  std::vector<QWidget*> browse_controls_;
  std::optional<GridLayoutKeeper> layout_;
  TKVDBGrid* grid_ = nullptr;
  TGridPanel* grid_panel_ = nullptr;
  QWidget* TopPanel = nullptr;
  QLabel* StatusPanel = Label();
  QAction* UndeleteRecords = nullptr;
};

// "Records: 12" for a status line; the window fills in the label named RECORDS.
Item RecordsStatus(QLabel*& records);

}  // namespace vantorel
