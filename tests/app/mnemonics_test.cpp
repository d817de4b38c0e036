#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabBar>
#include <set>

#include "harness/scripted_modem.h"
#include "main_window_fixture.h"

namespace vantorel::test {
namespace {

// The key that Alt reaches a caption by: the letter after a single "&".
std::optional<QChar> MnemonicOf(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return text[i + 1].toUpper();
    ++i;
  }
  return std::nullopt;
}

// A caption and the row of the translation table that it comes from.
struct Caption {
  QString form, object, text;
};

QString FormOf(const QObject& object) {
  for (const QObject* above = &object; above != nullptr; above = above->parent()) {
    if (dynamic_cast<const TForm*>(above) != nullptr) return above->objectName();
  }
  return {};
}

Caption CaptionOf(const QObject& object, const QString& text) {
  return {FormOf(object), object.objectName(), text};
}

bool IsInMenu(const QWidget& widget) {
  for (const QWidget* above = &widget; above != nullptr; above = above->parentWidget()) {
    if (qobject_cast<const QMenu*>(above) != nullptr) return true;
  }
  return false;
}

// Every menu and every window has a key of its own for each of its captions, in each language. The
// test looks at the menus and windows themselves, as the tables translate them, and then makes sure
// that it has met every caption of the tables that has a key.
class Mnemonics : public MainWindowTest, public testing::WithParamInterface<int> {
 protected:
  Mnemonics() {
    office.ChangeUser("ADMIN", {{"S_LANG", GetParam()}, {"S_MO_RDIAL", "2,45,0,1"}});
    AddRow(admin.Companies(), {{"C_ID", 1}, {"C_NAME", "ACME"}, {"C_TEL1", "210 111"}});
  }

  // The menus of the window, and what Alt reaches in it: the menu bar and the controls of the
  // frame, with those of each child window in turn, since only the active one's are reached.
  void LookAt(QWidget& window) {
    const QString where = window.objectName();
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
      std::vector<Caption> items;
      for (const QAction* action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator()) continue;
        const QObject& named =
            action->menu() != nullptr ? static_cast<const QObject&>(*action->menu()) : *action;
        items.push_back(CaptionOf(named, action->text()));
      }
      Check(where + " menu " + menu->objectName(), items);
    }
    std::vector<Caption> frame;
    std::map<const QWidget*, std::vector<Caption>> children;
    if (const auto* main = qobject_cast<QMainWindow*>(&window)) {
      for (const QAction* menu : main->menuBar()->actions()) {
        if (menu->isVisible() && menu->menu() != nullptr)
          frame.push_back(CaptionOf(*menu->menu(), menu->text()));
      }
    }
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
      // A control that is hidden while the rest of its page shows comes and goes beside the others.
      const QWidget* page = widget->parentWidget();
      if (page == nullptr || !page->isVisibleTo(&window) || IsInMenu(*widget)) continue;
      const QWidget* child = widget;
      while (child != &window && child->windowType() != Qt::SubWindow)
        child = child->parentWidget();
      std::vector<Caption>& shown = child == &window ? frame : children[child];
      if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        shown.push_back(CaptionOf(*button, button->text()));
      } else if (const auto* label = qobject_cast<const QLabel*>(widget);
                 label != nullptr && label->buddy() != nullptr) {
        shown.push_back(CaptionOf(*label, label->text()));
      } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        shown.push_back(CaptionOf(*group, group->title()));
      } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
        for (int tab = 0; tab < tabs->count(); ++tab)
          shown.push_back(CaptionOf(*tabs, tabs->tabText(tab)));
      }
    }
    Check(where, frame);
    for (auto [child, shown] : children) {
      shown.insert(shown.end(), frame.begin(), frame.end());
      Check(where + " with " + FormOf(*child->findChild<QWidget*>()), shown);
    }
  }

  void Check(const QString& where, const std::vector<Caption>& captions) {
    std::map<QChar, QStringList> by_key;
    for (const Caption& caption : captions) {
      const std::optional<QChar> key = MnemonicOf(caption.text);
      if (!key) continue;
      met_.insert({caption.form.toUpper(), caption.object.toUpper()});
      by_key[*key] << caption.text;
    }
    for (const auto& [key, texts] : by_key) {
      EXPECT_EQ(texts.size(), 1) << where.toStdString() << ": \""
                                 << texts.join("\", \"").toStdString() << "\" share Alt+"
                                 << QString(key).toStdString();
    }
  }

  // Looks at the dialog that the action opens, and at those that `inside` opens from it.
  void LookAtDialog(const QString& form, const std::function<void()>& open,
                    const std::function<void(QDialog&)>& inside = {}) {
    ExpectDialog(form, [&](QDialog& dialog) {
      LookAt(dialog);
      if (inside) inside(dialog);
      if (dialog.isVisible()) dialog.reject();
    });
    open();
  }

  // The captions of the tables in the test's language that have a key, and that the test has not
  // met. A row that many forms share is met in any of them.
  QStringList NotMet() {
    std::set<QString> met_anywhere;
    for (const auto& [form, object] : met_) met_anywhere.insert(object);
    QStringList missed;
    for (const Record& row : RowsOf(admin.Common("LANGS.DBF"))) {
      if (row["LA_COUNTRY"].AsString() != LanguageCode(GetParam()) ||
          row["LA_CODE"].AsInteger() != static_cast<int>(TextKind::Caption) ||
          !MnemonicOf(row["LA_TEXT"].AsString()))
        continue;
      const QString form = row["LA_FORM"].AsString().toUpper();
      const QString object = row["LA_OBJECT"].AsString().toUpper();
      const bool met =
          form == "ALLFORMS" ? met_anywhere.contains(object) : met_.contains({form, object});
      if (!met) missed << row["LA_FORM"].AsString() + "." + row["LA_OBJECT"].AsString();
    }
    return missed;
  }

  std::set<std::pair<QString, QString>> met_;  // form and object, in capitals
  ScriptedModem modem;
};

