#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

#include "dataset/dataset.h"

// What is printed where on one label. It is measured in pixels of a 96th of an inch whatever the
// screen, so that it prints the same on every workstation.
namespace vantorel {

inline constexpr int kLayoutPixelsPerInch = 96;

struct LabelItem {
  enum Kind { FieldItem, TextItem, DateItem, CounterItem };

  Kind kind = TextItem;
  QString name;  // of the field
  QString text;  // as the designer shows it
  QRect box;
};

// What the designer shows for a date or a counter.
QString Placeholder(LabelItem::Kind kind);

struct LabelLayout {
  // The LabelLayoutFile. One that cannot be read whole is an Error.
  static LabelLayout Read(const Path& file);
  void Write(const Path& file) const;

  // The field of the rows that an item shows; null when they have none of its name.
  static const Field* FieldOf(const LabelItem& item, const Dataset& rows);
  bool CorrectLayout(const Dataset& rows) const;
  bool LabelExists(const QString& field_name) const;
  void SortLabelItems();  // into reading order

  QFont ScreenFont() const;
  // The size of a character cell, to which the designer snaps.
  QSize Cell() const;

  RecordId sheet = 0;
  QFont font;
  QColor color = Qt::black;
  std::vector<LabelItem> LabelItems;
};

// The character cells of one label.
struct LabelGrid {
  // Where a box of this size goes when its corner is dropped at `corner`.
  QPoint CalculateNewOrigin(QPoint corner, QSize box) const;
  int SnapWidth(int width, int left) const;

  QSize label;
  QSize cell;
};

}  // namespace vantorel
