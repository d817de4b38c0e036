#pragma once

#include <QScrollArea>

#include "output/printing/printer.h"

namespace vantorel {

// Shows a document one page at a time as it will print, and lets the user drag its grips.
class TPreviewForm : public TDialog {
 public:
  // `name` is the form's key in the translation table and in the guide.
  TPreviewForm(QWidget* parent, AppContext& context, TPrinter& printer, PagePainter& pages,
               const QString& name = "PreviewForm", const QString& caption = "Print Preview");

  // Shows a dialog that changes the pages. Without it there is no button for that.
  std::function<void(QWidget* over)> OnPageSetup;
  // After the printer has been set up, while the pages are still on show.
  Handler OnPrinterSetUp;

 protected:
  void FormShow() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class PageView;
  enum class Zoom { FitInWindow, PageWidth, FullSize };

  void BuildControls();
  void ChangeLayout(const Handler& change);
  void ShowPage(int page);
  void SetZoom(Zoom zoom);

  TPrinter& printer_;
  PagePainter& pages_;
  Paper paper_;
  QSize page_{1, 1};  // the page on show, in dots
  int CurrentPage = 1;
  Zoom zoom_ = Zoom::FitInWindow;

  QScrollArea* ScrollBox = new QScrollArea;
  PageView* PaintBox;
  QLabel* StatusPanel = Label("StatusPanel");
  QToolButton *FirstBtn, *PriorBtn, *NextBtn, *LastBtn, *PageSetupBtn;
};

}  // namespace vantorel
