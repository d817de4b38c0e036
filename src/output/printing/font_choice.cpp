/*
 * Shows Qt's font dialog with a colour button added to it. The caller's font first goes through
 * InEffect, so that the dialog opens on the right style, and the colour is kept in a local copy
 * until the dialog is confirmed.
 */
#include "output/printing/font_choice.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGridLayout>
#include <QPushButton>

#include "controls/message_box.h"

namespace vantorel {
namespace {

QIcon Swatch(const QColor& color) {
  QPixmap swatch(16, 16);
  swatch.fill(color);
  return swatch;
}

// The font as the screen has it, with the name of its style. Without one the dialog would mark the
// family's first style, which may be italic.
QFont InEffect(QFont font) {
  const QString family = QFontInfo(font).family();
  // An unset stretch is 0 in Qt and would seem far from the normal 100, so it counts as
  // unstretched.
  const auto stretch = [](const QFont& of) {
    return of.stretch() == QFont::AnyStretch ? int{QFont::Unstretched} : of.stretch();
  };
  QString closest;
  int farthest = std::numeric_limits<int>::max();
  for (const QString& style : QFontDatabase::styles(family)) {
    const QFont candidate = QFontDatabase::font(family, style, font.pointSize());
    // The slant must match; only then does the nearest weight and stretch decide. For a bold font
    // of 700, a style of 400 is 300 away and one of 700 is 0. The first of equals wins.
    if (candidate.italic() != font.italic()) continue;
    const int distance =
        std::abs(candidate.weight() - font.weight()) + std::abs(stretch(candidate) - stretch(font));
    if (distance < farthest) {
      closest = style;
      farthest = distance;
    }
  }
  font.setFamily(family);
  // When no style has the right slant, the font keeps the style name that it came with.
  if (!closest.isEmpty()) font.setStyleName(closest);
  return font;
}

}  // namespace

bool ChooseFontAndColor(QWidget* parent, const QString& color_caption, QFont& font, QColor& color) {
  QFontDialog dialog(InEffect(font), parent);
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  QColor chosen = color;
  auto* button = new QPushButton(Swatch(chosen), color_caption);
  button->setObjectName("ColorBtn");
  QObject::connect(button, &QPushButton::clicked, &dialog, [&] {
    QColorDialog colors(chosen, &dialog);
    if (!RunModal(colors)) return;
    chosen = colors.selectedColor();
    button->setIcon(Swatch(chosen));
  });
  // Beside OK and Cancel, under the effects.
  auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
  // The dialog's inner layout belongs to Qt, so if it is not the expected grid, the button goes
  // wherever the layout puts it.
  const auto* buttons = dialog.findChild<QDialogButtonBox*>();
  if (grid != nullptr && buttons != nullptr) {
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(buttons), &row, &column, &rows, &columns);
    grid->addWidget(button, row, 0, Qt::AlignLeft);
  } else {
    dialog.layout()->addWidget(button);
  }
  if (!RunModal(dialog)) return false;
  font = dialog.selectedFont();
  color = chosen;
  return true;
}

}  // namespace vantorel