TEST_P(Mnemonics, AreUniqueInEveryMenuAndWindow) {
  TMainForm& main = Start();
  for (const Application application :
       {Application::People, Application::Contacts, Application::Courrier, Application::PTM,
        Application::Reports, Application::Companies})
    ASSERT_NE(main.Launch(application), nullptr);
  LookAt(main);

  QWidget& companies = *main.Window(Application::Companies);
  LookAtDialog("UndeleteForm", [&] { Choose(companies, "UndeleteRecords"); });
  LookAtDialog("DialerForm", [&] { Choose(main, "DialItem"); });
  LookAtDialog(
      "PTMTaskForm", [&] { Choose(*main.Launch(Application::PTM), "NewTask"); },
      [&](QDialog& task) {
        LookAtDialog("BrDateForm", [&] { Click(task, "T_DATETODOButton"); });
        Click(task, "NavigatorCancel");
      });
  LookAtDialog("DefaultsForm", [&] { Choose(main, "DefaultsItem"); });
  LookAtDialog("NewForm", [&] { Choose(main, "NewItem"); });
  LookAtDialog("OpenForm", [&] { Choose(main, "OpenItem"); });
  LookAtDialog(
      "ReadMailForm", [&] { Choose(main, "MailItem"); },
      [&](QDialog& reader) {
        LookAtDialog(
            "SendMailForm", [&] { Click(reader, "SendBtn"); },
            [&](QDialog& message) {
              LookAtDialog("AttachForm", [&] { Click(message, "AttachBtn"); });
              Click(message, "Forget");
            });
      });

  Choose(main, "AdministrationItem");
  LookAt(main);
  auto& administration = Find<QMenu>(main, "AdminMenu");
  administration.popup(main.mapToGlobal(QPoint(0, 0)));
  TakePicture(administration, "admin-menu");
  administration.hide();
  LookAtDialog(
      "UserForm", [&] { Choose(main, "UsersItem"); },
      [&](QDialog& users) {
        ExpectStockDialog("QMessageBox", [&](QDialog& question) {
          LookAt(question);
          Click(question, "MessageCancel");
        });
        Click(users, "NavigatorDelete");
      });
  LookAtDialog("ImportExportForm", [&] { Choose(main, "ImportItem"); });
  ExpectStockDialog("QMessageBox", [&](QDialog& question) {
    LookAt(question);
    Click(question, "MessageCancel");
  });
  ShowMessage(&main, {MessageKind::Confirmation, "?", Buttons::YesNoCancel});

  if (GetParam() != 0) {
    EXPECT_EQ(NotMet().join(", "), "") << "captions that the test never met";
  }
}

std::string LanguageName(const testing::TestParamInfo<int>& language) {
  constexpr const char* kNames[] = {"BuiltIn", "Greek", "English", "German"};
  return kNames[language.param];
}

INSTANTIATE_TEST_SUITE_P(Languages, Mnemonics, testing::Values(0, 1, 2, 3), LanguageName);

}  // namespace
}  // namespace vantorel::test
