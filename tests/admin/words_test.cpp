// One word for one thing: each field of the list windows bears one name in each language, in its
// labels, in its grid columns and in the report and import field lists; each command one name in
// the menu and over the window it opens; each application one name in the menus, over its window
// and in the lists of rights; and the guide calls each window, command and field as they do.
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <set>

#include "admin/report_titles.h"
#include "app/main_window_fixture.h"
#include "controls/field_link.h"
#include "controls/grid.h"
#include "controls/lookup_list.h"
#include "core/text_file.h"
#include "dataset/text.h"
#include "harness/office.h"

namespace vantorel::test {
namespace {

// What a caption says, without its access key, its colon or its dots.
QString Word(QString caption) {
  return caption.remove(QRegularExpression("&(?!&)"))
      .remove("...")
      .remove(QRegularExpression(":$"))
      .trimmed();
}

// Whether two names can be one thing's: the same but for case they cannot. One may qualify the
// other ("City" and "Home city", "Adresse" and "Privatadresse"), or shorten it ("Τηλ." for
// "Τηλέφωνο").
bool OneThing(const QString& a, const QString& b) {
  if (a.compare(b, Qt::CaseInsensitive) == 0) return a == b;
  if (a.contains(b, Qt::CaseInsensitive) || b.contains(a, Qt::CaseInsensitive)) return true;
  const auto same_word = [](const QString& one, const QString& other) {
    if (one.endsWith('.')) return other.startsWith(one.chopped(1));
    if (other.endsWith('.')) return one.startsWith(other.chopped(1));
    return other.contains(one);
  };
  const QStringList words_a = a.toLower().split(' ');
  const QStringList words_b = b.toLower().split(' ');
  const QStringList& fewer = words_a.size() <= words_b.size() ? words_a : words_b;
  const QStringList& more = words_a.size() <= words_b.size() ? words_b : words_a;
  return std::ranges::all_of(fewer, [&](const QString& word) {
    return std::ranges::any_of(more, [&](const QString& other) { return same_word(word, other); });
  });
}

// Every field's names in a window, with where each was seen.
using Names = std::map<QString, std::map<QString, QStringList>>;

void AddLabels(const QWidget& window, Names& names) {
  for (const QGridLayout* grid : window.findChildren<QGridLayout*>()) {
    for (int index = 0; index < grid->count(); ++index) {
      int row = 0, column = 0, rows = 0, columns = 0;
      grid->getItemPosition(index, &row, &column, &rows, &columns);
      const auto* label = qobject_cast<const QLabel*>(grid->itemAt(index)->widget());
      const QLayoutItem* beside = grid->itemAtPosition(row, column + columns);
      if (label == nullptr || beside == nullptr || beside->widget() == nullptr) continue;
      const auto* link = dynamic_cast<const FieldLink*>(beside->widget());
      if (link == nullptr || link->Source() == nullptr) continue;
      names[link->DataField().c_str()][Word(label->text())] << "label " + label->objectName();
    }
  }
}

void AddColumns(const QWidget& window, Names& names) {
  // A grid declares no meta-object of its own.
  for (const QAbstractScrollArea* area : window.findChildren<QAbstractScrollArea*>()) {
    const auto* grid = dynamic_cast<const TKVDBGrid*>(area);
    // The lists that drop down from lookup combos are grids too, in windows of their own.
    if (grid == nullptr || grid->window() != window.window() ||
        dynamic_cast<const TKVDBLookupList*>(grid) != nullptr)
      continue;
    for (const Field* field : grid->Columns()) {
      names[field->Name().c_str()][Word(field->DisplayLabel())]
          << "column of " + grid->objectName();
    }
  }
}

class Words : public MainWindowTest, public testing::WithParamInterface<int> {};

TEST_P(Words, EachFieldHasOneNameInItsWindowAndItsReports) {
  office.ChangeUser("ADMIN", {{"S_LANG", GetParam()}});
  TMainForm& main = Start();
  QStringList clashes;
  for (const auto& [item, application] : {std::pair("CompaniesItem", Application::Companies),
                                          {"PeopleItem", Application::People},
                                          {"ContactsItem", Application::Contacts},
                                          {"CourrierItem", Application::Courrier}}) {
    Choose(main, item);
    ASSERT_NE(main.Window(application), nullptr) << item;
    TChildForm& window = *main.Window(application);
    Names names;
    AddLabels(window, names);
    AddColumns(window, names);
    // Lists of fields that span several tables name a company by its name.
    names.erase("C_NAME");
    for (auto& [field, said] : names) {
      const QString form = window.objectName();
      for (const auto& title : {MainReportTitle(main.Context(), form, field),
                                JointReportTitle(main.Context(), form, field)}) {
        if (title && !title->text.isEmpty())
          said[Word(title->text)] << FromPath(title->file.filename());
      }
      const bool clash = std::ranges::any_of(said, [&](const auto& one) {
        return std::ranges::any_of(
            said, [&](const auto& other) { return !OneThing(one.first, other.first); });
      });
      if (!clash) continue;
      QStringList seen;
      for (const auto& [name, where] : said) seen << '"' + name + "\" (" + where.join(", ") + ')';
      clashes << form + ' ' + field + ": " + seen.join(" and ");
    }
  }
  EXPECT_EQ(clashes.join('\n').toStdString(), "");
}

QString CaptionOf(AppContext& user, const QString& form, const QString& object) {
  for (const Translation& row : user.Translations.OfForm(user.CurrentLanguageCode(), form)) {
    if (row.object.compare(object, Qt::CaseInsensitive) == 0 && row.kind == TextKind::Caption)
      return Word(row.text);
  }
  return {};
}

// A command of the menu bears the name of the window that it opens.
TEST_P(Words, EachCommandHasTheNameOfItsWindow) {
  admin.User.LanguageIndex = GetParam();
  const std::pair<const char*, const char*> commands[] = {{"NewItem", "NewForm"},
                                                          {"OpenItem", "OpenForm"},
                                                          {"DeleteItem", "DeleteForm"},
                                                          {"InUseItem", "InUseForm"},
                                                          {"DefaultsItem", "DefaultsForm"},
                                                          {"ManualDialItem", "MDialerForm"},
                                                          {"DialItem", "DialerForm"},
                                                          {"BatchDialItem", "BDialerForm"},
                                                          {"ModemSetupItem", "ModemSetupForm"},
                                                          {"DialPreferencesItem", "UserPrefsForm"},
                                                          {"DialLogItem", "DialLogForm"},
                                                          {"UsersItem", "UserForm"},
                                                          {"ResourcesItem", "ResourceForm"},
                                                          {"MaintenanceItem", "DBUtilsForm"},
                                                          {"DeletionStatusItem", "DeletedForm"},
                                                          {"ImportItem", "ImportExportForm"}};
  QStringList clashes;
  for (const auto& [item, form] : commands) {
    const QString command = CaptionOf(admin, "MainForm", item);
    const QString window = CaptionOf(admin, form, form);
    if (!OneThing(command, window))
      clashes << QString("%1 \"%2\" opens \"%3\"").arg(item, command, window);
  }
  EXPECT_EQ(clashes.join('\n').toStdString(), "");
}

// Each application bears one name in the menu, on its button, over its window, in the lists of
// rights and in the lists of applications to start with; and the buttons that open the lists of
// rights bear the names of the windows they open.
TEST_P(Words, EachApplicationHasOneNameInTheMenusItsWindowAndTheRights) {
  admin.User.LanguageIndex = GetParam();
  struct Place {
    const char* form;
    const char* object;
  };
  const std::vector<std::vector<Place>> applications = {
      {{"MainForm", "PeopleItem"},
       {"MainForm", "PeopleButton"},
       {"PeopleForm", "PeopleForm"},
       {"GlobalAccessForm", "PeopleCheckBox"}},
      {{"MainForm", "CompaniesItem"},
       {"MainForm", "CompaniesButton"},
       {"CompaniesForm", "CompaniesForm"},
       {"GlobalAccessForm", "CompaniesCheckBox"}},
      {{"MainForm", "ContactsItem"},
       {"MainForm", "ContactsButton"},
       {"ContactsForm", "ContactsForm"},
       {"GlobalAccessForm", "ContactsCheckBox"},
       {"RightsForm", "ContactsRadioRights"}},
      {{"MainForm", "CourrierItem"},
       {"MainForm", "CourrierButton"},
       {"CourrierForm", "CourrierForm"},
       {"GlobalAccessForm", "CourrierCheckBox"}},
      {{"MainForm", "PTMItem"},
       {"MainForm", "PTMButton"},
       {"PTMmainForm", "PTMmainForm"},
       {"GlobalAccessForm", "PTMCheckBox"},
       {"RightsForm", "RadioRights"}},
      {{"MainForm", "MailItem"},
       {"MainForm", "MailButton"},
       {"ReadMailForm", "ReadMailForm"},
       {"GlobalAccessForm", "MailCheckBox"}},
      {{"MainForm", "ReportsMenu"},
       {"MainForm", "ReportsButton"},
       {"ReportForm", "ReportForm"},
       {"GlobalAccessForm", "ReportsCheckBox"}},
      {{"UserForm", "GlobalRightsBtn"}, {"GlobalAccessForm", "GlobalAccessForm"}},
      {{"DefaultsForm", "RightsBtn"}, {"RightsForm", "RightsForm"}}};
  QStringList clashes;
  for (const std::vector<Place>& places : applications) {
    std::map<QString, QStringList> said;
    for (const auto& [form, object] : places) {
      const QString name = CaptionOf(admin, form, object);
      EXPECT_FALSE(name.isEmpty()) << form << ' ' << object;
      said[name] << QString(form) + '.' + object;
    }
    for (const auto& [one, where] : said) {
      for (const auto& [other, elsewhere] : said) {
        if (one < other && !OneThing(one, other))
          clashes << QString("\"%1\" (%2) and \"%3\" (%4)")
                         .arg(one, where.join(", "), other, elsewhere.join(", "));
      }
    }
  }
  // The lists of applications to start with name them as the menu does; the users editor, as
  // the list of all users, in capitals.
  const char* menu_items[] = {"MailItem",     "PeopleItem",   "CompaniesItem",
                              "ContactsItem", "CourrierItem", "PTMItem"};
  for (const auto& [form, object] : {std::pair("DefaultsForm", "AllApps"), {"UserForm", "Apps"}}) {
    QStringList items;
    for (const Translation& row : admin.Translations.OfForm(admin.CurrentLanguageCode(), form)) {
      if (row.object == object && row.kind == TextKind::Items) items = SplitList(row.text);
    }
    ASSERT_EQ(items.size(), std::ssize(menu_items)) << form;
    for (qsizetype index = 0; index < items.size(); ++index) {
      const QString name = CaptionOf(admin, "MainForm", menu_items[index]);
      // Greek capitals bear no accents.
      const auto capitals = [](const QString& text) {
        return text.normalized(QString::NormalizationForm_D)
            .remove(QRegularExpression(R"(\p{Mn})"))
            .toUpper();
      };
      if (items[index] != name && items[index] != capitals(name))
        clashes << QString("\"%1\" (%2.%3) and \"%4\" (MainForm.%5)")
                       .arg(items[index], form, object, name, menu_items[index]);
    }
  }
  EXPECT_EQ(clashes.join('\n').toStdString(), "");
}

// Every text that the program shows in a language: the captions, titles, hints and list items of
// the tables, the messages with each part of those that list several, and the titles of the report
// and import field lists. A caption that explains itself after a colon is also known by what
// comes before it ("Default: use it from now on").
std::set<QString> TextsOf(AppContext& user) {
  std::set<QString> texts;
  const auto add = [&](const QString& text) {
    for (const QString& line : text.split('\n')) {
      for (const QString& item : line.split('|')) {
        texts.insert(Word(item));
        texts.insert(Word(item.section(':', 0, 0)));
        for (const QString& part : item.split(',')) texts.insert(Word(part));
      }
    }
  };
  for (const Record& row : RowsOf(user.Common("LANGS.DBF"))) {
    if (row["LA_COUNTRY"].AsString() == user.CurrentLanguageCode()) add(row["LA_TEXT"].AsString());
  }
  const QDir reports(FromPath(user.Folders.ReportsDir));
  for (const QString& file : reports.entryList({"*.rpt"}, QDir::Files)) {
    for (const QString& line : ReadLines(ToPath(reports.filePath(file)))) {
      if (line.startsWith('!'))
        add(LanguageCodedText(line, user.CurrentLanguageCode()).value_or(""));
    }
  }
  return texts;
}

// What the guide puts in bold or italics: the names of windows, commands, fields and choices, as
// they stand or as a path through the menus ("File, Change Password"). The guide also sets keys in
// bold, stresses a word in lower case, and starts a paragraph with a heading that ends in a full
// stop; none of those is a name.
QStringList NamesInGuide(const QString& markdown) {
  QString text = markdown;
  text.replace(QRegularExpression("`[^`]*`"), "").replace('\n', ' ');
  static const QRegularExpression bold(R"(\*\*(.+?)\*\*)");
  static const QRegularExpression italics(R"(\*([^* ][^*]*?)\*)");
  static const QRegularExpression key(
      R"(^((Ctrl|Shift|Alt)\+)?(F\d+|Ctrl|Shift|Alt|Tab|Enter|Esc|Del|Delete|\?|&\w)$)");
  QStringList marked;
  for (const auto& match : bold.globalMatch(text)) marked << match.captured(1);
  text.replace(bold, " ");
  for (const auto& match : italics.globalMatch(text)) marked << match.captured(1);
  QStringList names;
  for (const QString& span : marked) {
    // The guide writes an ampersand as the window shows it, not as the tables keep it.
    const QString name = Word(span.simplified().replace('&', "&&"));
    if (name.isEmpty() || name.endsWith('.') || name.at(0).isLower() || key.match(name).hasMatch())
      continue;
    names << name;
  }
  return names;
}

// The names that the program no longer gives, which the guide must not use either.
const std::map<int, QStringList> kOldNames = {
    {1,
     {"Προτιμήσεις κλήσεων", "Κλήσεις από λίστα", "Κλήση αριθμού", "Τρόπος αποστολής",
      "Λίστα αλληλογραφίας", "Προσωπική ατζέντα", "Έλεγχος μηνυμάτων", "Προσωπικό E-mail",
      "Ιδιωτική"}},
    {2,
     {"Print Setup", "Dialer, User Preferences", "File, In Use", "salespersons", "Color",
      "Personal Schedule", "Database, Maintenance", "Mark As Completed", "Fixed Length",
      "Free Field", "Ship By", "Mailing List"}}};

// The paths through the menus of a window and of the windows inside it, as they read
// ("File, Change Password"), the menus of both modes of the main window among them.
std::set<QString> MenuPaths(const QWidget& window) {
  const QList<QMenu*> menus = window.findChildren<QMenu*>();
  std::function<QString(const QMenu&)> path = [&](const QMenu& menu) {
    // A menu without a title that offers the others again, as the bar's overflow does, is none of
    // their paths.
    for (const QMenu* above : menus) {
      if (above != &menu && !above->title().isEmpty() &&
          above->actions().contains(menu.menuAction()))
        return path(*above) + ", " + Word(menu.title());
    }
    return Word(menu.title());
  };
  std::set<QString> paths;
  for (const QMenu* menu : menus) {
    // A menu of the right mouse button has no title to start a path.
    if (menu->title().isEmpty()) continue;
    const QString above = path(*menu);
    paths.insert(above);
    for (const QAction* action : menu->actions()) {
      if (!action->isSeparator()) paths.insert(above + ", " + Word(action->text()));
    }
  }
  return paths;
}

// The guide, in each language that has one of its own, calls every window, command, field and
// choice by a name that the program shows in that language, leads through the menus by the paths
// that they have, and never uses an old name.
TEST_P(Words, TheGuideNamesWhatItTellsOfAsTheProgramDoes) {
  if (!kOldNames.contains(GetParam())) GTEST_SKIP() << "This language reads the English guide.";
  office.ChangeUser("ADMIN", {{"S_LANG", GetParam()}});
  admin.User.LanguageIndex = GetParam();
  TMainForm& main = Start();
  for (const char* item : {"CompaniesItem", "PeopleItem", "ContactsItem", "CourrierItem"})
    Choose(main, item);
  const std::set<QString> paths = MenuPaths(main);
  std::set<QString> menus;
  for (const QString& each : paths) menus.insert(each.section(", ", 0, 0));
  const std::set<QString> texts = TextsOf(admin);
  const QString folder = GetParam() == 1 ? ":/program/help/GR" : ":/program/help";
  QStringList unknown;
  for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
    QFile file(folder + '/' + name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QString markdown = QString::fromUtf8(file.readAll());
    for (const QString& said : NamesInGuide(markdown)) {
      const QStringList steps = said.split(", ");
      const bool known = steps.size() > 1 && menus.contains(steps.first())
                             ? paths.contains(said)
                             : texts.contains(said) || std::ranges::all_of(steps, [&](auto& step) {
                                 return texts.contains(step);
                               });
      if (!known) unknown << name + ": \"" + said + '"';
    }
    for (const QString& old : kOldNames.at(GetParam())) {
      // In a sentence, or at its start.
      const QString first = QRegularExpression::escape(old.left(1).toLower()) +
                            QRegularExpression::escape(old.left(1).toUpper());
      const QRegularExpression word(
          "\\b[" + first + ']' + QRegularExpression::escape(old.mid(1)) + "\\b",
          QRegularExpression::UseUnicodePropertiesOption);
      if (markdown.contains(word)) unknown << name + ": old name \"" + old + '"';
    }
  }
  EXPECT_EQ(unknown.join('\n').toStdString(), "");
}

const char* LanguageName(const testing::TestParamInfo<int>& info) {
  return std::array{"BuiltIn", "Greek", "English", "German"}.at(info.param);
}
INSTANTIATE_TEST_SUITE_P(Languages, Words, testing::Values(1, 2, 3), LanguageName);

}  // namespace
}  // namespace vantorel::test
