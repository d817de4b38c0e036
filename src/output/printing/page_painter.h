#pragma once

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <optional>

#include "dataset/dataset.h"

namespace vantorel {

// The printer's page. Pages are measured in its dots, from the corner of the paper itself.
struct Paper {
  static Paper Of(const QPrinter& printer);

  int Dots(double inches) const { return qRound(inches * dots_per_inch); }
  // The font in dots, so that it measures and draws alike on every device.
  QFont Sized(QFont font) const;

  int dots_per_inch = 1;
  QSize size;
  QPoint printing_offset;  // the first dot that the printer reaches
};

enum class Medium { Printer, Preview };

// Something on a previewed page that the user can drag.
struct Grip {
  Qt::CursorShape cursor;
  std::function<void(QPoint at)> drop;  // the pages are laid out again afterwards
};

// A document that can be previewed and printed. Pages count from 1.
class PagePainter {
 public:
  virtual ~PagePainter() = default;

  // Comes first, and again whenever the printer or a setting may have changed.
  virtual void LayOut(QPrinter& printer, Medium medium) = 0;
  virtual int PageCount() const = 0;  // at least 1
  // Never called from a widget's paint event, so it may read tables and throw.
  virtual void Paint(QPainter& painter, int page) = 0;
  virtual std::optional<Grip> GripAt(int /*page*/, QPoint /*at*/) { return {}; }
  // In inches. A page is the paper's size, unless the document cuts a strip of paper into pages of
  // its own length.
  virtual QSizeF PageSize(int /*page*/, QSizeF paper) const { return paper; }
};

// The rows of a dataset, a page at a time and without moving its cursor.
class PagedRows {
 public:
  PagedRows(const Dataset& rows, int per_page) : rows_(rows), per_page_(per_page) {}

  // Within `read` the dataset's fields are those of one row after the other.
  void ForEachOnPage(int page, const Handler& read);

 private:
  const Dataset& rows_;
  int per_page_;
  std::vector<Record> before_page_{Record()};  // the last row before each page found so far
};

// As much of the text as fits the width, after room for its first `reserve` characters is set
// aside.
QString Trim(const QFontMetrics& metrics, const QString& text, int width, int reserve);

}  // namespace vantorel
