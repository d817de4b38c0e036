/*
 * Holds the logic of a label layout that needs no window: its text file, the check of its fields
 * against a dataset, its order and the arithmetic of the character grid. Write and Read are mirror
 * images, one value to a line, so a change to one needs the same change in the other. Positions
 * and sizes are in layout pixels, while Cell gives the step to which LabelGrid snaps them.
 */
#include "output/labels/label_layout.h"

#include <QFontMetrics>

#include "controls/look.h"
#include "dataset/formats.h"
#include "dataset/text.h"
#include "output/printing/page_painter.h"
#include "output/text_lines.h"

namespace vantorel {
namespace {

// Bounds a coordinate or size read from a file, so that adding a position to a size cannot
// overflow an int.
constexpr int kFarthest = 32767;

QFont ReadFont(LineReader& lines, QColor& color) {
  QFont font(lines.Text());
  color = ToQColor(std::max(lines.Integer(), 0));  // the negative ones stand for desktop colours
  font.setPointSize(lines.Integer(1, 999));
  const QString style = lines.Text();
  // The length is checked before the four flags are indexed. Bold with underline, for example, is
  // "1010".
  if (style.size() < 4) lines.Reject();
  font.setBold(style[0] == '1');
  font.setItalic(style[1] == '1');
  font.setUnderline(style[2] == '1');
  font.setStrikeOut(style[3] == '1');
  return font;
}

}  // namespace

QString Placeholder(LabelItem::Kind kind) {
  return kind == LabelItem::DateItem ? DateFormat().toUpper() : "@999";
}

LabelLayout LabelLayout::Read(const Path& file) {
  LineReader lines(file);
  LabelLayout layout;
  layout.sheet = lines.Integer();
  layout.font = ReadFont(lines, layout.color);
  while (!lines.AtEnd()) {
    LabelItem item{.name = lines.Text(), .text = lines.Text()};
    const int kind = lines.Integer();
    const auto pixels = [&] { return lines.Integer(-kFarthest, kFarthest); };
    item.box = QRect{pixels(), pixels(), pixels(), pixels()};
    // An item of an unknown kind is dropped only after its seven lines are read, so that the next
    // item starts at the right line.
    if (kind < LabelItem::FieldItem || kind > LabelItem::CounterItem) continue;
    item.kind = static_cast<LabelItem::Kind>(kind);
    // Relies on dates and counters coming last in the enum. The numbers of the kinds are also what
    // the file holds, so reordering them would change the meaning of saved layouts.
    if (kind >= LabelItem::DateItem) item.text = Placeholder(item.kind);
    layout.LabelItems.push_back(item);
  }
  return layout;
}

void LabelLayout::Write(const Path& file) const {
  QString style;
  for (const bool flag : {font.bold(), font.italic(), font.underline(), font.strikeOut()})
    style += flag ? '1' : '0';
  QStringList lines = {QString::number(sheet), font.family(), QString::number(ToColorValue(color)),
                       QString::number(font.pointSize()), style};
  for (const LabelItem& item : LabelItems) {
    lines << item.name << item.text;
    for (const int number :
         {int{item.kind}, item.box.x(), item.box.y(), item.box.width(), item.box.height()})
      lines << QString::number(number);
  }
  WriteLines(file, lines);
}

const Field* LabelLayout::FieldOf(const LabelItem& item, const Dataset& rows) {
  return CanStore(item.name) ? rows.FindField(ToStored(item.name)) : nullptr;
}

// LabelPages uses the result of FieldOf without a null check and depends on this test having
// passed. A layout without field items passes.
bool LabelLayout::CorrectLayout(const Dataset& rows) const {
  return std::ranges::all_of(LabelItems, [&](const LabelItem& item) {
    return item.kind != LabelItem::FieldItem || FieldOf(item, rows) != nullptr;
  });
}

bool LabelLayout::LabelExists(const QString& field_name) const {
  return std::ranges::any_of(LabelItems, [&](const LabelItem& item) {
    return item.kind == LabelItem::FieldItem &&
           item.name.compare(field_name, Qt::CaseInsensitive) == 0;
  });
}

// Printing closes up gaps between neighbours with the same y, which works only in this order.
// Items with the same corner keep their order.
void LabelLayout::SortLabelItems() {
  std::ranges::stable_sort(
      LabelItems, {}, [](const LabelItem& item) { return std::pair(item.box.y(), item.box.x()); });
}

QFont LabelLayout::ScreenFont() const { return Paper{kLayoutPixelsPerInch}.Sized(font); }

QSize LabelLayout::Cell() const {
  // Measured at a printer's fineness, where a letter's width is not rounded to a pixel.
  constexpr int kFiner = 3;
  const QFontMetrics metrics(Paper{300}.Sized(font));
  return QSize(metrics.horizontalAdvance('B') / kFiner, metrics.height() / kFiner)
      .expandedTo({1, 1});
}

// Rounds down to a cell, then keeps the box inside the label: with cells 8 wide, 47 becomes 40, or
// 30 if the box leaves only that much room. A box larger than the label goes to 0.
QPoint LabelGrid::CalculateNewOrigin(QPoint corner, QSize box) const {
  const auto snap = [](int at, int step, int last) {
    return std::max(std::min(at - at % step, last), 0);
  };
  return {snap(corner.x(), cell.width(), label.width() - box.width()),
          snap(corner.y(), cell.height(), label.height() - box.height())};
}

int LabelGrid::SnapWidth(int width, int left) const {
  constexpr int kNarrowest = 5;
  // A label 100 wide with the item at 70 leaves 30, which caps even the narrowest width.
  const int room = left < label.width() ? label.width() - left : label.width();
  return std::min(std::max(width - width % cell.width(), kNarrowest), room);
}

}  // namespace vantorel
