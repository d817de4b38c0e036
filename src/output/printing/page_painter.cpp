/*
 * Converts between inches, points and printer dots, reads a dataset page by page and cuts text to
 * a width.
 */
#include "output/printing/page_painter.h"

namespace vantorel {

Paper Paper::Of(const QPrinter& printer) {
  const int resolution = printer.resolution();
  const QPageLayout layout = printer.pageLayout();
  const QMargins unprintable = layout.marginsPixels(resolution);
  return {resolution, layout.fullRectPixels(resolution).size(),
          QPoint(unprintable.left(), unprintable.top())};
}

QFont Paper::Sized(QFont font) const {
  constexpr double kPointsPerInch = 72;
  // 12 points at 300 dots per inch make 50 dots. A pixel size of 0 is not valid, hence the minimum
  // of 1.
  font.setPixelSize(std::max(Dots(font.pointSizeF() / kPointsPerInch), 1));
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

void PagedRows::ForEachOnPage(int page, const Handler& read) {
  const auto after = [this](const Record& row) {
    return rows_.Neighbours(row, Direction::Forward, per_page_);
  };
  // Entry n - 1 is the row before page n, starting from an empty record. Jumping ahead fills the
  // entries between, and a page past the end reads nothing.
  while (std::ssize(before_page_) < page) {
    const std::vector<Record> skipped = after(before_page_.back());
    if (skipped.empty()) return;
    before_page_.push_back(skipped.back());
  }
  for (const Record& row : after(before_page_[page - 1])) rows_.Peek(row, read);
}

QString Trim(const QFontMetrics& metrics, const QString& text, int width, int reserve) {
  // With letters 10 wide, a width of 100 and a reserve of 3, counting starts at 30 and seven
  // letters are taken.
  int used = 0;
  for (const QChar character : text.left(reserve)) used += metrics.horizontalAdvance(character);
  qsizetype taken = 0;
  while (used < width && taken < text.size()) used += metrics.horizontalAdvance(text[taken++]);
  return text.left(taken);
}

}  // namespace vantorel
