/*
 * Designs labels in the real dialogs with mouse and keys, prints them to a PDF and checks where
 * the words land on the page. A test adds companies, runs a report, opens the design dialog from
 * it, places items on the panel and prints from the preview. The PDF is then read with helpers or
 * with pdfinfo, pdftotext and pdftoppm, which must be installed. Three measures meet here: the
 * panel works in pixels at 96 to the inch, PDF tools in points at 72 to the inch, and sheets in
 * inches or millimetres.
 */
#include <QComboBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

#include "base/replacement.h"
#include "dataset/formats.h"
#include "output/labels/label_panel.h"
#include "output/reports/report_fixture.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LabelsTest : public ReportWindowTest {
 protected:
  // Adds firms to those already in the office, so a second call with 0 reopens a report on the
  // same rows. The batch is committed before the report opens, so that the report can read them.
  TReportForm& ReportOf(int companies) {
    engine::Batch batch(admin.Session);
    for (int i = 1; i <= companies; ++i)
      AddCompany(QString("FIRM%1").arg(i), {{"C_ZIP", "10563"}, {"C_CITY", "ΑΘΗΝΑ"}});
    batch.Commit();
    TReportForm& report =
        OpenReport(ReportSource::Companies, {"company.C_NAME", "company.C_ZIP", "company.C_CITY"});
    Choose(report, "SeeReport");
    return report;
  }

  // The dialog is modal and opens on the last line, so its script is queued before that.
  void Design(TReportForm& report, const std::function<void(QDialog&, LabelPanel&)>& script) {
    ExpectDialog("LabelDesignForm", [&](QDialog& dialog) {
      script(dialog, Find<LabelPanel>(dialog, "LabelPanel"));
      Click(dialog, "CloseBtn");
    });
    Choose(report, "Design");
  }

  // The field by its select expression.
  void Place(QDialog& dialog, const QString& field, QPoint at) {
    // The double click picks up the field, and the click on the panel puts it down at that point,
    // given in the panel's pixels.
    DoubleClickItem(dialog, "FieldList", TitleOf(ReportSource::Companies, field));
    Click(Find(dialog, "LabelPanel"), at);
  }

  void Print(QDialog& dialog, int from = 0, int to = 0) {
    ExpectDialog("LabelPreviewForm", [&](QDialog& preview) {
      TakePicture(preview, "label-preview");
      ExpectPrinting(pdf, from, to);
      Click(preview, "PrintBtn");
      preview.close();
    });
    Click(dialog, "PreviewBtn");
  }

  RecordId AddSheet(const QString& name, Values values) {
    // The defaults go in front, so a value that the caller gives for the same field comes later
    // and wins. The INCH sheet relies on it: its width is 2.62 and not 3.
    values.insert(
        values.begin(),
        {{"LB_NAME", name}, {"LB_HEIGHT", 1}, {"LB_WIDTH", 3}, {"LB_ACROSS", 1}, {"LB_DOWN", 2}});
    return AddRecord(admin, admin.Common("LABEL.DBF"), "LB_ID", values);
  }

  const Path pdf = office.Root() / "labels.pdf";
  const Path layout_file = office.Root() / "address.lbl";
};

