/*
 * Previews a document page by page and lets the user zoom, print, change the setup and drag grips
 * on the page. ShowPage has PageView record the page once as a picture in printer dots, which is
 * then replayed at any zoom without asking the document again. Whatever may alter the layout goes
 * through ChangeLayout, which lays the pages out again and shows the current one. LayOut has to
 * come before the first ShowPage, since the page count depends on it.
 */
#include "output/printing/preview_form.h"

#include <QMouseEvent>
#include <QPicture>

#include "controls/look.h"

namespace vantorel {
namespace {

constexpr int kBorder = 15;  // around the page

}  // namespace

// One page, recorded in the printer's dots and stretched to the widget.
class TPreviewForm::PageView : public QWidget {
 public:
  explicit PageView(TPreviewForm& form) : form_(form) {
    setObjectName("PaintBox");
    setMouseTracking(true);
  }

  // Calls the document outside the paint event, as Paint requires. If Paint throws, the picture
  // recorded before stays.
  void Record() {
    QPicture page;
    QPainter painter(&page);
    form_.pages_.Paint(painter, form_.CurrentPage);
    // The picture is complete only once its painter has ended.
    painter.end();
    page_ = page;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);  // a picture does not record the pen that it starts with
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.scale(Scale(), Scale());
    painter.drawPicture(0, 0, page_);
  }

  void mousePressEvent(QMouseEvent* event) override {
    // The grip is chosen at the press and stays the one that is dropped, wherever the pointer
    // goes.
    if (event->button() == Qt::LeftButton) held_ = GripUnder(*event);
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (event->buttons() != Qt::NoButton) return;
    const std::optional<Grip> grip = GripUnder(*event);
    setCursor(grip ? grip->cursor : Qt::ArrowCursor);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    const std::optional<Grip> grip = std::exchange(held_, {});
    // The grip is taken out of held_ before it is dropped, so that it cannot be dropped twice.
    // Going through ChangeLayout shows its effect at once.
    if (grip) Guard(this, [&] { form_.ChangeLayout([&] { grip->drop(InDots(*event)); }); });
  }

 private:
  // A page 2550 dots wide on a widget of 850 gives a third, so a click at 100 is dot 300. The
  // width of page_ is kept at 1 or more by ShowPage.
  double Scale() const { return static_cast<double>(width()) / form_.page_.width(); }
  QPoint InDots(const QMouseEvent& event) const { return (event.position() / Scale()).toPoint(); }
  std::optional<Grip> GripUnder(const QMouseEvent& event) const {
    return form_.pages_.GripAt(form_.CurrentPage, InDots(event));
  }

  TPreviewForm& form_;
  QPicture page_;
  std::optional<Grip> held_;
};

TPreviewForm::TPreviewForm(QWidget* parent, AppContext& context, TPrinter& printer,
                           PagePainter& pages, const QString& name, const QString& caption)
    : TDialog(parent, context, name, caption),
      printer_(printer),
      pages_(pages),
      paper_(Paper::Of(printer)),
      PaintBox(new PageView(*this)) {
  BuildControls();
  resize(1000, 700);  // when it is no longer maximised
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  Maximise(*this);
}

void TPreviewForm::BuildControls() {
  const auto tool = [](const char* name, const char* icon, const char* hint, Handler click) {
    QToolButton* button = SpeedButton(name, icon, hint, std::move(click));
    button->setIconSize({22, 22});
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
  };
  const auto zoom = [this](Zoom to) { return [this, to] { SetZoom(to); }; };
  // Copies the handler, because the reference passed in does not outlive the call while the button
  // does.
  const auto change = [this](const Handler& how) { return [this, how] { ChangeLayout(how); }; };
  FirstBtn = tool("FirstBtn", "first", "First Page", [this] { ShowPage(1); });
  PriorBtn = tool("PriorBtn", "prior", "Previous Page", [this] { ShowPage(CurrentPage - 1); });
  NextBtn = tool("NextBtn", "next", "Next Page", [this] { ShowPage(CurrentPage + 1); });
  LastBtn = tool("LastBtn", "last", "Last Page", [this] { ShowPage(pages_.PageCount()); });
  PageSetupBtn =
      tool("PageSetupBtn", "page-setup", "Page Setup", change([this] { OnPageSetup(this); }));
  QWidget* TopPanel = Panel(
      Row{tool("FullPageBtn", "whole-page", "Fit in Window", zoom(Zoom::FitInWindow)),
          tool("PageWidthBtn", "page-width", "Page Width", zoom(Zoom::PageWidth)),
          tool("Btn100", "full-size", "100 %", zoom(Zoom::FullSize)), Stretch(), FirstBtn, PriorBtn,
          StatusPanel, NextBtn, LastBtn, Stretch(), PageSetupBtn,
          tool("PrintSetupBtn", "printer-setup", "Print Setup", change([this] {
                 printer_.SetUp(*this);
                 Fire(OnPrinterSetUp);
               })),
          tool("PrintBtn", "print", "Print", change([this] { printer_.Print(*this, pages_); })),
          tool("CloseBtn", "exit", "Exit", [this] { accept(); })},
      6);

  ScrollBox->setWidget(Panel(Column{Row{Stretch(), PaintBox, Stretch()}, Stretch()}, kBorder));
  ScrollBox->widget()->layout()->setSpacing(0);
  ScrollBox->setWidgetResizable(true);
  ScrollBox->setFrameShape(QFrame::NoFrame);
  ScrollBox->setBackgroundRole(QPalette::Mid);
  SetContent(Column{TopPanel, Grow(ScrollBox)}, 0);
  ScrollBox->setFocus();
}

