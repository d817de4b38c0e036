#pragma once

#include <QColor>
#include <QFont>
#include <array>

#include "core/current_user.h"

namespace vantorel {

inline constexpr double kCentimetersPerInch = 2.54;

// A number as the user has typed it, with whatever decimal separator.
double ReadMeasure(const QString& text, double otherwise);
QString FormatMeasure(double number, int decimals);

// How a report lies on the paper. The measures are texts, as typed and as saved. The orientation is
// the printer's own.
struct PageSettings {
  enum Side { Top, Bottom, Left, Right };

  // Margins in inches and the line spacing, each with one decimal.
  void SetMeasures(double top_and_bottom, double left_and_right, double lines);

  // Whatever the texts hold, these give something that can be printed.
  double MarginInInches(Side side) const;
  double LineSpacing() const;

  bool in_centimeters = false;
  std::array<QString, 4> margins = {FormatMeasure(1, 1), FormatMeasure(1, 1), FormatMeasure(1, 1),
                                    FormatMeasure(1, 1)};
  QString spacing = FormatMeasure(1.5, 1);
  bool first_page_header = true;
  bool first_page_footer = false;
  bool rest_pages_header = false;
  bool rest_pages_footer = true;
};

struct ReportFont {
  QFont font;
  ColorValue color = 0;
};
enum FontArea { HeaderFont, TitleFont, TextFont, FooterFont };
using ReportFonts = std::array<ReportFont, 4>;  // by FontArea

// The colour in which a font's text is printed. Values above white name a colour of the desktop,
// which paper does not have.
QColor PrintedColor(ColorValue color);

}  // namespace vantorel
