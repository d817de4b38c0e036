#include "controls/help.h"

#include <QDir>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextBrowser>

#include "controls/date_picker.h"
#include "controls/grid.h"
#include "controls/trial_form.h"

namespace vantorel::test {
namespace {

using HelpTest = WindowTest;

QString Heading(const QWidget& owner) {
  return Find<QTextBrowser>(owner, "Page").toPlainText().section('\n', 0, 0);
}

// The English guide, and each folder beside it that holds a translation.
const QString kGuide = ":/program/help";
const QStringList kTranslations = {"GR"};

QStringList Sections(const QString& folder) {
  return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QString ReadSection(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The lines that give a section its shape: headings, table rows, list items and links.
QStringList Shape(const QString& text) {
  QStringList shape;
  for (const QString& line : text.split('\n')) {
    const auto kind = QRegularExpression(R"(^(#+ |\||- |\d+\. ))").match(line);
    if (kind.hasMatch()) shape.push_back(kind.captured(1).trimmed());
  }
  for (const auto& link : QRegularExpression(R"(\]\((.*?)\))").globalMatch(text))
    shape.push_back(link.captured(1));
  return shape;
}

TEST_F(HelpTest, F1OpensTheSectionOfTheFormEvenBesideAModalDialog) {
  admin.User.LanguageIndex = 2;
  auto& form = Open<TrialForm>(admin, [&](TrialForm& trial) {
    return Column{new TEdit("Name"),
                  new TKVDBGrid("Grid", trial.AddTable("People", admin.People()))};
  });
  Press(Qt::Key_F1);
  EXPECT_EQ(Heading(form), "Contents");
  EXPECT_EQ(Find(form, "HelpForm").windowTitle(), "Vantorel Help");
  form.HelpContext = 100;
  Focus(Find(form, "Grid"));
  Press(Qt::Key_F1);
  EXPECT_EQ(Heading(form), "Product information");

  ExpectDialog("BrDateForm", [](QDialog& picker) {
    Press(Qt::Key_F1);
    EXPECT_EQ(Heading(picker), "Dates and times");
    ChooseItem(picker, "Sections", 0);
    EXPECT_EQ(Heading(picker), "Contents");
    Press(Qt::Key_Escape);
    EXPECT_TRUE(picker.isVisible());
    picker.reject();
  });
  PickDate(&form, {});
}

// Greek has a guide of its own; German, which has none, reads the English one.
TEST_F(HelpTest, TheGuideSpeaksTheUsersLanguageWhereItHasOne) {
  struct Case {
    int language;
    const char* title;
    const char* contents;
    const char* dates;
  };
  for (const auto& [language, title, contents, dates] :
       {Case{1, "Βοήθεια του Vantorel", "Περιεχόμενα", "Ημερομηνίες και ώρες"},
        Case{2, "Vantorel Help", "Contents", "Dates and times"},
        Case{3, "Vantorel Hilfe", "Contents", "Dates and times"}}) {
    SCOPED_TRACE(language);
    admin.User.LanguageIndex = language;
    auto& form = Open<TrialForm>(admin, [](TrialForm&) { return Column{new TEdit("Name")}; });
    Press(Qt::Key_F1);
    auto& help = Find(form, "HelpForm");
    EXPECT_EQ(help.windowTitle(), title);
    EXPECT_EQ(Heading(form), contents);
    EXPECT_EQ(Find<QListWidget>(help, "Sections").count(), Sections(kGuide).size());
    if (language < 3) TakePicture(help, language == 1 ? "help-greek" : "help-english");
    ExpectDialog("BrDateForm", [&](QDialog& picker) {
      Press(Qt::Key_F1);
      EXPECT_EQ(Heading(picker), dates);
      picker.reject();
    });
    PickDate(&form, {});
    form.close();
  }
}

TEST_F(HelpTest, EverySectionHasItsTopicsAndTitleAndItsLinksLeadSomewhere) {
  for (const QString& folder : QStringList{kGuide} + kTranslations) {
    const QString path = folder == kGuide ? kGuide : kGuide + "/" + folder;
    for (const QString& name : Sections(path)) {
      SCOPED_TRACE((folder + "/" + name).toStdString());
      const QString text = ReadSection(path + "/" + name);
      EXPECT_TRUE(text.contains(QRegularExpression(R"(\A<!--.*-->\n+# )")));
      for (const auto& link : QRegularExpression(R"(\]\((.*?)\))").globalMatch(text))
        EXPECT_TRUE(HasHelp(link.captured(1))) << link.captured(1).toStdString();
    }
  }
}

// F1 finds a section by the topics of its first line, and a link by the file's name, in every
// language alike; so a translation has every section, under the same name, with the same topics,
// headings, rows, items and links as the English one, and a title of its own.
TEST_F(HelpTest, EverySectionHasItsTranslationWithTheSameKeysAndShape) {
  for (const QString& language : kTranslations) {
    const QString folder = kGuide + "/" + language;
    EXPECT_EQ(Sections(folder), Sections(kGuide)) << language.toStdString();
    for (const QString& name : Sections(kGuide)) {
      SCOPED_TRACE((language + "/" + name).toStdString());
      const QString english = ReadSection(kGuide + "/" + name);
      const QString translated = ReadSection(folder + "/" + name);
      ASSERT_FALSE(translated.isEmpty());
      EXPECT_EQ(translated.section('\n', 0, 0), english.section('\n', 0, 0));
      EXPECT_NE(translated.section('\n', 1, 1), english.section('\n', 1, 1));
      EXPECT_EQ(Shape(translated), Shape(english));
      EXPECT_GE(translated.size(), english.size());
    }
  }
}

}  // namespace
}  // namespace vantorel::test
