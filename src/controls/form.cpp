/*
 * Carries a window from construction to closing and gives it its messages, tables, menus and help
 * key. The constructor names the widget, Prepare() then colours, translates and lines it up once,
 * and FormShow() runs after that. A dialog goes through ShowModal() and done(), a child form
 * through Present() and closeEvent(); on both ways out a FormClose() that throws keeps the window
 * open. The forms share one AppContext, from which they take the user's colour, language and
 * message texts.
 */
#include "controls/form.h"

#include <QCloseEvent>
#include <set>

#include "base/scoped_value.h"
#include "controls/help.h"
#include "controls/look.h"

namespace vantorel {
namespace {

// A key that no control wants travels outwards, so the innermost form answers F1.
class HelpKey : public QObject {
 public:
  // The form's widget owns the filter, which therefore needs no deletion of its own.
  explicit HelpKey(TForm& form) : QObject(&form.Widget()), form_(form) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
      return false;
    // The object name doubles as the help topic; a form without a topic of that name falls back on
    // its HelpContext number.
    const QString name = form_.Widget().objectName();
    ShowHelp(&form_.Widget(), HasHelp(name) ? name : QString::number(form_.HelpContext));
    return true;
  }

 private:
  TForm& form_;
};

}  // namespace

TForm::TForm(QWidget& widget, AppContext& context, const QString& name, const QString& caption)
    : widget_(widget), context_(context) {
  widget.setObjectName(name);
  widget.setWindowTitle(caption);
  widget.installEventFilter(new HelpKey(*this));
}

// The cast goes sideways from QObject to TForm, which works because dialogs and child forms derive
// from both. A null component, or one outside any form, gives null.
TForm* TForm::Of(const QObject* component) {
  for (; component != nullptr; component = component->parent()) {
    if (auto* form = dynamic_cast<TForm*>(const_cast<QObject*>(component))) return form;
  }
  return nullptr;
}

void TForm::Prepare() {
  // The flag is set before the work, so a call that comes in meanwhile, or after a failure, does
  // nothing.
  if (std::exchange(prepared_, true)) return;
  ApplyFormColor();
  if (context_.User.LanguageIndex != 0) TranslateForm();
  // Comes after the translation, so that it works on the texts the user will see.
  LineUpFields(widget_);
}

void TForm::ApplyFormColor() {
  widget_.setPalette(PaletteFor(context_.User.FormColor));
  widget_.setAutoFillBackground(true);
}

QString TForm::ComponentName(const Dataset& table, const Field& field) const {
  // The table is found by its address, not its name. One that AddTable() did not open gives an
  // empty string, without the field's name.
  const auto named = std::ranges::find(
      tables_, &table, [](const NamedTable& each) -> const Dataset* { return &each.table; });
  return named == tables_.end() ? QString() : named->name + field.Name().c_str();
}

void TForm::ShowError(Msg number, const QString& after) const {
  ShowMessage(&widget_,
              {MessageKind::Error, context_.GetLangMessage(number) + after, Buttons::Ok, number});
}

void TForm::Inform(Msg number, const QString& after) const {
  ShowMessage(&widget_, {MessageKind::Information, context_.GetLangMessage(number) + after,
                         Buttons::Ok, number});
}

bool TForm::Confirm(Msg number, Buttons buttons) const {
  const Answer answer = ShowMessage(
      &widget_, {MessageKind::Confirmation, context_.GetLangMessage(number), buttons, number});
  return answer == Answer::Yes || answer == Answer::Ok;
}

Table& TForm::AddTable(const QString& name, TableRef file, const std::string& tag) {
  // A std::list never moves its entries, so the returned reference stays good while further tables
  // are added.
  NamedTable& added = tables_.emplace_back();
  added.name = name;
  added.table.Open(std::move(file), tag);
  return added.table;
}

