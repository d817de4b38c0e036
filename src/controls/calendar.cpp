#include "controls/calendar.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpressionValidator>

#include "controls/editors.h"
#include "controls/guard.h"
#include "controls/layout.h"
#include "controls/spin_button.h"
#include "core/months.h"

namespace vantorel {
namespace {

constexpr int kWeek = 7;
constexpr int kRows = 7;
constexpr int kDaysInView = kWeek * (kRows - 1);
constexpr int kMargin = 3;
constexpr int kLastYear = 9999;

const QColor kToday(255, 0, 0);
const QColor kOtherMonth(128, 128, 128);
const QColor kMarked(0, 128, 0);

}  // namespace

TKVCalendar::TKVCalendar(const AppContext& context)
    : context_(context), names_(CalendarNamesOf(context)), date_(context.Today()) {
  setObjectName("Calendar");
  setFocusPolicy(Qt::StrongFocus);
}

void TKVCalendar::SetDate(QDate date) {
  if (date.year() < 1 || date.year() > kLastYear || date == date_) return;
  date_ = date;
  update();
  Fire(OnChange);
}

void TKVCalendar::ShowMonth(int year, int month) {
  SetDate({year, month, std::min(date_.day(), QDate(year, month, 1).daysInMonth())});
}

void TKVCalendar::MarkDays() {
  if (LookupTable == nullptr || !LookupTable->IsOpen()) return;
  ClearMarks();
  const QDate first(date_.year(), date_.month(), 1);
  Table month;
  month.OpenLike(*LookupTable);
  month.SetRange(Including({LookupID, first}),
                 Including({LookupID, first.addDays(first.daysInMonth() - 1)}));
  const Field& day = month[month.KeyFieldNames().at(1)];
  month.ForEachRow([&] { DayMarks.insert(day.AsDate()); });
}

void TKVCalendar::ClearMarks() {
  DayMarks.clear();
  update();
}

QDate TKVCalendar::FirstInView() const {
  const QDate first(date_.year(), date_.month(), 1);
  return first.addDays(-((first.dayOfWeek() - StartOfWeek + kWeek) % kWeek));
}

QRect TKVCalendar::CellRect(int column, int row) const {
  const auto corner = [this](int x, int y) {
    return QPoint(kMargin + (width() - 2 * kMargin) * x / kWeek,
                  kMargin + (height() - 2 * kMargin) * y / kRows);
  };
  return {corner(column, row), corner(column + 1, row + 1) - QPoint(1, 1)};
}

QRect TKVCalendar::RectOf(QDate day) const {
  const int index = static_cast<int>(FirstInView().daysTo(day));
  return CellRect(index % kWeek, index / kWeek + 1);
}

std::optional<QDate> TKVCalendar::DayAt(QPoint at) const {
  for (int index = 0; index < kDaysInView; ++index) {
    if (const QDate day = FirstInView().addDays(index); RectOf(day).contains(at)) return day;
  }
  return {};
}

QSize TKVCalendar::sizeHint() const {
  return {(fontMetrics().horizontalAdvance("00") + 14) * kWeek + 2 * kMargin,
          (fontMetrics().height() + 6) * kRows + 2 * kMargin};
}

void TKVCalendar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Mid));
  painter.setBrush(palette().base());
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);

  QFont bold = font();
  bold.setBold(true);
  painter.setFont(bold);
  painter.setPen(palette().color(QPalette::Text));
  for (int column = 0; column < kWeek; ++column) {
    const int weekday = FirstInView().addDays(column).dayOfWeek();
    painter.drawText(CellRect(column, 0), Qt::AlignCenter, names_.short_days.value(weekday - 1));
  }
  for (int index = 0; index < kDaysInView; ++index) PaintDay(painter, FirstInView().addDays(index));
}

