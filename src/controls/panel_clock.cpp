/*
 * Paints a status-line clock or a resource display as a row of bevelled cells. CellsNow works out
 * what ought to be visible, and paintEvent draws it and keeps it in shown_. A timer compares the
 * two and asks for a repaint when they differ. The mode, the key states and the clock width also
 * enter the size hint, so their setters tell the layout.
 */
#include "controls/panel_clock.h"

#include <qdrawutil.h>

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "controls/form.h"
#include "dataset/formats.h"

namespace vantorel {
namespace {

constexpr std::chrono::milliseconds kTick{200};

}  // namespace

TKVPanelClock::TKVPanelClock(const AppContext& context) : context_(context) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setMinimumWidth(clock_width_);
  startTimer(kTick);
}

void TKVPanelClock::SetPanelMode(TPanelMode mode) {
  // Setting the same mode again must not reach the swap, or Hint would describe the other mode.
  if (std::exchange(mode_, mode) == mode) return;
  std::swap(Hint, Hint2);
  updateGeometry();
  update();
}

void TKVPanelClock::SetAlertFont(const QFont& font, const QColor& color) {
  alert_font_ = font;
  alert_color_ = color;
  // A font set here takes effect only with matching off, since paintEvent otherwise uses the
  // control's own font in red.
  AlertMatchFont = false;
  update();
}

void TKVPanelClock::SetShowKeyStates(bool show) {
  // No update() is needed: on a visible clock the next tick finds the cells changed.
  show_key_states_ = show;
  updateGeometry();
}

void TKVPanelClock::SetClockWidth(int width) {
  clock_width_ = width;
  setMinimumWidth(width);
  updateGeometry();
}

QSize TKVPanelClock::sizeHint() const {
  // Room for three equal cells, each as wide as the given text plus 12 pixels.
  const auto three = [this](const QString& widest) {
    return 3 * (fontMetrics().horizontalAdvance(widest) + 12);
  };
  const int clock = clock_width_ + (show_key_states_ ? three("CAPS") : 0);
  return {mode_ == pmClock ? clock : std::max(clock, three("USR:100%")),
          fontMetrics().height() + 4};
}

std::vector<TKVPanelClock::Cell> TKVPanelClock::CellsNow() const {
  std::vector<Cell> cells;
  if (mode_ == pmResources) {
    const int free = context_.FreeResources();
    const QString percent = QString::number(free) + '%';
    // The comparison is strict: at a level of 20, 19 percent raises the alert and 20 does not.
    AddThreeCells(cells, 0, {"GDI:" + percent, "SYS:" + percent, "USR:" + percent},
                  free < alert_level_);
    return cells;
  }
  cells.push_back({{0, 0, clock_width_, height()}, FormatLongTime(context_.Now().time())});
  if (show_key_states_) {
    const LockKeys keys = ReadKeys();
    // A key that is off gives an empty text, so its cell keeps its place and bevel.
    AddThreeCells(cells, clock_width_ + Space,
                  {keys.num ? "NUM" : "", keys.caps ? "CAPS" : "", keys.scroll ? "SCRL" : ""},
                  false);
  }
  return cells;
}

void TKVPanelClock::AddThreeCells(std::vector<Cell>& cells, int left, const QStringList& texts,
                                  bool alert) const {
  // With a width of 300, left at 97 and Space 1, a third is 200 / 3 = 66. The cells start at 97,
  // 164 and 231, and the last is 300 - 1 - 231 = 68 wide, taking up what the division left over.
  const int third = (width() - left - 3 * Space) / 3;
  for (int i = 0; i < 3; ++i, left += third + Space) {
    const int cell_width = i < 2 ? third : width() - Space - left;
    // On a narrow control the width can shrink to nothing or go negative; a cell with no room
    // inside its bevel is left out.
    if (cell_width > 2 * BevelWidth)
      cells.push_back({{left, 0, cell_width, height()}, texts[i], alert});
  }
}

void TKVPanelClock::timerEvent(QTimerEvent*) {
  if (isVisible() && CellsNow() != shown_) update();
}

void TKVPanelClock::paintEvent(QPaintEvent*) {
  // Stored on every paint, whatever caused it, so the next tick compares with what was really
  // drawn.
  shown_ = CellsNow();
  QPainter painter(this);
  for (const Cell& cell : shown_) {
    if (Bevel != bvNone)
      qDrawShadePanel(&painter, cell.bounds, palette(), Bevel == bvLowered, BevelWidth);
    const QColor alert_color = AlertMatchFont ? Qt::red : alert_color_;
    painter.setFont(cell.alert && !AlertMatchFont ? alert_font_ : font());
    painter.setPen(cell.alert ? alert_color : palette().color(QPalette::WindowText));
    painter.drawText(cell.bounds, Qt::AlignCenter, cell.text);
  }
}

void TKVPanelClock::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  // The mode changes before OnClick runs, so a handler that reads PanelMode() sees the new one.
  if (AllowClick) SetPanelMode(mode_ == pmClock ? pmResources : pmClock);
  Guard(this, OnClick);
}

// The hint offers a click, so a clock that takes none shows none.
bool TKVPanelClock::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip || !AllowClick) return QWidget::event(event);
  const TForm* form = TForm::Of(this);
  // The row has to follow the mode just as Hint does after the swap, since Hint is handed over as
  // the built-in text.
  const char* row = mode_ == pmClock ? "ClockHint" : "ResourcesHint";
  QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                     form != nullptr ? form->SharedText(row, Hint) : Hint, this);
  return true;
}

}  // namespace vantorel
