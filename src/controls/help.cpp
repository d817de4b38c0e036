#include "controls/help.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>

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

// The first line of a file is a comment that lists its topics, and the title follows.
std::vector<Section> ReadGuide() {
  std::vector<Section> guide;
  for (const QFileInfo& entry : QDir(":/program/help").entryInfoList(QDir::Files, QDir::Name)) {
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
  explicit HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName("HelpForm");
    setWindowTitle("Vantorel Help");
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

  const std::vector<Section> guide_ = ReadGuide();
  QListWidget* sections_ = new QListWidget;
  QTextBrowser* page_ = new QTextBrowser;
};

}  // namespace

void ShowHelp(QWidget* origin, const QString& topic) {
  // A modal dialog blocks every window but its own children, so the help moves to whoever asks.
  QWidget* owner = origin != nullptr ? origin->window() : nullptr;
  HelpWindow* help = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* open = dynamic_cast<HelpWindow*>(window);
    if (open == nullptr || !open->isVisible()) continue;
    if (open->parentWidget() == owner) {
      help = open;
    } else {
      open->close();
    }
  }
  if (help == nullptr) help = new HelpWindow(owner);
  help->Open(topic);
  help->show();
  help->raise();
  help->activateWindow();
}

bool HasHelp(const QString& topic) { return SectionFor(ReadGuide(), topic).has_value(); }

}  // namespace vantorel