// A day can be chosen, marked and today all at once. The mark has the fill, the choice a frame, and
// today, whose red cannot be read on a fill, then has a red line below it.
void TKVCalendar::PaintDay(QPainter& painter, QDate day) const {
  const QRectF cell = QRectF(RectOf(day)).adjusted(1.5, 1.5, -1.5, -1.5);
  const bool in_month = day.month() == date_.month();
  const bool marked = in_month && IsMarked(day);
  const bool today = day == context_.Today();
  const QColor accent = palette().color(QPalette::Highlight);

  painter.setPen(day == date_ ? QPen(accent, 2) : QPen(Qt::NoPen));
  painter.setBrush(Qt::NoBrush);
  if (day == date_) painter.setBrush(QColor(accent.red(), accent.green(), accent.blue(), 40));
  painter.drawRoundedRect(cell, 3, 3);
  if (marked) {
    const int inset = day == date_ ? 2 : 0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMarked);
    painter.drawRoundedRect(cell.adjusted(inset, inset, -inset, -inset), 3, 3);
    if (today)
      painter.fillRect(QRectF(cell.left() + 4, cell.bottom() - 3, cell.width() - 8, 2), kToday);
  }

  QColor ink = in_month ? palette().color(QPalette::Text) : kOtherMonth;
  if (today) ink = kToday;
  if (marked) ink = Qt::white;
  QFont face = font();
  face.setBold(today);
  painter.setFont(face);
  painter.setPen(ink);
  painter.drawText(RectOf(day), Qt::AlignCenter, QString::number(day.day()));
}

void TKVCalendar::Pick(QDate day) {
  if (ReadOnly) return;
  Guard(this, [&] {
    Fire(OnClick);
    SetDate(day);
  });
}

void TKVCalendar::mousePressEvent(QMouseEvent* event) {
  const std::optional<QDate> day = DayAt(event->pos());
  if (day && event->button() == Qt::LeftButton) Pick(*day);
}

void TKVCalendar::mouseDoubleClickEvent(QMouseEvent* event) {
  if (DayAt(event->pos()) && event->button() == Qt::LeftButton) Guard(this, OnDblClick);
}

void TKVCalendar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      return Pick(date_.addDays(-1));
    case Qt::Key_Right:
      return Pick(date_.addDays(1));
    case Qt::Key_Up:
      return Pick(date_.addDays(-kWeek));
    case Qt::Key_Down:
      return Pick(date_.addDays(kWeek));
    case Qt::Key_PageUp:
      return Pick(date_.addMonths(-1));
    case Qt::Key_PageDown:
      return Pick(date_.addMonths(1));
    default:
      QWidget::keyPressEvent(event);
  }
}

TKVCalendarPanel::TKVCalendarPanel(const AppContext& context)
    : Calendar(new TKVCalendar(context)),
      MonthCombo(
          Untranslated(Choice("MonthCombo", MonthNames(context),
                              [this] { Calendar->SetMonth(MonthCombo->currentIndex() + 1); }))),
      YearEdit(Narrow(new QLineEdit, 7)) {
  setObjectName("CalendarPanel");
  MonthCombo->setMaxVisibleItems(MonthCombo->count());
  YearEdit->setObjectName("YearEdit");
  YearEdit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,4}"), this));
  On(YearEdit, &QLineEdit::textEdited, [this] { Calendar->SetYear(YearEdit->text().toInt()); });
  On(YearEdit, &QLineEdit::editingFinished, [this] { ShowMonthAndYear(); });
  AddSpinButtons(
      *YearEdit, "Year", [this] { Calendar->SetYear(SelectedDate().year() + 1); },
      [this] { Calendar->SetYear(SelectedDate().year() - 1); });
  Calendar->StartOfWeek = 1;
  Calendar->OnChange = [this] {
    ShowMonthAndYear();
    Fire(OnChange);
  };
  setLayout(Column{Row{Grow(MonthCombo), YearEdit}, Grow(Calendar)}.layout);
  layout()->setSpacing(4);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setFocusProxy(Calendar);
  ShowMonthAndYear();
}

void TKVCalendarPanel::ShowMonthAndYear() {
  MonthCombo->setCurrentIndex(SelectedDate().month() - 1);
  if (YearEdit->text().toInt() != SelectedDate().year())
    YearEdit->setText(QString::number(SelectedDate().year()));
}

}  // namespace vantorel
