#include "controls/help.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>

#include "controls/form.h"
#include "controls/guard.h"
#include "controls/layout.h"

namespace vantorel {
namespace {

struct Section {
  QString file;
  QStringList topics;
  QString title;
  QString markdown;
};

// A language whose guide has a folder of its own, named by its code, reads that one; the others
// read the English files beside those folders. A translated file has the name of its original.
QDir GuideFolder(const QString& language) {
  const QDir translated(":/program/help/" + language);
  return !language.isEmpty() && translated.exists() ? translated : QDir(":/program/help");
}

// The first line of a file is a comment that lists its topics, and the title follows.
std::vector<Section> ReadGuide(const QString& language = {}) {
  std::vector<Section> guide;
  for (const QFileInfo& entry : GuideFolder(language).entryInfoList(QDir::Files, QDir::Name)) {
    QFile file(entry.filePath());
    if (!file.open(QIODevice::ReadOnly)) continue;
    QString topics = QString::fromUtf8(file.readLine());
    const QString markdown = QString::fromUtf8(file.readAll()).trimmed();
    guide.push_back({entry.fileName(), topics.remove("<!--").remove("-->").simplified().split(' '),
                     markdown.section('\n', 0, 0).remove('#').trimmed(), markdown});
  }
  return guide;
}

std::optional<int> SectionFor(const std::vector<Section>& guide, const QString& topic) {
  const auto found = std::ranges::find_if(guide, [&](const Section& section) {
    return section.file == topic || section.topics.contains(topic, Qt::CaseInsensitive);
  });
  if (topic.isEmpty() || found == guide.end()) return {};
  return static_cast<int>(found - guide.begin());
}

// Markdown as Qt reads it has hardly any room between its paragraphs, and none in its tables.
void Loosen(QTextDocument& document, const QColor& table_color) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QTextCursor cursor(block);
    if (cursor.currentTable() != nullptr) continue;
    QTextBlockFormat format = block.blockFormat();
    format.setTopMargin(format.headingLevel() > 1 ? 16 : 0);
    format.setBottomMargin(block.textList() != nullptr ? 4 : 9);
    format.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
    cursor.setBlockFormat(format);
  }
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (table == nullptr) continue;
    QTextTableFormat format = table->format();
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setBackground(table_color);
    format.setTopMargin(6);
    format.setCellPadding(5);
    format.setBottomMargin(10);
    table->setFormat(format);
  }
}

class HelpWindow : public QWidget {
 public:
  HelpWindow(QWidget* owner, const QString& language, const QString& title)
      : QWidget(owner, Qt::Window), language_(language), guide_(ReadGuide(language)) {
    setObjectName("HelpForm");
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    Untranslated(this);

    sections_->setObjectName("Sections");
    sections_->setFixedWidth(220);
    sections_->setWordWrap(true);
    sections_->setSpacing(2);
    for (const Section& section : guide_) sections_->addItem(section.title);
    page_->setObjectName("Page");
    page_->setOpenLinks(false);
    page_->document()->setDocumentMargin(18);
    page_->document()->setIndentWidth(22);
    On(sections_, &QListWidget::currentRowChanged, [this] { ShowPage(); });
    connect(page_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { Open(link.fileName()); });

    setLayout(Row{sections_, Grow(page_)}.layout);
    layout()->setContentsMargins(10, 10, 10, 10);
    resize(860, 600);
  }

  const QString& Language() const { return language_; }

  void Open(const QString& topic) {
    sections_->setCurrentRow(SectionFor(guide_, topic).value_or(0));
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape) close();
  }

 private:
  void ShowPage() {
    if (sections_->currentRow() < 0) return;
    page_->setMarkdown(guide_.at(sections_->currentRow()).markdown);
    Loosen(*page_->document(), QApplication::palette().color(QPalette::Window));
  }

  const QString language_;
  const std::vector<Section> guide_;
  QListWidget* sections_ = new QListWidget;
  QTextBrowser* page_ = new QTextBrowser;
};

}  // namespace

void ShowHelp(QWidget* origin, const QString& topic) {
  // A modal dialog blocks every window but its own children, so the help moves to whoever asks.
  QWidget* owner = origin != nullptr ? origin->window() : nullptr;
  // The guide speaks the language of the user whose window asks.
  const TForm* form = TForm::Of(origin);
  const QString language = form != nullptr ? form->Context().CurrentLanguageCode() : QString();
  HelpWindow* help = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* open = dynamic_cast<HelpWindow*>(window);
    if (open == nullptr || !open->isVisible()) continue;
    if (open->parentWidget() == owner && open->Language() == language) {
      help = open;
    } else {
      open->close();
    }
  }
  if (help == nullptr) {
    const QString title = form != nullptr ? form->Context().GetLangMessage(Msg::HelpTitle) : "";
    help = new HelpWindow(owner, language, title.isEmpty() ? "Vantorel Help" : title);
  }
  help->Open(topic);
  help->show();
  help->raise();
  help->activateWindow();
}

bool HasHelp(const QString& topic) { return SectionFor(ReadGuide(), topic).has_value(); }

}  // namespace vantorel