TEST_F(LabelsTest, EveryLabelMeetsItsSticker) {
  AddSheet("INCH", {{"LB_LEFT", 0.19},
                    {"LB_TOP", 0.5},
                    {"LB_WIDTH", 2.62},
                    {"LB_HGAP", 0.13},
                    {"LB_VGAP", 0.05},
                    {"LB_ACROSS", 3},
                    {"LB_DOWN", 10}});
  // The larger sheet has 30 labels, and the last one checked below has index 31, so 32 firms are
  // the fewest that will do.
  TReportForm& report = ReportOf(32);
  const struct {
    const char* sheet;
    // The pitch is the label plus its gap: 2.62 + 0.13 = 2.75 across and 1 + 0.05 = 1.05 down,
    // turned into millimetres. The A4 sheet is given in millimetres already.
    QPointF margin, pitch;
    int down;
  } sheets[] = {{"inch", QPointF(0.19, 0.5) * 25.4, QPointF(2.75, 1.05) * 25.4, 10},
                {"a4 3x7", {7.25, 15.15}, {66, 38.1}, 7}};
  for (const auto& sheet : sheets) {
    QPointF offset;
    Design(report, [&](QDialog& dialog, LabelPanel& panel) {
      Fill(dialog, "LabelLookupCombo", QString(sheet.sheet) + '\n');
      Place(dialog, "company.C_NAME", {37, 30});
      // The offset is read from the box itself, since a placed item moves to the grid and not to
      // the exact point of the click.
      offset = QPointF(panel.Layout().LabelItems.at(0).box.topLeft()) * 25.4 / 96;
      ExpectDialog("LabelPreviewForm", [&](QDialog& preview) {
        ExpectDialog("PrinterSetupForm", [](QDialog& setup) {
          TakePicture(setup, "label-printer-setup");
          Click(setup, "CancelBtn");
        });
        Click(preview, "PrintSetupBtn");
        // Positions are compared from the edge of the paper, so the printer's own margins must not
        // shift the labels.
        ExpectPrinting(pdf, {.unprintable = {6, 4, 6, 4}});  // what it cannot reach
        Click(preview, "PrintBtn");
        preview.close();
      });
      Click(dialog, "PreviewBtn");
    });
    const int per_page = 3 * sheet.down;
    // These are the first label, the end of the first row, both ends of the last row and the
    // second label on the next page. With 30 on a page, index 31 is page 2, row 0, column 1.
    for (const int index : {0, 2, per_page - 3, per_page - 1, per_page + 1}) {
      const auto [page, corner] = PlaceOfWord(pdf, QString("FIRM%1").arg(index + 1));
      const int row = index % per_page / 3;
      EXPECT_EQ(page, index / per_page + 1);
      EXPECT_NEAR(corner.x(), sheet.margin.x() + index % 3 * sheet.pitch.x() + offset.x(), 0.3)
          << sheet.sheet << ' ' << index;
      EXPECT_NEAR(corner.y(), sheet.margin.y() + row * sheet.pitch.y() + offset.y(), 0.3)
          << sheet.sheet << ' ' << index;
    }
  }
}

