/*
 * Turns measures typed as text into numbers for laying out a page, and numbers into such text,
 * with a default for what cannot be read and limits on what is used.
 */
#include "output/reports/page_settings.h"

#include "base/error.h"
#include "controls/look.h"
#include "dataset/formats.h"

namespace vantorel {

double ReadMeasure(const QString& text, double otherwise) {
  try {
    return ParseNumber(text);
  } catch (const Error&) {
    return StrToFloatLenient(text, otherwise);
  }
}

QColor PrintedColor(ColorValue color) {
  constexpr ColorValue kWhite = 0xFFFFFF;
  return color > kWhite ? QColor(Qt::black) : ToQColor(color);
}

QString FormatMeasure(double number, int decimals) {
  return QString::number(number, 'f', decimals).replace('.', DecimalSeparator());
}

void PageSettings::SetMeasures(double top_and_bottom, double left_and_right, double lines) {
  in_centimeters = false;
  margins[Top] = margins[Bottom] = FormatMeasure(top_and_bottom, 1);
  margins[Left] = margins[Right] = FormatMeasure(left_and_right, 1);
  spacing = FormatMeasure(lines, 1);
}

double PageSettings::MarginInInches(Side side) const {
  const double margin = ReadMeasure(margins[side], 1);
  // The unit is converted before the limits apply: 2.54 centimeters give 1 inch, and a margin of
  // -3 gives 0.
  return std::clamp(in_centimeters ? margin / kCentimetersPerInch : margin, 0.0, 100.0);
}

double PageSettings::LineSpacing() const {
  return std::clamp(ReadMeasure(spacing, 1.5), 1.0, 10.0);
}

}  // namespace vantorel