void TForm::OfferToDeleteDamagedRows(Table& table) {
  // The failure is met while a row is painted, so the question waits. It is about the current row
  // only, and asked once: when a lookup table is at fault, every row fails.
  table.OnCalcFailure = [this, &table,
                         asked = std::set<engine::RecordNumber>()](const Record& row) mutable {
    GuardLater(&widget_, [this, &table, &asked, number = row.Number()] {
      // The insertion stands last on purpose: a question dropped because the user is editing or
      // has moved on does not count as asked, and the row can raise it again.
      if (table.IsEditing() || table.Current().Number() != number || !asked.insert(number).second)
        return;
      if (Confirm(Msg::ConfirmDeleteDamagedRecord)) table.Delete();
    });
  };
}

void TForm::SetContent(const Item& content, int margin) {
  widget_.setLayout(Column{Grow(content)}.layout);
  widget_.layout()->setContentsMargins(margin, margin, margin, margin);
}

void TForm::SetPopupMenu(const std::vector<MenuEntry>& entries) {
  QMenu* menu = Menu("PopupMenu", {}, entries, &widget_);
  widget_.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&widget_, &QWidget::customContextMenuRequested, menu,
                   [this, menu](const QPoint& at) { menu->popup(widget_.mapToGlobal(at)); });
}

// QDialog is built before TForm, so the widget already exists when the TForm constructor names it
// and installs the filter.
TDialog::TDialog(QWidget* parent, AppContext& context, const QString& name, const QString& caption)
    : QDialog(parent), TForm(*this, context, name, caption) {}

bool TDialog::ShowModal() {
  Prepare();
  closed_while_showing_.reset();
  FormShow();
  // FormShow() may already have closed the dialog. If it calls accept(), done(1) stores 1 here,
  // and true is returned without the dialog ever appearing.
  if (closed_while_showing_) return closed_while_showing_ == Accepted;
  FrameDialog(*this);
  return RunModal(*this);
}

void TDialog::done(int result) {
  // A handler that FormClose() sets off may ask to close as well.
  if (closing_) return;
  const ScopedValue closing(closing_, true);
  // When FormClose() throws, the dialog stays open and closing_ falls back to false, so the user
  // can try again.
  if (!Guard(this, [this] { FormClose(); })) return;
  // Must be asked before QDialog::done(), which hides the dialog.
  if (!isVisible()) closed_while_showing_ = result;
  QDialog::done(result);
}

TChildForm::TChildForm(AppContext& context, const QString& name, const QString& caption)
    : TForm(*this, context, name, caption) {}

void TChildForm::Present() {
  Prepare();
  FormShow();
}

void TChildForm::FormActivate() {
  ApplyFormColor();
  Context().MainWindow->UpdateButtons();
  // SetEditMenu() makes the menu and both notification actions together, so a menu that is there
  // means that the actions are too.
  if (edit_menu_ != nullptr) ShowNotificationState();
}

void TChildForm::SetEditMenu(const std::vector<MenuEntry>& entries,
                             const std::vector<MenuEntry>& leading) {
  EnableNotifications = Command("EnableNotifications", "Enable Notifications", [this] {
    // Qt has already toggled the check mark when the handler runs, so isChecked() is the state
    // asked for. The next call shows the state the notifier really has.
    Context().Notifier.EnableNotifications(EnableNotifications->isChecked());
    ShowNotificationState();
  });
  EnableNotifications->setCheckable(true);
  ShowReminders = Command("ShowReminders", "Show Reminders",
                          [this] { Context().Notifier.PostShowReminders(); });
  std::vector<MenuEntry> all = leading;
  if (!all.empty()) all.push_back(Separator());
  all.insert(all.end(), {EnableNotifications, ShowReminders, Separator()});
  all.insert(all.end(), entries.begin(), entries.end());
  edit_menu_ = Menu("EditMenu", "Edit", all, this);
  ShowNotificationState();
}

void TChildForm::ShowNotificationState() {
  EnableNotifications->setChecked(Context().Notifier.NotificationsEnabled());
  ShowReminders->setEnabled(Context().Notifier.NotificationsEnabled());
}

void TChildForm::closeEvent(QCloseEvent* event) {
  event->setAccepted(Guard(this, [this] { FormClose(); }));
  // Runs only after FormClose() has let the form go. The handler must not delete the form on the
  // spot, since the next line still uses it.
  if (event->isAccepted()) Guard(this, OnClosed);
  Context().MainWindow->UpdateButtons();
}

}  // namespace vantorel
