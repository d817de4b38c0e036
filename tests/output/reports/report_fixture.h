#pragma once

#include <QColorDialog>
#include <QFontDialog>
#include <QProcess>
#include <QRegularExpression>

#include "core/text_file.h"
#include "dataset/text.h"
#include "harness/window_fixture.h"
#include "output/printing/print_form.h"
#include "output/printing/printer.h"
#include "output/reports/description.h"
#include "output/reports/report_form.h"

namespace vantorel::test {

// What poppler reads in a PDF file, one text for each page, with single blanks.
inline QStringList PagesOf(const Path& pdf) {
  QProcess reader;
  reader.start("pdftotext", {"-layout", FromPath(pdf), "-"});
  if (!reader.waitForFinished(60'000) || reader.exitCode() != 0) throw Error("pdftotext failed");
  QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split('\f');
  pages.removeLast();
  for (QString& page : pages) page = page.simplified();
  return pages;
}

// Where poppler finds a word: its page from 1, and its top left corner in millimetres.
inline std::pair<int, QPointF> PlaceOfWord(const Path& pdf, const QString& word) {
  QProcess reader;
  reader.start("pdftotext", {"-bbox", FromPath(pdf), "-"});
  reader.waitForFinished(60'000);
  const QString boxes = reader.readAllStandardOutput();
  const auto found =
      QRegularExpression("xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\"[^>]*>" + word + "<").match(boxes);
  if (!found.hasMatch()) throw Error(word.toStdString() + " was not printed");
  return {boxes.left(found.capturedStart()).count("<page "),
          QPointF(found.captured(1).toDouble(), found.captured(2).toDouble()) * 25.4 / 72};
}

// Whether poppler draws anything blue on the page.
inline bool HasBlue(const Path& pdf, int page) {
  QProcess renderer;
  renderer.start("pdftoppm", {"-f", QString::number(page), "-l", QString::number(page), "-r", "50",
                              "-png", FromPath(pdf)});
  if (!renderer.waitForFinished(60'000) || renderer.exitCode() != 0) throw Error("pdftoppm failed");
  const QImage image = QImage::fromData(renderer.readAllStandardOutput(), "PNG");
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor dot = image.pixelColor(x, y);
      if (dot.blue() > 150 && dot.red() < 100 && dot.green() < 100) return true;
    }
  }
  return false;
}

inline QStringList ItemsOf(QWidget& form, const QString& list_name) {
  QStringList items;
  const auto& list = Find<QListWidget>(form, list_name);
  for (int row = 0; row < list.count(); ++row) items << list.item(row)->text();
  return items;
}

// Scrolls an item into view and tells where it is.
inline QPoint PlaceOf(QListWidget& list, const QString& text) {
  const QListWidgetItem* item = list.findItems(text, Qt::MatchExactly).value(0);
  if (item == nullptr) throw Error(text.toStdString() + " is not listed");
  list.scrollToItem(item);
  return list.visualItemRect(item).center();
}

inline void DoubleClickItem(QWidget& form, const QString& list_name, const QString& text) {
  auto& list = Find<QListWidget>(form, list_name);
  DoubleClick(list, PlaceOf(list, text));
}

// The report window, for the tests of everything that works on a report's rows.
class ReportWindowTest : public WindowTest {
 protected:
  RecordId AddCompany(const QString& name, Values values = {}) {
    values.emplace_back("C_NAME", name);
    return AddRecord(admin, admin.Companies(), "C_ID", std::move(values));
  }

  // Tests name a field by its select expression, which is the same in every language; the window
  // shows its title in the user's language.
  QString TitleOf(ReportSource source, const QString& select_expr) {
    constexpr const char* kDescriptions[] = {"cpdesc.rpt", "codesc.rpt", "pedesc.rpt",
                                             "cndesc.rpt", "crdesc.rpt", "ptdesc.rpt"};
    const Path file = admin.Folders.ReportsDir / kDescriptions[static_cast<int>(source)];
    for (const ReportFieldEntry& entry : ReadDescription(file, admin.CurrentLanguageCode())) {
      if (entry.SelectExpr == select_expr) return entry.Title;
    }
    throw Error(select_expr.toStdString() + " is not described");
  }

  QStringList TitlesOf(ReportSource source, const QStringList& select_exprs) {
    QStringList titles;
    for (const QString& select_expr : select_exprs) titles << TitleOf(source, select_expr);
    return titles;
  }

  // A text of a list file in the user's language; item 1 is its first line.
  QString ListItem(const char* list_file, int item) {
    return ProcessString(ReadLines(admin.Folders.ReportsDir / list_file).value(item - 1),
                         admin.CurrentLanguageCode());
  }

  // The last field's filter is left open.
  TReportForm& OpenReport(ReportSource source, const QStringList& select_exprs) {
    auto& form = Open<TReportForm>(admin);
    ChooseItem(form, "FileCombo", static_cast<int>(source));
    for (const QString& title : TitlesOf(source, select_exprs))
      DoubleClickItem(form, "FileFields", title);
    return form;
  }

  QString Counted(Msg message, int count) {
    return admin.GetLangMessage(message) + QString::number(count);
  }

  // The rows in view, each with its cells joined by ":".
  static QStringList RunAndRead(TReportForm& form) {
    Choose(form, "SeeReport");
    QStringList rows;
    for (const QStringList& cells : Find<TKVDBGrid>(form, "QueryList").ShownTexts())
      rows << cells.join(':');
    return rows;
  }

  // Answers the font dialog with its font unchanged and the text in blue.
  void ExpectBlueFont() {
    ExpectStockDialog("QFontDialog", [this](QDialog& dialog) {
      ExpectStockDialog("QColorDialog", [](QDialog& colors) {
        static_cast<QColorDialog&>(colors).setCurrentColor(Qt::blue);
        colors.accept();
      });
      TakePicture(dialog, "font");
      Click(dialog, "ColorBtn");
      dialog.accept();
    });
  }

  struct PrintAnswer {
    int from = 0, to = 0;  // 0: all pages
    int copies = 1;
    bool collate = true;
    bool last_page_first = false;
    // Set on the printer as Printer Setup would; nothing keeps the paper chosen.
    std::optional<QPageSize> paper = QPageSize(QPageSize::A4);
    QMarginsF unprintable;  // in millimetres; without it the printer keeps its own
  };

  // Answers the print dialog with a PDF file, in such a way that no real printer is ever chosen.
  void ExpectPrinting(const Path& pdf, PrintAnswer answer) {
    ExpectDialog("PrintForm", [=](QDialog& dialog) {
      TPrinter& printer = static_cast<TPrintForm&>(dialog).Printer();
      if (answer.paper) printer.setPageSize(*answer.paper);
      if (!answer.unprintable.isNull())
        printer.setPageMargins(answer.unprintable, QPageLayout::Millimeter);
      if (Find(dialog, "FileEdit").isVisible()) {
        Fill(dialog, "FileEdit", FromPath(pdf));
      } else {
        printer.setOutputFileName(FromPath(pdf));
      }
      if (answer.from > 0) {
        ChooseItem(dialog, "RangeGroup", 1);
        Fill(dialog, "FromEdit", QString::number(answer.from));
        Fill(dialog, "ToEdit", QString::number(answer.to));
      }
      if (answer.copies != 1) Fill(dialog, "CopiesEdit", QString::number(answer.copies));
      if (!answer.collate) Click(dialog, "CollateCheck");
      if (answer.last_page_first) ChooseItem(dialog, "OrderGroup", 1);
      Click(dialog, "OkBtn");
    });
  }
  void ExpectPrinting(const Path& pdf, int from = 0, int to = 0, QMarginsF unprintable = {}) {
    ExpectPrinting(pdf, {.from = from, .to = to, .unprintable = unprintable});
  }
};

}  // namespace vantorel::test