TEST_F(LabelsTest, ALayoutIsDrawnWithTheMouseSavedAndPrintedWhole) {
  TReportForm& report = ReportOf(100);
  std::vector<QRect> drawn;
  Design(report, [&](QDialog& dialog, LabelPanel& panel) {
    const QSize cell = panel.Layout().Cell();
    const auto box = [&](size_t item) { return panel.Layout().LabelItems.at(item).box; };
    // Two pixels inside the cell, so that a click there snaps back to the cell's own corner.
    const auto at = [&](int column, int line) {
      return QPoint(column * cell.width() + 2, line * cell.height() + 2);
    };
    Place(dialog, "company.C_NAME", at(1, 1));
    EXPECT_EQ(box(0).topLeft(), QPoint(cell.width(), cell.height()));
    // The second placing is refused, so the postcode after it becomes item 1.
    ExpectMessage(Msg::LabelFieldAlreadyPlaced);
    Place(dialog, "company.C_NAME", at(1, 4));
    Place(dialog, "company.C_ZIP", at(3, 5));
    // The item is gripped one column to the right of its corner, so it moves by the distance
    // dragged: two columns left and three lines up, from 3, 5 to 1, 2.
    DragAndDrop(panel, at(4, 5), panel, at(2, 2));
    EXPECT_EQ(box(1).topLeft(), QPoint(cell.width(), 2 * cell.height()));
    // A pixel inside the right edge is the grip for resizing. The edge goes to column 13 and the
    // box starts at column 1, which makes it 12 cells wide.
    DragAndDrop(panel, box(1).topRight() + QPoint(-1, 3), panel, at(13, 2));
    EXPECT_EQ(box(1).width(), 12 * cell.width());
    Place(dialog, "company.C_CITY", at(13, 2));

    Choose(dialog, "InsertText");
    Click(panel, at(1, 4));
    Type("Fragile\n");
    Choose(dialog, "InsertDate");
    Click(panel, at(1, 5));
    Choose(dialog, "InsertCounter");
    // A counter put at the very corner would hang over the edge, so it is pulled back until its
    // corner meets the label's.
    Click(panel, panel.rect().bottomRight());
    EXPECT_EQ(box(5).bottomRight(), panel.rect().bottomRight());
    TakePicture(dialog, "label-design");
    for (const LabelItem& item : panel.Layout().LabelItems) drawn.push_back(item.box);
    ExpectFileDialog(layout_file);
    Click(dialog, "SaveBtn");
  });
  EXPECT_THAT(ReadWholeFile(layout_file), HasSubstr("\r\n\r\nFragile\r\n1\r\n"));

  Design(report, [&](QDialog& dialog, LabelPanel& panel) {
    // Another sheet is chosen first, so the name checked after loading must come from the layout
    // file.
    Fill(dialog, "LabelLookupCombo", "letter\n");
    ExpectFileDialog(layout_file);
    Click(dialog, "LoadBtn");
    EXPECT_EQ(TextOf(dialog, "LabelLookupCombo"), "A4 2X7 99X38");
    for (size_t i = 0; i < drawn.size(); ++i)
      EXPECT_EQ(panel.Layout().LabelItems.at(i).box, drawn[i]);
    // The sheet has 2 x 7 = 14 labels, so page 8 starts with firm 7 x 14 + 1 = 99 and holds just
    // the last two.
    Print(dialog, 8, 8);

    // The menu command acts on the item under the right click. The popup is closed before the
    // command is chosen by name.
    QContextMenuEvent right_click(QContextMenuEvent::Mouse, drawn[0].center(),
                                  panel.mapToGlobal(drawn[0].center()));
    QApplication::sendEvent(&panel, &right_click);
    QApplication::activePopupWidget()->close();
    Choose(dialog, "RemoveField");
    EXPECT_FALSE(panel.Layout().LabelExists("C_NAME"));
  });
  EXPECT_THAT(
      PagesOf(pdf),
      ElementsAre(
          "FIRM99 FIRM100 10563 ΑΘΗΝΑ 10563 ΑΘΗΝΑ Fragile Fragile 10/03/2026 10/03/2026 99 100"));
  EXPECT_LT(PlaceOfWord(pdf, "ΑΘΗΝΑ").second.x() - PlaceOfWord(pdf, "10563").second.x(), 18)
      << "the gap is closed";
}

TEST_F(LabelsTest, ARefusedPlacementLeavesTheLabelToTheMouse) {
  Design(ReportOf(1), [&](QDialog& dialog, LabelPanel& panel) {
    const QSize cell = panel.Layout().Cell();
    const auto at = [&](int column, int line) {
      return QPoint(column * cell.width() + 2, line * cell.height() + 2);
    };
    for (const char* field : {"company.C_NAME", "company.C_ZIP", "company.C_CITY"})
      Place(dialog, field, at(1, 1 + static_cast<int>(panel.Layout().LabelItems.size())));
    ExpectMessage(Msg::LabelFieldAlreadyPlaced);
    Place(dialog, "company.C_ZIP", at(1, 5));
    // After the refusal no field may remain picked up, so this click adds nothing. The drag and
    // the right click that follow must also reach the panel as usual.
    Click(panel, at(1, 6));
    ASSERT_EQ(panel.Layout().LabelItems.size(), 3);
    DragAndDrop(panel, at(1, 1), panel, at(3, 5));
    EXPECT_EQ(panel.Layout().LabelItems[0].box.topLeft(),
              QPoint(3 * cell.width(), 5 * cell.height()));
    QContextMenuEvent right_click(QContextMenuEvent::Mouse, at(1, 6), panel.mapToGlobal(at(1, 6)));
    QApplication::sendEvent(&panel, &right_click);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget()->objectName(), "PopupMenu");
    QApplication::activePopupWidget()->close();
  });
}

