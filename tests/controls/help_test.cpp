#include "controls/help.h"

#include <QDir>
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

TEST_F(HelpTest, F1OpensTheSectionOfTheFormEvenBesideAModalDialog) {
  auto& form = Open<TrialForm>(admin, [&](TrialForm& trial) {
    return Column{new TEdit("Name"),
                  new TKVDBGrid("Grid", trial.AddTable("People", admin.People()))};
  });
  Press(Qt::Key_F1);
  EXPECT_EQ(Heading(form), "Contents");
  TakePicture(Find(form, "HelpForm"), "help");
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

TEST_F(HelpTest, EverySectionHasItsTopicsAndTitleAndItsLinksLeadSomewhere) {
  for (const QFileInfo& entry : QDir(":/program/help").entryInfoList()) {
    SCOPED_TRACE(entry.fileName().toStdString());
    QFile file(entry.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = file.readAll();
    EXPECT_TRUE(text.contains(QRegularExpression(R"(\A<!--.*-->\n+# )")));
    for (const auto& link : QRegularExpression(R"(\]\((.*?)\))").globalMatch(text))
      EXPECT_TRUE(HasHelp(link.captured(1))) << link.captured(1).toStdString();
  }
}

}  // namespace
}  // namespace vantorel::test
