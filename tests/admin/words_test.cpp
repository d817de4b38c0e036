// One word for one thing: each field of the list windows bears one name in each language, in its
// labels, in its grid columns and in the report and import field lists, and each command one name
// in the menu and over the window it opens.
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>

#include "admin/report_titles.h"
#include "app/main_window_fixture.h"
#include "controls/field_link.h"
#include "controls/grid.h"
#include "controls/lookup_list.h"
#include "dataset/text.h"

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

const char* LanguageName(const testing::TestParamInfo<int>& info) {
  return std::array{"BuiltIn", "Greek", "English", "German"}.at(info.param);
}
INSTANTIATE_TEST_SUITE_P(Languages, Words, testing::Values(1, 2, 3), LanguageName);

}  // namespace
}  // namespace vantorel::test
