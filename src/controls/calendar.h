#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <set>

#include "core/app_context.h"
#include "core/months.h"

namespace vantorel {

// A month as a row of day names and six weeks. It starts on today.
class TKVCalendar : public QWidget {
 public:
  explicit TKVCalendar(const AppContext& context);

  QDate Date() const { return date_; }
  // Each ignores a date that does not exist. A new month or year lowers the day to fit.
  void SetDate(QDate date);
  void SetMonth(int month) { ShowMonth(date_.year(), month); }
  void SetYear(int year) { ShowMonth(year, date_.month()); }

  int StartOfWeek = 0;  // 0 is Sunday
  bool ReadOnly = false;
  Handler OnClick, OnDblClick, OnChange;

  // The table's tag begins with an id and a date. MarkDays() marks the days of the shown month on
  // which it has a row for `LookupID`.
  Table* LookupTable = nullptr;
  RecordId LookupID = 0;
  void MarkDays();
  void ClearMarks();
  bool IsMarked(QDate day) const { return DayMarks.contains(day); }

  QRect RectOf(QDate day) const;  // of a day that is in view
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowMonth(int year, int month);
  QDate FirstInView() const;
  QRect CellRect(int column, int row) const;
  std::optional<QDate> DayAt(QPoint at) const;
  void PaintDay(QPainter& painter, QDate day) const;
  void Pick(QDate day);

  const AppContext& context_;
  CalendarNames names_;
  QDate date_;
  std::set<QDate> DayMarks;
};

// A calendar whose weeks start on Monday, below a month list and a year edit.
class TKVCalendarPanel : public QWidget {
 public:
  explicit TKVCalendarPanel(const AppContext& context);

  QDate SelectedDate() const { return Calendar->Date(); }
  void SetDate(QDate date) { Calendar->SetDate(date); }
  Handler OnChange;  // whenever the date changes, by the user or by SetDate()

  void SetLookupTable(Table* table) { Calendar->LookupTable = table; }
  void SetLookupID(RecordId id) { Calendar->LookupID = id; }
  void RefreshMarks() { Calendar->MarkDays(); }

  TKVCalendar* const Calendar;

 private:
  void ShowMonthAndYear();

  QComboBox* MonthCombo;
  QLineEdit* YearEdit;
};

}  // namespace vantorel