void TPreviewForm::FormShow() {
  // The button is shown only when the caller has set a handler for it, which is why this waits
  // until the form is shown.
  PageSetupBtn->setVisible(static_cast<bool>(OnPageSetup));
  paper_ = Paper::Of(printer_);
  pages_.LayOut(printer_, Medium::Preview);
  ShowPage(1);
}

// Also after a change that has failed, for it may have laid the pages out for the printer.
void TPreviewForm::ChangeLayout(const Handler& change) {
  Guard(this, change);
  paper_ = Paper::Of(printer_);
  pages_.LayOut(printer_, Medium::Preview);
  ShowPage(CurrentPage);
  // ShowPage zooms only if the page's size in dots differs, but the resolution can change the
  // scale too.
  SetZoom(zoom_);
}

void TPreviewForm::ShowPage(int page) {
  const int total = pages_.PageCount();
  // The clamp lets the buttons ask for a page too many or too few, and brings the user back to the
  // last page when a change has left fewer. It needs a count of at least 1.
  CurrentPage = std::clamp(page, 1, total);
  const QSizeF paper = QSizeF(paper_.size) / paper_.dots_per_inch;
  // Worked out for each page shown, because a strip's first page can be longer than the others. A
  // page 4 inches wide at 300 dots per inch is 1200 dots.
  const QSize shown = (pages_.PageSize(CurrentPage, paper) * paper_.dots_per_inch).toSize();
  if (shown.expandedTo({1, 1}) != page_) {
    page_ = shown.expandedTo({1, 1});
    SetZoom(zoom_);
  }
  StatusPanel->setText(Context().GetLangMessage(Msg::PageOfPages).arg(CurrentPage).arg(total));
  for (QToolButton* back : {FirstBtn, PriorBtn}) back->setEnabled(CurrentPage > 1);
  for (QToolButton* on : {NextBtn, LastBtn}) on->setEnabled(CurrentPage < total);
  // Comes last, since it paints the page that CurrentPage names by now.
  PaintBox->Record();
}

void TPreviewForm::SetZoom(Zoom zoom) {
  zoom_ = zoom;
  QSize room = ScrollBox->size() - QSize(2 * kBorder, 2 * kBorder);
  // The height is left open, so that the width alone decides the scale.
  if (zoom == Zoom::PageWidth) room = {width() - 3 * kBorder, QWIDGETSIZE_MAX};
  // The division is between whole numbers: a printer of 300 dots on a screen of 96 gives 3, which
  // shows 2550 dots as 850 pixels. The minimum of 1 covers a printer coarser than the screen.
  if (zoom == Zoom::FullSize) room = page_ / std::max(paper_.dots_per_inch / logicalDpiY(), 1);
  // The page keeps its proportions within the room, and a very small window still leaves it 50 by
  // 50 pixels to fit in.
  PaintBox->setFixedSize(page_.scaled(room.expandedTo({50, 50}), Qt::KeepAspectRatio));
}

void TPreviewForm::resizeEvent(QResizeEvent* event) {
  TDialog::resizeEvent(event);
  // The room depends on the window, so the chosen zoom is worked out again.
  SetZoom(zoom_);
}

}  // namespace vantorel
