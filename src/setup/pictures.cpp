/*
 * Draws each entry of kPictures as a square of 16 by 16 pixels and stores it as a BMP file. Draw
 * reads the icon's SVG text from the built-in sources and puts the entry's colour in place of
 * currentColor. An entry without an icon stays plain white.
 */
#include "setup/pictures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "base/error.h"
#include "base/replacement.h"
#include "setup/source.h"

namespace vantorel::setup {
namespace {

constexpr int kSide = 16;

struct Picture {
  const char* file;
  const char* icon = nullptr;
  const char* colour = nullptr;
};

constexpr Picture kPictures[] = {
    {"alarm.bmp", "bell.svg", "#b3261e"},
    {"attach.bmp", "attach.svg", "#30363d"},
    {"blank.bmp"},
    {"check.bmp", "post.svg", "#1a7f37"},
    {"date.bmp", "calendar.svg", "#30363d"},
    {"mail.bmp", "mail.svg", "#30363d"},
    {"recur.bmp", "recurring.svg", "#0f6b78"},
};

QImage Draw(const Picture& picture) {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  // A new QImage has undefined pixels, so the fill is needed even when an icon is drawn over it.
  image.fill(Qt::white);
  if (picture.icon) {
    QByteArray svg = QByteArray::fromStdString(ReadSource(Path("icons") / picture.icon).text);
    // The painter lives in this block so that it has finished before the image is returned.
    QPainter painter(&image);
    QSvgRenderer(svg.replace("currentColor", picture.colour)).render(&painter);
  }
  return image;
}

}  // namespace

void WritePictures(const Path& folder) {
  for (const Picture& picture : kPictures) {
    // The bitmap is encoded in memory first, so that a failed encoding does not touch the file in
    // the folder.
    QBuffer bitmap;
    if (!Draw(picture).save(&bitmap, "BMP")) {
      throw Error(std::string("Cannot draw ") + picture.file + ".");
    }
    ReplaceFile(folder / picture.file, bitmap.data().toStdString());
  }
}

}  // namespace vantorel::setup
