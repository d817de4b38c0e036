/*
 * Drives the report window through its dialogs and checks what comes out: the text, places and ink
 * of the printed PDF pages, and the page counts the window shows. A test opens a report, queues
 * the answer to a dialog with an Expect call and then chooses the command that opens it, so the
 * answer has to be queued first. PagesOf, PlaceOfWord and InkRightOf then read the PDF back.
 * Measures appear in inches, millimetres, points and pixels, and the tests convert between them.
 */
#include <QDoubleSpinBox>
#include <QFontDialog>
#include <QProcess>
#include <QScopeGuard>

#include "controls/radio_group.h"
#include "report_fixture.h"

namespace vantorel::test {
namespace {

using testing::AllOf;
using testing::Not;

MATCHER_P(Holds, text, "") { return arg.contains(text); }

// Divides the width of the preview's page to turn inches into pixels. That holds for upright A4,
// so the preview test does its dragging before it turns the page.
constexpr double kPaperInches = 8.27;  // A4, across

// Two sets of columns, and rows for two pages and a part.
class ReportPrintingTest : public ReportWindowTest {
 protected:
  TReportForm& RunReport() {
    // Numbers from 100 to 199 all have three digits, so names sort as text in number order and no
    // number is found inside another.
    for (int number = 100; number < 200; ++number) {
      AddCompany(QString("ΕΤΑΙΡΕΙΑ %1").arg(number),
                 {{"C_CITY", "ΘΕΣΣΑΛΟΝΙΚΗ"}, {"C_NOTES", QString("note\r\n%1").arg(number)}});
    }
    TReportForm& form = OpenReport(ReportSource::Companies,
                                   {"company.C_NAME", "company.C_CITY", "company.C_NOTES"});
    Choose(form, "SeeReport");
    return form;
  }

  QString Title(const QString& select_expr) {
    return TitleOf(ReportSource::Companies, select_expr);
  }

  QString PageOf(int page, int pages) {
    return admin.GetLangMessage(Msg::PageOfPages).arg(page).arg(pages);
  }

  void SetUpPage(QWidget& form, const std::function<void(QDialog&)>& script) {
    // The script is captured by copy because the parameter may refer to a temporary made from the
    // caller's lambda. OkBtn is clicked after it, so a script must leave the dialog open.
    ExpectDialog("PageSetupForm", [script](QDialog& setup) {
      script(setup);
      Click(setup, "OkBtn");
    });
    Choose(form, "PageSetupButton");
  }

