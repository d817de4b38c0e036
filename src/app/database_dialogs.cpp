#include "app/database_dialogs.h"

#include "core/named_databases.h"

namespace vantorel {

TDatabaseDialog::TDatabaseDialog(QWidget* parent, AppContext& context, const QString& name,
                                 const QString& caption)
    : TDialog(parent, context, name, caption) {
  KindGroup->SetItemIndex(static_cast<int>(DatabaseKind::Shared));
  setMinimumWidth(320);
}

void TDatabaseDialog::KeepSharedFolderForAdministrators() {
  if (Context().User.IsAdmin) return;
  KindGroup->SetItemIndex(static_cast<int>(DatabaseKind::Private));
  KindGroup->setEnabled(false);
}

QListWidget* TDatabaseDialog::DatabaseList() {
  auto* list = Untranslated(new QListWidget);
  list->setObjectName("DatabaseList");
  KindGroup->OnClick = [this, list] {
    list->clear();
    list->addItems(ListDatabases(DataDir()));
  };
  KindGroup->OnClick();
  return list;
}

Item TDatabaseDialog::OkAndCancel(Handler ok) {
  return Row{Stretch(), DefaultButton("OkBtn", "OK", std::move(ok)),
             Button("CancelBtn", "Cancel", [this] { reject(); })};
}

bool TDatabaseDialog::MayDiscardDialerTable() {
  return !DialerTableHasRecords(Context()) || Confirm(Msg::ConfirmDiscardDialer);
}

TNewForm::TNewForm(QWidget* parent, AppContext& context)
    : TDatabaseDialog(parent, context, "NewForm", "New"),
      NameEdit(new TEdit("NameEdit", CharCase::ecUpperCase, kDatabaseNameLength)) {
  SetContent(Column{Fields{{Label("NameLabel", "Name"), NameEdit}}, KindGroup, DefaultCheck,
                    OkAndCancel([this] { OkBtnClick(); })});
  KeepSharedFolderForAdministrators();
}

void TNewForm::OkBtnClick() {
  if (NameEdit->text().isEmpty()) return;
  CheckDatabaseName(Context(), NameEdit->text());
  if (!MayDiscardDialerTable()) return;
  if (IsDatabaseNameTaken(DataDir(), NameEdit->text())) return Inform(Msg::DatabaseExists);
  accept();
}

TOpenForm::TOpenForm(QWidget* parent, AppContext& context)
    : TDatabaseDialog(parent, context, "OpenForm", "Open") {
  SetContent(Column{KindGroup, Grow(Names), DefaultCheck, OkAndCancel([this] { OkBtnClick(); })});
  On(Names, &QListWidget::itemDoubleClicked, [this] { OkBtnClick(); });
}

DatabaseChoice TOpenForm::Choice() const {
  return {Kind(), Names->selectedItems().first()->text(), DefaultCheck->isChecked()};
}

void TOpenForm::OkBtnClick() {
  if (!Names->selectedItems().isEmpty() && MayDiscardDialerTable()) accept();
}

TDeleteForm::TDeleteForm(QWidget* parent, AppContext& context)
    : TDatabaseDialog(parent, context, "DeleteForm", "Delete") {
  Names->setSelectionMode(QAbstractItemView::ExtendedSelection);
  SetContent(Column{KindGroup, Grow(Names), OkAndCancel([this] { OkBtnClick(); })});
  KeepSharedFolderForAdministrators();
}

void TDeleteForm::OkBtnClick() {
  QStringList names;
  for (const QListWidgetItem* item : Names->selectedItems()) names << item->text();
  if (names.isEmpty() || !Confirm(Msg::ConfirmDeleteDatabases)) return;
  const bool deleted = Guard(this, [&] {
    const Hourglass busy;
    DeleteDatabases(Context(), DataDir(), names);
  });
  if (deleted) return accept();
  KindGroup->OnClick();  // some of them may be gone
}

}  // namespace vantorel