// Each page of labels is a printer page of its own length, the first longer by the strip's top
// margin, so the labels follow each other evenly down the strip, each once, on the paper's width.
TEST_F(LabelsTest, AContinuousStripIsCutIntoPagesOfLabelsOnThePaperChosen) {
  // Ten labels of 1 inch make a page of 10 inches, and the top margin makes the first one 11.25.
  AddSheet("STRIP", {{"LB_TOP", 1.25}, {"LB_DOWN", 10}, {"LB_CONTIN", true}});
  constexpr int kLabels = 3000, kDown = 10;
  Design(ReportOf(kLabels), [&](QDialog& dialog, LabelPanel&) {
    Fill(dialog, "LabelLookupCombo", "strip\n");
    Place(dialog, "company.C_NAME", {1, 1});
    ExpectDialog("LabelPreviewForm", [&](QDialog& preview) {
      const auto& page = Find<QWidget>(preview, "PaintBox");
      // The preview is scaled to the window, so the proportion is compared and not the size: about
      // 0.52 for the first page and 0.58 for a later one.
      const auto shape = [&] { return static_cast<double>(page.width()) / page.height(); };
      ExpectDialog("PrinterSetupForm", [](QDialog& setup) {
        auto& papers = Find<QComboBox>(setup, "PaperCombo");
        ChooseItem(setup, "PaperCombo", papers.findText(QPageSize(QPageSize::A5).name()));
        Click(setup, "OkBtn");
      });
      Click(preview, "PrintSetupBtn");
      EXPECT_NEAR(shape(), 148 / (11.25 * 25.4), 0.02) << "the first page";
      TakePicture(preview, "label-strip-preview");
      ExpectPrinting(pdf, {.paper = {}});
      Click(preview, "PrintBtn");
      // Page and paper are looked at again after printing, because the run must not put the
      // preview back to another paper.
      Click(preview, "NextBtn");
      EXPECT_NEAR(shape(), 148 / (10 * 25.4), 0.02) << "a later page, after printing";
      ExpectDialog("PrinterSetupForm", [](QDialog& setup) {
        EXPECT_EQ(TextOf(setup, "PaperCombo"), QPageSize(QPageSize::A5).name());
        Click(setup, "CancelBtn");
      });
      Click(preview, "PrintSetupBtn");
      preview.close();
    });
    Click(dialog, "PreviewBtn");
  });

  QProcess info;
  info.start("pdfinfo", {"-f", "1", "-l", "2", FromPath(pdf)});
  ASSERT_TRUE(info.waitForFinished(60'000));
  const std::string pages = info.readAllStandardOutput().toStdString();
  // 3000 labels at 10 a page give 300 pages. A5 is 148 mm or about 420 points wide, 11.25 inches
  // are 810 points and 10 inches are 720.
  EXPECT_THAT(pages, testing::ContainsRegex("Pages: +300\n"));
  EXPECT_THAT(pages, testing::ContainsRegex("Page +1 size: +420 x 810 pts"));
  EXPECT_THAT(pages, testing::ContainsRegex("Page +2 size: +420 x 720 pts"));

  QProcess words;
  words.start("pdftotext", {"-bbox", FromPath(pdf), "-"});
  ASSERT_TRUE(words.waitForFinished(120'000));
  const QString boxes = words.readAllStandardOutput();
  std::map<int, int> seen;
  int page = 0, misplaced = 0;
  // Matches page tags as well as the firms' words, so one pass through the output knows which page
  // each word is on.
  static const QRegularExpression kTag(
      "<page |<word xMin=\"[-\\d.]+\" yMin=\"([-\\d.]+)\"[^>]*>FIRM(\\d+)<");
  for (const QRegularExpressionMatch& tag : kTag.globalMatch(boxes)) {
    if (tag.captured(0) == "<page ") {
      ++page;
      continue;
    }
    const int label = tag.captured(2).toInt();
    ++seen[label];
    const int line = (label - 1) % kDown;
    const double top = (page == 1 ? 1.25 : 0) + line;  // in inches, the label's
    const double y = tag.captured(1).toDouble() / 72;
    if (page != (label - 1) / kDown + 1 || y < top - 0.02 || y > top + 0.5) ++misplaced;
  }
  EXPECT_EQ(page, 300);
  EXPECT_EQ(seen.size(), kLabels);
  // The size check shows that 3000 different numbers were seen, and this one that none was printed
  // twice.
  EXPECT_EQ(std::ranges::count_if(seen, [](const auto& label) { return label.second != 1; }), 0);
  EXPECT_EQ(misplaced, 0);
}

// A smaller label brings in what lay outside it, as a move would, and each label prints only its
// own items, within itself.
TEST_F(LabelsTest, ASmallerLabelBringsItsItemsInsideAndNothingPrintsOutsideItsLabel) {
  AddSheet("SHORT", {{"LB_WIDTH", 5}});
  AddSheet("NARROW", {{"LB_WIDTH", 1.5}, {"LB_LEFT", 0.5}});
  const QString today = FormatDate(admin.Today());
  Design(ReportOf(3), [&](QDialog& dialog, LabelPanel& panel) {
    Fill(dialog, "LabelLookupCombo", "a4 2x7\n");
    Place(dialog, "company.C_NAME", {2, 2});
    Choose(dialog, "InsertDate");
    Click(panel, QPoint(2, panel.height() - 2));
    // Taken as a copy, because the change of sheet moves the item itself.
    const QRect low = panel.Layout().LabelItems.at(1).box;
    // The shorter label is 1 inch, 96 pixels, high. If the date did not lie below that, the test
    // would prove nothing.
    ASSERT_GT(low.bottom(), 96) << "below the shorter label";
    Fill(dialog, "LabelLookupCombo", "short\n");
    const QRect inside = panel.Layout().LabelItems.at(1).box;
    EXPECT_EQ(inside.left(), low.left());
    EXPECT_EQ(inside.bottom(), panel.height() - 1) << "at the edge";
    TakePicture(dialog, "label-design-short");
    Print(dialog);
  });
  QProcess reader;
  reader.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", FromPath(pdf), "-"});
  reader.waitForFinished(60'000);
  const QString boxes = reader.readAllStandardOutput();
  for (int label = 1; label <= 2; ++label) {
    int dates_on_label = 0;
    static const QRegularExpression kWord("yMin=\"([-\\d.]+)\"[^>]*>([^<]+)<");
    for (const QRegularExpressionMatch& word : kWord.globalMatch(boxes)) {
      const double y = word.captured(1).toDouble() / 72;
      // The labels are 1 inch high and start at the top of the page, so label 2 covers 1 to 2
      // inches. Two dates or none in that range would mean that one had strayed.
      if (word.captured(2) == today && y > label - 1 - 0.05 && y < label) ++dates_on_label;
    }
    EXPECT_EQ(dates_on_label, 1) << label;
  }

  Design(ReportOf(0), [&](QDialog& dialog, LabelPanel& panel) {
    Fill(dialog, "LabelLookupCombo", "narrow\n");
    Choose(dialog, "InsertText");
    Click(panel, QPoint(2, 2));
    Type("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\n");
    ASSERT_GT(panel.Layout().LabelItems.at(0).box.width(), panel.width()) << "wider than it";
    Print(dialog);
  });
  QProcess renderer;
  // At 72 dots to the inch one pixel is one point, so the label's right edge lies at (0.5 + 1.5) x
  // 72 = 144. The test below allows one more pixel.
  renderer.start("pdftoppm", {"-f", "1", "-l", "1", "-r", "72", "-gray", "-png", FromPath(pdf)});
  ASSERT_TRUE(renderer.waitForFinished(60'000));
  const QImage page = QImage::fromData(renderer.readAllStandardOutput(), "PNG");
  int outside = 0, inside = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (qGray(page.pixel(x, y)) < 128) ++(x > (0.5 + 1.5) * 72 + 1 ? outside : inside);
    }
  }
  // An empty page would also have nothing outside, so some dark pixels must lie inside.
  EXPECT_GT(inside, 0);
  EXPECT_EQ(outside, 0);
}

TEST_F(LabelsTest, ItemsStayOnTheLabelAndInSightAndValuesAreCutToTheirBoxes) {
  AddSheet("WIDE", {{"LB_WIDTH", 15}});
  AddCompany(QString(20, 'B'));
  AddCompany(QString(9, 'C'));  // shorter than its box, but with less than three letters to spare
  Design(ReportOf(1), [&](QDialog& dialog, LabelPanel& panel) {
    Fill(dialog, "LabelLookupCombo", "wide\n");
    Place(dialog, "company.C_NAME", {1, 1});
    // A reference, so it shows the item after each drag. It is no longer read once a second item
    // is added.
    const QRect& box = panel.Layout().LabelItems.at(0).box;
    const QScrollArea& desk = *dialog.findChild<QScrollArea*>();
    const QScrollBar& across = *desk.horizontalScrollBar();
    ASSERT_GT(across.maximum(), 0) << "the label is wider than the window";
    DragAndDrop(panel, box.center(), panel, {panel.width() - 10, box.center().y()});
    EXPECT_EQ(box.right(), panel.width() - 1);
    EXPECT_GE(across.value() + desk.viewport()->width(), box.right()) << "it is scrolled into view";

    // The edge is pulled to 3 pixels from the left, but a box does not get narrower than 5.
    DragAndDrop(panel, box.topRight() + QPoint(-1, 3), panel, {box.left() + 3, 3});
    EXPECT_EQ(box.width(), 5);
    // Pulling the edge far beyond the label stops at the label's last pixel.
    DragAndDrop(panel, box.topRight() + QPoint(-1, 3), panel, {panel.width() + 90, 3});
    EXPECT_EQ(box.right(), panel.width() - 1);
    DragAndDrop(panel, box.center(), panel, {1, 1});
    const int cell = panel.Layout().Cell().width();
    DragAndDrop(panel, box.topRight() + QPoint(-1, 3), panel, {10 * cell + 2, 3});
    EXPECT_EQ(box.width(), 10 * cell);

    // A text is cut to its box too, but it needs no room to spare.
    Choose(dialog, "InsertText");
    Click(panel, QPoint(1, 3 * panel.Layout().Cell().height() + 1));
    Type("Fragile\n");
    const QRect text = panel.Layout().LabelItems.at(1).box;
    DragAndDrop(panel, text.topRight() + QPoint(-1, 3), panel, {text.left() + 3, text.top() + 3});
    EXPECT_EQ(panel.Layout().LabelItems.at(1).box.width(), 5);
    Print(dialog);
  });
  // About three letters' width is left free at the right of the box.
  const QString printed = PagesOf(pdf).join(' ');
  // The box is 10 cells wide and both names come out with 6 to 8 letters. Even the one of 9
  // letters is cut, since the free space is kept for it as well.
  for (const char* letters : {"B+", "C+"}) {
    const QString cut = QRegularExpression(letters).match(printed).captured();
    EXPECT_GE(cut.size(), 6) << cut.toStdString();
    EXPECT_LE(cut.size(), 8) << cut.toStdString();
  }
  // At 5 pixels wide, the box of the text has room for its first letter and no more.
  EXPECT_TRUE(printed.contains(QRegularExpression("\\bF\\b"))) << printed.toStdString();
  EXPECT_FALSE(printed.contains("Fr")) << printed.toStdString();
}

TEST_F(LabelsTest, WhatCannotBeLoadedSavedOrPrintedIsReported) {
  AddSheet("NONE", {{"LB_ACROSS", 0}});
  Design(ReportOf(1), [&](QDialog& dialog, LabelPanel& panel) {
    Place(dialog, "company.C_CITY", {1, 1});
    const auto load = [&](const char* content, Msg message) {
      ReplaceFile(layout_file, content);
      ExpectFileDialog(layout_file);
      ExpectMessage(message);
      Click(dialog, "LoadBtn");
    };
    // The file breaks off in the middle of an item. Loading has to fail as a whole and leave the
    // city that was placed before.
    load("1\nSans\n0\n10\n0000\nC_NAME\nName\n0\n0\n", Msg::LayoutNotLoaded);
    EXPECT_TRUE(panel.Layout().LabelExists("C_CITY"));
    WatchFileChanges([](const FileChange&) { throw Error("disk full"); });
    ExpectFileDialog(office.Root() / "other.lbl");
    ExpectMessage(Msg::LayoutNotSaved);
    Click(dialog, "SaveBtn");
    // Removed at once, because the layout files that the test writes next would fail too.
    WatchFileChanges({});

    Fill(dialog, "LabelLookupCombo", "none\n");
    ExpectMessage(Msg::SheetHasNoLabels);
    Click(dialog, "PreviewBtn");
    // No sheet has the number 999, so the current one stays chosen. The layout is loaded in spite
    // of the message, and its date item takes on the program's own date format.
    load(
        "999\nSans\n0\n10\n0000\nP_L_NAME\nSurname\n0\n0\n0\n80\n13\n\nDD.MM."
        "YY\n2\n0\n20\n40\n13\n",
        Msg::LabelFieldNotInReport);
    EXPECT_EQ(TextOf(dialog, "LabelLookupCombo"), "NONE") << "the sheet that is gone";
    EXPECT_EQ(panel.Layout().LabelItems.back().text, DateFormat().toUpper());
    // The sheet still has no labels across, but the field that the report lacks is reported first.
    ExpectMessage(Msg::LabelFieldNotInReport);
    Click(dialog, "PreviewBtn");
  });
}

TEST_F(LabelsTest, AnEmptyTableOffersTheDefaultsAndKeepsTheChangeThatMakesTheRow) {
  const std::pair<const char*, std::function<void(QDialog&)>> first_changes[] = {
      {"click", [](QDialog& dialog) { Click(dialog, "Continuous"); }},
      {"keys", [](QDialog& dialog) {
         Focus(Find(dialog, "LabelWidth"));
         Press(Qt::Key_End);
         Press(Qt::Key_Backspace);
         // End, Backspace and 9 turn 2.62 into 2.69. The first of these changes makes the row, and
         // the text being typed must survive that.
         Type("9");
         EXPECT_EQ(TextOf(dialog, "LabelWidth"), "2.69");
       }}};
  for (const auto& [how, change] : first_changes) {
    SCOPED_TRACE(how);
    {
      // The block closes the table before the dialog opens it. Emptying it here also removes the
      // row that the first pass saved.
      Table sheets(admin.Common("LABEL.DBF"));
      for (sheets.First(); !sheets.IsEmpty();) sheets.Delete();
    }
    ExpectDialog("LabelDefinitionForm", [&](QDialog& dialog) {
      QStringList shown;
      for (const char* box : {"Name", "PageTop", "PageLeft", "LabelHeight", "LabelWidth", "HGap",
                              "VGap", "Across", "Down"})
        shown << TextOf(dialog, box);
      EXPECT_EQ(shown.join(' '), "Default Label 0.50 0.18 1.00 2.62 0.12 0.00 3 10");
      EXPECT_FALSE(Find<QCheckBox>(dialog, "Continuous").isChecked());
      EXPECT_EQ(Find<QComboBox>(dialog, "UnitsCombo").currentIndex(), 0);
      change(dialog);
      Click(dialog, "NavigatorPost");
      Click(dialog, "CloseBtn");
    });
    Choose(Open<TReportForm>(admin), "LabelDefinition");
    const std::vector<Record> rows = RowsOf(admin.Common("LABEL.DBF"));
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0]["LB_NAME"].AsString(), "Default Label");
    // The names are compared as text, since how is a pointer to characters.
    EXPECT_EQ(rows[0]["LB_CONTIN"].AsBoolean(), how == std::string("click"));
    EXPECT_DOUBLE_EQ(rows[0]["LB_WIDTH"].AsFloat(), how == std::string("click") ? 2.62 : 2.69);
    EXPECT_EQ(rows[0]["LB_DOWN"].AsInteger(), 10);
  }
}

TEST_F(LabelsTest, ASheetIsDefinedInEitherUnit) {
  ExpectDialog("LabelDefinitionForm", [&](QDialog& dialog) {
    Click(dialog, "NavigatorInsert");
    Fill(dialog, "Name", "Parcels");
    // The comma is taken as a decimal point. The arrow key would go past 5 inches, so the value
    // stops at 5.00.
    Fill(dialog, "LabelHeight", "4,95");
    Press(Qt::Key_Up);
    EXPECT_EQ(TextOf(dialog, "LabelHeight"), "5.00");
    ChooseItem(dialog, "UnitsCombo", 1);
    // 2.62 x 25.4 = 66.548, shown as 66.55. Going back has to give 2.62 again without a rounding
    // error.
    EXPECT_EQ(TextOf(dialog, "LabelWidth"), "66.55");
    ChooseItem(dialog, "UnitsCombo", 0);
    EXPECT_EQ(TextOf(dialog, "LabelWidth"), "2.62");
    Focus(Find(dialog, "LabelHeight"));
    Press(Qt::Key_Up);
    EXPECT_EQ(TextOf(dialog, "LabelHeight"), "5.10") << "a change of unit sets wider limits";
    ChooseItem(dialog, "UnitsCombo", 1);
    // The tab leaves the field, and that raises the 0 to the smallest number allowed, 1.
    Fill(dialog, "Across", "0\t");
    EXPECT_EQ(TextOf(dialog, "Across"), "1");
    TakePicture(dialog, "label-definition");
    Fill(dialog, "Down", "many");
    // Text that is no number stops the saving and leaves the dialog open for another try.
    ExpectMessage(Msg::BadNumber);
    Click(dialog, "NavigatorPost");
    Fill(dialog, "Down", "250");
    Click(dialog, "NavigatorPost");
    Click(dialog, "CloseBtn");
  });
  Choose(Open<TReportForm>(admin), "LabelDefinition");
  const Record sheet = RowsOf(admin.Common("LABEL.DBF")).back();
  EXPECT_EQ(sheet["LB_NAME"].AsString(), "Parcels");
  EXPECT_EQ(sheet["LB_ID"].AsInteger(), 8);
  // 5.10 inches x 25.4 = 129.54, because the sheet is saved in the unit that was chosen last. The
  // 250 labels down were cut to the limit of 100.
  EXPECT_DOUBLE_EQ(sheet["LB_HEIGHT"].AsFloat(), 129.54);
  EXPECT_EQ(sheet["LB_DOWN"].AsInteger(), 100);
  EXPECT_EQ(sheet["LB_UNITS"].AsInteger(), 1);
}

}  // namespace
}  // namespace vantorel::test