  const Path pdf = office.Root() / "report.pdf";
};

TEST_F(ReportPrintingTest, PrintsEachSetOfColumnsOnItsOwnRunOfPages) {
  TReportForm& form = RunReport();
  EXPECT_EQ(TextOf(form, "NoOfPages"), Counted(Msg::PageCount, 6));
  // `&D` becomes the date and the first `&P` the page number, while the second `&P` is expected to
  // stay as typed.
  Fill(form, "Header", "Πελάτες &D\n&P &P");
  ExpectBlueFont();
  ChooseItem(form, "FontAreas", 0);
  ExpectPrinting(pdf);
  Choose(form, "PrintButton");
  const QStringList pages = PagesOf(pdf);
  ASSERT_EQ(pages.size(), 6);
  EXPECT_TRUE(HasBlue(pdf, 1)) << "the header";
  EXPECT_FALSE(HasBlue(pdf, 3)) << "the footer and the rows";
  const QString page_word = admin.GetLangMessage(Msg::FooterPage);
  EXPECT_THAT(pages[0], AllOf(Holds("Πελάτες 10/03/2026 1 &P " + Title("company.C_NAME") + ' ' +
                                    Title("company.C_CITY") + " ΕΤΑΙΡΕΙΑ 100 ΘΕΣΣΑΛΟΝΙΚΗ"),
                              Not(Holds(page_word))));
  // Six pages are two sets of columns times three pages of rows. Index 2 ends the first set, with
  // record 199 and page number 3, and index 3 starts again at record 100 with the notes.
  EXPECT_THAT(pages[2], AllOf(Holds("199 ΘΕΣΣΑΛΟΝΙΚΗ " + admin.GetLangMessage(Msg::FooterDate) +
                                    ": 10/03/2026 " + page_word + " 3"),
                              Not(Holds("Πελάτες"))));
  EXPECT_TRUE(pages[3].startsWith(Title("company.C_NOTES") + " note 100 note 101"));
  // A number is expected once in the name and once in the note. Joining the pages with a space
  // keeps a blank after a number that ends a page.
  for (int number = 100; number < 200; ++number)
    EXPECT_EQ(pages.join(' ').count(QString(" %1 ").arg(number)), 2) << number;

  ExpectPrinting(pdf, 3, 4);
  Choose(form, "PrintButton");
  EXPECT_EQ(PagesOf(pdf), pages.mid(2, 2));

  ExpectPrinting(office.Root() / "nowhere/report.pdf");
  ExpectMessage(Msg::PrintFailed, Answer::Ok, "nowhere");
  Choose(form, "PrintButton");
}

TEST_F(ReportPrintingTest, AColumnWiderThanThePageAndMarginsWithoutRoomStillPrint) {
  AddCompany("ONE");
  AddCompany("TWO");
  TReportForm& form = OpenReport(ReportSource::Companies, {"company.C_NAME", "company.C_CITY"});
  Choose(form, "SeeReport");
  Find<TKVDBGrid>(form, "QueryList").Columns()[0]->SetDisplayWidth(200);
  SetUpPage(form, [](QDialog& setup) {
    // Landscape A4 is 8.27 inches high, so two margins of 5 leave no height for rows. Printing
    // must still go on, with at most one company on a page.
    for (const char* edit : {"Top", "Bottom"}) Fill(setup, edit, "5");
    ChooseItem(setup, "POrientation", 1);
    // With these two boxes clicked no header or footer is left, so the page texts can be compared
    // whole.
    for (const char* box : {"FirstPageHeader", "RestPagesFooter"}) Click(setup, box);
  });
  ExpectPrinting(pdf);
  Choose(form, "PrintButton");
  const QString company = Title("company.C_NAME");
  const QString city = Title("company.C_CITY");
  // The wide column makes a set of its own, whose three pages come before the three of the city
  // column. The cities are empty, which leaves their title alone.
  EXPECT_EQ(PagesOf(pdf),
            QStringList({company + " ONE", company + " TWO", company, city, city, city}));
}

// The last line of each is centred in the part of its margin that the printer reaches, and the
// others are above it.
TEST_F(ReportPrintingTest, HeaderAndFooterEndInTheMiddleOfTheirMargins) {
  AddCompany("ONLY");
  TReportForm& form = OpenReport(ReportSource::Companies, {"company.C_NAME"});
  Choose(form, "SeeReport");
  Fill(form, "Header", "FIRST\nSECOND\nTHIRD");
  Fill(form, "Footer", "LOWER\nLOWEST");
  SetUpPage(form, [](QDialog& setup) {
    Fill(setup, "Top", "2");
    Fill(setup, "Bottom", "1.5");
    Click(setup, "FirstPageFooter");
  });
  ExpectPrinting(pdf, 0, 0, {5, 8, 5, 8});
  Choose(form, "PrintButton");
  const auto top = [&](const char* word) { return PlaceOfWord(pdf, word).second.y(); };
  const double header_line = top("THIRD") - top("SECOND");
  EXPECT_NEAR(top("SECOND") - top("FIRST"), header_line, 0.1);
  // The top margin is 2 x 25.4 = 50.8 mm, of which the printer reaches 42.8, so the middle lies at
  // 8 + 21.4 = 29.4 mm. Half a line is added because the place found is the top of the word.
  EXPECT_NEAR(top("THIRD") + header_line / 2, 8 + (2 * 25.4 - 8) / 2, 0.3);
  const double footer_line = top("LOWEST") - top("LOWER");
  // Half of 1.5 inches is 19.05 mm, so on paper 297 mm high the last footer line is expected to be
  // centred at 277.95 mm.
  EXPECT_NEAR(top("LOWEST") + footer_line / 2, 297 - 1.5 * 25.4 / 2, 0.3);
}

TEST_F(ReportPrintingTest, PageSetupLimitsAndConvertsWhatIsTyped) {
  TReportForm& form = OpenReport(ReportSource::Companies, {"company.C_NAME"});
  Choose(form, "SeeReport");
  const auto measures = [](const QDialog& setup) {
    QStringList texts;
    for (const char* edit : {"Top", "Bottom", "Left", "Right", "Spacing"})
      texts << TextOf(setup, edit);
    return texts.join(' ');
  };
  SetUpPage(form, [&](QDialog& setup) {
    Fill(setup, "Top", "7");
    Fill(setup, "Bottom", "wide");
    Fill(setup, "Left", "0,5");
    Focus(Find(setup, "UnitsCombo"));
    for (const char* button :
         {"SpinButton1DownButton", "SpinButton1DownButton", "SpinButton5UpButton"})
      Click(setup, button);
    // Top is cut from 7 to 5.00, "wide" is no number and gives 0.10, and "0,5" is read with its
    // comma as the decimal mark. The arrows bring the spacing down to 1.0 and the right margin up
    // to 1.10.
    EXPECT_EQ(measures(setup), "5.00 0.10 0.50 1.10 1.0");
    ChooseItem(setup, "UnitsCombo", 1);
    // Choosing the same unit again must not convert twice: 5.00 x 2.54 is 12.70, and 0.10 gives
    // 0.254, shown as 0.25. The spacing is no length and stays 1.0.
    ChooseItem(setup, "UnitsCombo", 1);
    EXPECT_EQ(measures(setup), "12.70 0.25 1.27 2.79 1.0");
    // Top now holds 12.70, more than the 12.00 allowed in centimetres, and is cut once its field
    // has been visited. The spacing of 99 is cut to 10.0. Both show when the dialog opens again.
    Focus(Find(setup, "Top"));
    Fill(setup, "Spacing", "99");
  });
  SetUpPage(form, [&](QDialog& setup) { EXPECT_EQ(measures(setup), "12.00 0.25 1.27 2.79 10.0"); });
}

TEST_F(ReportPrintingTest, MeasuresAreShownWithTheDecimalSeparatorOfTheSystem) {
  // The default locale belongs to the whole process. The guard is made before the change, so the C
  // locale comes back even when the test ends early, and later tests do not meet decimal commas.
  const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
  QLocale::setDefault(QLocale("de_DE"));
  TReportForm& form = OpenReport(ReportSource::Companies, {"company.C_NAME"});
  Choose(form, "SeeReport");
  SetUpPage(form, [](QDialog& setup) {
    EXPECT_EQ(TextOf(setup, "Top"), "1,0");
    EXPECT_EQ(TextOf(setup, "Spacing"), "1,5");
    Fill(setup, "Left", "2.5");
    Click(setup, "SpinButton2UpButton");
    EXPECT_EQ(TextOf(setup, "Left"), "2,50");
    EXPECT_EQ(TextOf(setup, "Top"), "1,10");
  });
}

TEST_F(ReportPrintingTest, ThePreviewTurnsPagesAndItsHandlesMoveMarginsAndColumns) {
  TReportForm& form = RunReport();
  const Field& company = *Find<TKVDBGrid>(form, "QueryList").Columns()[0];
  ExpectDialog("PreviewForm", [&](QDialog& preview) {
    preview.showNormal();
    preview.resize(1024, 740);
    Settle();
    TakePicture(preview, "preview");
    EXPECT_FALSE(Find(preview, "PriorBtn").isEnabled());
    // From page 6, three steps back and one forward end on page 4.
    for (const char* button : {"LastBtn", "PriorBtn", "PriorBtn", "PriorBtn", "NextBtn"})
      Click(preview, button);
    EXPECT_EQ(TextOf(preview, "StatusPanel"), PageOf(4, 6));

    Click(preview, "FirstBtn");
    Click(preview, "PageWidthBtn");
    QWidget& page = Find(preview, "PaintBox");
    const auto pixels = [&](double inches) { return qRound(inches * page.width() / kPaperInches); };
    const Paper paper{300};
    // Column widths count characters, and a character is a "B" of the grid's font at 300 dots an
    // inch. A first column of c characters therefore ends 1 + c x letter / 300 inches from the
    // paper's left side, the 1 being the left margin.
    const int letter =
        QFontMetrics(paper.Sized(Find(form, "QueryList").font())).horizontalAdvance('B');
    const auto edge = [&](double characters) {
      return QPoint(pixels(1 + characters * letter / 300), 3);
    };
    // The column goes first, while the left margin is still the 1 inch that `edge` counts on. The
    // half character is dropped, so 20.5 gives 20.
    DragAndDrop(page, edge(38), page, edge(20.5));
    EXPECT_EQ(company.DisplayWidth(), 20);
    DragAndDrop(page, {3, pixels(1)}, page, {3, pixels(0.5)});
    DragAndDrop(page, {pixels(1), 3}, page, {1, 3});
    TakePicture(preview, "preview-wide");

    Click(preview, "LastBtn");
    ExpectDialog("PageSetupForm", [](QDialog& setup) {
      EXPECT_EQ(TextOf(setup, "Left"), "0.10");
      EXPECT_NEAR(TextOf(setup, "Top").toDouble(), 0.5, 0.02);
      ChooseItem(setup, "POrientation", 1);
      // The line break stands for Enter, which has to close the dialog, as this script clicks no
      // button.
      Fill(setup, "Spacing", "1\n");
    });
    Click(preview, "PageSetupBtn");
    // The preview stood on its last page, so with a count of 3 it has to show page 3.
    EXPECT_EQ(TextOf(preview, "StatusPanel"), PageOf(3, 3));
    EXPECT_GT(page.width(), page.height());
    ExpectDialog("PrinterSetupForm", [](QDialog& printer) {
      EXPECT_EQ(Find<TRadioGroup>(printer, "OrientationGroup").ItemIndex(), 1);
      Click(printer, "OkBtn");
    });
    Click(preview, "PrintSetupBtn");
    EXPECT_GT(page.width(), page.height());
    ExpectPrinting(pdf);
    Click(preview, "PrintBtn");
    Click(preview, "CloseBtn");
  });
  Choose(form, "PreviewReport");
  EXPECT_EQ(TextOf(form, "NoOfPages"), Counted(Msg::PageCount, 3));
  EXPECT_EQ(PagesOf(pdf).size(), 3);
}

// Whether poppler draws anything dark on the page to the right of `x`, in points.
bool InkRightOf(const Path& pdf, int page, double x) {
  QProcess renderer;
  // At 72 dots an inch a dot is a point, so `x` serves as a pixel column. With no output name
  // given, the picture goes to standard output.
  renderer.start("pdftoppm", {"-f", QString::number(page), "-l", QString::number(page), "-r", "72",
                              "-gray", "-png", FromPath(pdf)});
  // A tool that does not start, takes over a minute or fails must throw, since false would read as
  // a page without ink there.
  if (!renderer.waitForFinished(60'000) || renderer.exitCode() != 0) throw Error("pdftoppm failed");
  const QImage image = QImage::fromData(renderer.readAllStandardOutput(), "PNG");
  for (int y = 0; y < image.height(); ++y) {
    for (int dot = static_cast<int>(std::ceil(x)); dot < image.width(); ++dot) {
      if (qGray(image.pixel(dot, y)) < 128) return true;
    }
  }
  return false;
}

// The dialog offers what printing honours: the range, the copies, collated or not, and the order.
TEST_F(ReportPrintingTest, PrintPrintsTheRangeTheCopiesAndTheOrderChosen) {
  TReportForm& form = RunReport();
  ExpectPrinting(pdf);
  Choose(form, "PrintButton");
  const QStringList one = PagesOf(pdf);
  ASSERT_EQ(one.size(), 6);
  // Pages count from 1. Copies are collated unless told otherwise; uncollated, pages 2 to 3 twice
  // give 2, 2, 3, 3. Last page first turns each copy round, giving 3, 2, 3, 2, and a range up to
  // 40 ends at page 6.
  const struct {
    PrintAnswer answer;
    std::vector<int> pages;
  } cases[] = {
      {{.copies = 3}, {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6}},
      {{.from = 2, .to = 3, .copies = 2, .collate = false}, {2, 2, 3, 3}},
      {{.from = 2, .to = 3, .copies = 2, .last_page_first = true}, {3, 2, 3, 2}},
      {{.from = 5, .to = 40, .last_page_first = true}, {6, 5}},
  };
  for (const auto& [answer, pages] : cases) {
    ExpectPrinting(pdf, answer);
    Choose(form, "PrintButton");
    QStringList wanted;
    for (const int page : pages) wanted << one[page - 1];
    EXPECT_EQ(PagesOf(pdf), wanted) << answer.copies << ' ' << answer.from;
  }

  ExpectDialog("PrintForm", [&](QDialog& dialog) {
    TakePicture(dialog, "print");
    EXPECT_FALSE(Find<QWidget>(dialog, "CollateCheck").isEnabled()) << "for one copy";
    EXPECT_EQ(TextOf(dialog, "ToEdit"), "6") << "the whole report is offered";
    Fill(dialog, "FileEdit", "");
    // A refused OK leaves the dialog open, so the script can go on to the next mistake and has to
    // end with Cancel.
    ExpectMessage(Msg::PdfFileNeeded);
    Click(dialog, "OkBtn");
    Fill(dialog, "FileEdit", FromPath(pdf));
    Fill(dialog, "FromEdit", "4");
    Fill(dialog, "ToEdit", "3");
    EXPECT_EQ(Find<TRadioGroup>(dialog, "RangeGroup").ItemIndex(), 1) << "a page typed chooses it";
    ExpectMessage(Msg::PageRangeBackwards);
    Click(dialog, "OkBtn");
    Click(dialog, "CancelBtn");
  });
  // The cases above left a file here, which the check after Cancel would find.
  QFile::remove(FromPath(pdf));
  Choose(form, "PrintButton");
  EXPECT_FALSE(Exists(pdf)) << "nothing is printed after Cancel";
}

// The footer's page number stands at the right margin on any paper, and no text passes a margin.
TEST_F(ReportPrintingTest, TheFooterAndTheColumnsKeepWithinThePrintableWidth) {
  AddCompany("WIDE WORLD WHOLESALE WAREHOUSES");
  TReportForm& form = RunReport();
  ExpectDialog("PrinterSetupForm", [&](QDialog& printer) {
    auto& papers = Find<QComboBox>(printer, "PaperCombo");
    ChooseItem(printer, "PaperCombo", papers.findText(QPageSize(QPageSize::A5).name()));
    Click(printer, "OkBtn");
  });
  Choose(form, "PrintSetupButton");
  // An empty paper in the answer leaves the choice to the printer setup, so the A5 picked above is
  // printed.
  ExpectPrinting(pdf, {.paper = {}});
  Choose(form, "PrintButton");
  const QStringList pages = PagesOf(pdf);
  ASSERT_GT(pages.size(), 2);
  const QString page_word = admin.GetLangMessage(Msg::FooterPage);
  // Page 1 is skipped because it has no footer.
  for (int page = 2; page <= pages.size(); ++page) {
    EXPECT_THAT(pages[page - 1], Holds(page_word + ' ' + QString::number(page))) << page;
  }
  const auto [footer_page, footer_corner] = PlaceOfWord(pdf, page_word);
  EXPECT_GT(footer_corner.x(), 148 / 2) << "at the right, on page " << footer_page;

  ExpectStockDialog("QFontDialog", [](QDialog& dialog) {
    auto& fonts = static_cast<QFontDialog&>(dialog);
    QFont large = fonts.currentFont();
    large.setPointSize(20);
    large.setBold(true);
    fonts.setCurrentFont(large);
    dialog.accept();
  });
  ChooseItem(form, "FontAreas", 2);
  SetUpPage(form, [](QDialog& setup) { Fill(setup, "Right", "5\t"); });
  ExpectPrinting(pdf);
  Choose(form, "PrintButton");
  // On A4 the margin lies at 3.27 x 72 = 235.44 points. Ink beyond 199.44 proves that the columns
  // come near it, so the loop below cannot pass on narrow columns, and one point past the margin
  // is allowed for.
  const double margin_line = (kPaperInches - 5) * 72;
  EXPECT_TRUE(InkRightOf(pdf, 1, margin_line - 36)) << "the columns print up to the margin";
  for (int page = 1; page <= PagesOf(pdf).size(); ++page)
    EXPECT_FALSE(InkRightOf(pdf, page, margin_line + 1)) << page;
}

// What printing takes from the printer, and nothing else: the margins are the page setup's.
TEST_F(ReportPrintingTest, PrinterSetupChoosesThePaperAndTheOrientationThatArePrinted) {
  TReportForm& form = RunReport();
  const QString a4_pages = TextOf(form, "NoOfPages");
  const QString a5 = QPageSize(QPageSize::A5).name();
  const auto set_up = [&](const std::function<void(QDialog&)>& script) {
    ExpectDialog("PrinterSetupForm", script);
    Choose(form, "PrintSetupButton");
  };
  set_up([&](QDialog& printer) {
    EXPECT_EQ(TextOf(printer, "PaperCombo"), QPageSize(QPageSize::A4).name());
    EXPECT_EQ(Find<TRadioGroup>(printer, "OrientationGroup").ItemIndex(), 0);
    EXPECT_TRUE(printer.findChildren<QDoubleSpinBox*>().isEmpty()) << "no margins of its own";
    auto& papers = Find<QComboBox>(printer, "PaperCombo");
    // A5 and landscape are really chosen before Cancel, so an unchanged page count means that both
    // were dropped.
    ChooseItem(printer, "PaperCombo", papers.findText(a5));
    ChooseItem(printer, "OrientationGroup", 1);
    TakePicture(printer, "printer-setup");
    Click(printer, "CancelBtn");
  });
  EXPECT_EQ(TextOf(form, "NoOfPages"), a4_pages) << "Cancel changes nothing";

  set_up([&](QDialog& printer) {
    auto& papers = Find<QComboBox>(printer, "PaperCombo");
    ChooseItem(printer, "PaperCombo", papers.findText(a5));
    ChooseItem(printer, "OrientationGroup", 1);
    Click(printer, "OkBtn");
  });
  EXPECT_NE(TextOf(form, "NoOfPages"), a4_pages);
  SetUpPage(form, [](QDialog& setup) {
    EXPECT_EQ(Find<TRadioGroup>(setup, "POrientation").ItemIndex(), 1);
  });
  ExpectPrinting(pdf, {.paper = {}});
  Choose(form, "PrintButton");
  QProcess info;
  info.start("pdfinfo", {FromPath(pdf)});
  ASSERT_TRUE(info.waitForFinished(60'000));
  // A5 lying on its side is 210 by 148 mm, which at 72 points to 25.4 mm rounds to 595 by 420.
  EXPECT_THAT(QString(info.readAllStandardOutput()).toStdString(),
              testing::ContainsRegex("Page size: +595 x 420 pts \\(A5\\)"));
}

// A "B" wider than the least column would round the column's width down to nothing.
TEST_F(ReportPrintingTest, AColumnDraggedToItsLeastKeepsACharacterInAWideFont) {
  TReportForm& form = RunReport();
  ExpectStockDialog("QFontDialog", [](QDialog& dialog) {
    auto& fonts = static_cast<QFontDialog&>(dialog);
    QFont wide = fonts.currentFont();
    wide.setPointSize(16);
    fonts.setCurrentFont(wide);
    dialog.accept();
  });
  ChooseItem(form, "FontAreas", 2);
  const Field& company = *Find<TKVDBGrid>(form, "QueryList").Columns()[0];
  // Measured after the font dialog, because area 2 sets the grid's font and the handle's place
  // follows from its letter width.
  const int letter =
      QFontMetrics(Paper{300}.Sized(Find(form, "QueryList").font())).horizontalAdvance('B');
  ASSERT_GT(letter, ReportPages::PreviewHandleSize);
  ExpectDialog("PreviewForm", [&](QDialog& preview) {
    Click(preview, "PageWidthBtn");
    QWidget& page = Find(preview, "PaintBox");
    const auto pixels = [&](double inches) { return qRound(inches * page.width() / kPaperInches); };
    const QPoint edge(pixels(1 + company.DisplayWidth() * letter / 300.0), 3);
    // The drop at 0.5 inch is left of the margin at 1 inch, so it asks for less than no width, and
    // one character has to remain.
    DragAndDrop(page, edge, page, {pixels(0.5), 3});
    EXPECT_EQ(company.DisplayWidth(), 1);
    // The column's handle is now one letter from the margin's. Dragging it to 2.5 letters has to
    // widen the column to 2 and not move the margin.
    DragAndDrop(page, {pixels(1.0 + letter / 300.0), 3}, page,
                {pixels(1.0 + 2.5 * letter / 300.0), 3});
    EXPECT_EQ(company.DisplayWidth(), 2) << "its handle is still its own";
    Click(preview, "CloseBtn");
  });
  Choose(form, "PreviewReport");
}

// The printer set up from the preview counts the pages of the report again at once, as the page
// setup does.
TEST_F(ReportPrintingTest, PrinterSetupInThePreviewCountsThePagesAtOnce) {
  TReportForm& form = RunReport();
  ExpectDialog("PreviewForm", [&](QDialog& preview) {
    preview.showNormal();
    preview.resize(1024, 740);
    Settle();
    Click(preview, "PageWidthBtn");
    QWidget& page = Find(preview, "PaintBox");
    const auto pixels = [&](double inches) { return qRound(inches * page.width() / kPaperInches); };
    DragAndDrop(page, {3, pixels(1)}, page, {3, pixels(4)});  // the top margin, which takes rows
    // The status text ends with the number of pages. The check after it makes sure that the form
    // still shows the old count, or the later comparison would prove nothing.
    const int pages = TextOf(preview, "StatusPanel").section(' ', -1).toInt();
    ASSERT_NE(Counted(Msg::PageCount, pages), TextOf(form, "NoOfPages")) << "not counted yet";
    ExpectDialog("PrinterSetupForm", [](QDialog& printer) { Click(printer, "OkBtn"); });
    Click(preview, "PrintSetupBtn");
    // Compared while the preview is still open, so the new count cannot come from closing it.
    EXPECT_EQ(TextOf(form, "NoOfPages"), Counted(Msg::PageCount, pages));
    EXPECT_EQ(TextOf(form, "NoOfRecords"), Counted(Msg::RecordCount, 100));
    Click(preview, "CloseBtn");
  });
  Choose(form, "PreviewReport");
}

}  // namespace
}  // namespace vantorel::test
