#pragma once

#include <QDialog>
#include <list>

#include "controls/guard.h"
#include "controls/layout.h"
#include "controls/look.h"
#include "controls/message_box.h"
#include "core/app_context.h"

namespace vantorel {

// What every window of the program has: the user's context, its tables, his colour and his
// language. A form builds its controls in its constructor. Prepare() then translates it, so a text
// that the program puts together is set in FormShow() or later.
class TForm {
 public:
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;
  virtual ~TForm() = default;

  // The form that a component is part of.
  static TForm* Of(const QObject* component);

  AppContext& Context() const { return context_; }
  QWidget& Widget() const { return widget_; }
  int HelpContext = 0;

  // Colours and translates the form, once.
  void Prepare();
  void ApplyFormColor();
  // The texts that Prepare() found no row for, as "component (kind)".
  const QStringList& UntranslatedTexts() const { return untranslated_; }
  // A caption from the rows that all forms share.
  QString SharedText(const QString& object, const QString& built_in) const;
  // The name under which a field's column title is translated, such as "PeopleTableP_L_NAME".
  QString ComponentName(const Dataset& table, const Field& field) const;

  // A rule that says no uses AppContext::Refuse instead. `after` follows the text as it stands.
  void ShowError(Msg number, const QString& after = {}) const;
  void Inform(Msg number, const QString& after = {}) const;
  bool Confirm(Msg number, Buttons buttons = Buttons::YesNo) const;  // true for Yes or OK

 protected:
  // `name` is the form's key in the translation table.
  TForm(QWidget& widget, AppContext& context, const QString& name, const QString& caption);

  // Opens a table that lives as long as the form.
  Table& AddTable(const QString& name, TableRef file, const std::string& tag = {});
  // When a row's calculated fields fail, asks whether to delete that row.
  void OfferToDeleteDamagedRows(Table& table);

  void SetContent(const Item& content, int margin = 12);
  void SetPopupMenu(const std::vector<MenuEntry>& entries);

  // Called before the form appears and before it closes. Throwing prevents either.
  virtual void FormShow() {}
  virtual void FormClose() {}

 private:
  struct NamedTable {
    QString name;
    Table table;
  };

  void TranslateForm();

  QWidget& widget_;
  AppContext& context_;
  std::list<NamedTable> tables_;
  bool prepared_ = false;
  QStringList untranslated_;
};

// A form that its caller makes on the stack and shows modally.
class TDialog : public QDialog, public TForm {
 public:
  // True when it was closed with accept(). It may be shown again.
  bool ShowModal();
  void done(int result) override;

 protected:
  TDialog(QWidget* parent, AppContext& context, const QString& name, const QString& caption);

 private:
  bool closing_ = false;
  std::optional<int> closed_while_showing_;
};

// A form inside the main window, which deletes it when it has closed.
class TChildForm : public QWidget, public TForm {
 public:
  // Prepares the form and runs FormShow(); the main window shows it afterwards.
  void Present();

  // Called by the main window, which guards them. A form is deactivated when another takes its
  // place, and after FormClose(); a dialog or another program does not deactivate it.
  virtual void FormActivate();
  virtual void FormDeactivate() {}
  virtual void PreferencesChanged() {}
  virtual void ShowHint(const QString& /*hint*/) {}
  // The list windows only.
  virtual void WMLinkRecord(LinkAction /*action*/) {}
  virtual void Dial() {}

  // Shown in the main window's menu bar while the form is active; may be null.
  QMenu* EditMenu() const { return edit_menu_; }
  Handler OnClosed;  // the main window's

 protected:
  TChildForm(AppContext& context, const QString& name, const QString& caption);

  // The menu "Edit": the `leading` items, the two notification items, then these.
  void SetEditMenu(const std::vector<MenuEntry>& entries,
                   const std::vector<MenuEntry>& leading = {});
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowNotificationState();

  QMenu* edit_menu_ = nullptr;
  QAction* EnableNotifications = nullptr;
  QAction* ShowReminders = nullptr;
};

}  // namespace vantorel
