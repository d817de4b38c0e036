/*
 * Sets how the program's windows look: a style built on Fusion, a light palette, pictures and the
 * maximised size. ApplyProgramLook installs style, palette and window icon for the whole
 * application, while PaletteFor starts from the same palette and changes only the window colour
 * and, on a dark form, the text on it. Controls inherit these from a coloured form, so the style's
 * polish gives some of them the light pair back. SVG icons keep their source and are recoloured at
 * each painting.
 */
#include "controls/look.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QToolButton>
#include <array>
#include <span>

#include "dataset/text.h"

namespace vantorel {
namespace {

const QColor kInk(0x1F, 0x29, 0x37);
const QColor kFadedInk(0x9A, 0xA1, 0xAC);
const QColor kGround(0xF3, 0xF4, 0xF6);
const QColor kAccent(0x25, 0x63, 0xC9);

// Fusion, a little roomier, and without the stock pictures on dialog buttons.
class ProgramStyle : public QProxyStyle {
 public:
  ProgramStyle() : QProxyStyle("Fusion") {}

  // Starts from Fusion's size and only ever enlarges it. A push button whose contents are 50
  // pixels wide becomes at least 50 + 2 * 12 = 74 wide.
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget) const override {
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    // Fusion leaves a caption a few pixels from its button's edges.
    if (type == CT_PushButton)
      size.setWidth(std::max(size.width(), contents.width() + 2 * kButtonPadding));
    const bool one_line =
        type == CT_LineEdit || type == CT_ComboBox || type == CT_PushButton || type == CT_SpinBox;
    // The zero width leaves the width alone; only the height is raised, to 26 pixels for a font 16
    // high. Without a widget there is no font to measure.
    return one_line && widget != nullptr ? size.expandedTo({0, widget->fontMetrics().height() + 10})
                                         : size;
  }

  // These have a light ground of their own, but Fusion draws on it in the colour of the form's
  // text.
  using QProxyStyle::polish;
  void polish(QWidget* widget) override {
    QProxyStyle::polish(widget);
    const auto is = [&](const char* kind) { return widget->inherits(kind); };
    if (std::ranges::none_of(
            std::array{"QAbstractSpinBox", "QComboBox", "QHeaderView", "QScrollBar", "QTabBar"},
            is))
      return;
    // A copy of the widget's own palette, so that roles other than these two keep what they had.
    QPalette light = widget->palette();
    light.setColor(QPalette::Window, kGround);
    light.setColor(QPalette::WindowText, kInk);
    // Must follow the line above, which sets the role for all colour groups, the disabled one
    // included.
    light.setColor(QPalette::Disabled, QPalette::WindowText, kFadedInk);
    widget->setPalette(light);
  }

  // A list, memo or grid keeps two pixels of frame, so that its focus shows even while it is empty.
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_DefaultFrameWidth && IsScrollArea(widget)) return kScrollAreaFrame;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    // Three primitives are drawn here; the rest, and focus rectangles of other controls, stay with
    // Fusion.
    if (element == PE_Frame && IsScrollArea(widget)) return DrawScrollAreaFrame(*option, *painter);
    if (element == PE_FrameFocusRect && IsOnTheForm(widget))
      return DrawFocusOnTheForm(*option, *painter);
    if (element != PE_FrameGroupBox)
      return QProxyStyle::drawPrimitive(element, option, painter, widget);
    DrawGroupFrame(*option, *painter, widget);
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* result) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons || hint == SH_EtchDisabledText) return 0;
    // This hint's value is a character code, not a flag.
    if (hint == SH_LineEdit_PasswordCharacter) return '*';
    return QProxyStyle::styleHint(hint, option, widget, result);
  }

 private:
  // DrawScrollAreaFrame fills this with two lines of one pixel each, so the two must change
  // together.
  static constexpr int kScrollAreaFrame = 2;

  static bool IsScrollArea(const QWidget* widget) {
    return qobject_cast<const QAbstractScrollArea*>(widget) != nullptr;
  }
  // The controls that stand on the form's colour and show their focus around their caption.
  static bool IsOnTheForm(const QWidget* widget) {
    return qobject_cast<const QRadioButton*>(widget) != nullptr ||
           qobject_cast<const QCheckBox*>(widget) != nullptr ||
           qobject_cast<const QToolButton*>(widget) != nullptr;
  }

  // The outer line is the frame, the inner one the ground; both take the accent while the control
  // has the focus.
  static void DrawScrollAreaFrame(const QStyleOption& option, QPainter& painter) {
    const QPalette::ColorGroup group =
        option.state & State_Enabled ? QPalette::Active : QPalette::Disabled;
    const bool focused = (option.state & State_HasFocus) != 0;
    // The active group is used even in a window that is not in front, so the frame does not change
    // colour when the window is left.
    const QColor highlight = option.palette.color(QPalette::Active, QPalette::Highlight);
    const QColor outline = option.palette.color(QPalette::Active, QPalette::Window).darker(140);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(focused ? highlight : outline);
    // A one-pixel pen draws one pixel beyond the rectangle's width and height, hence the -1. In an
    // area 100 wide this line covers pixels 0 to 99, and the inner one 1 to 98.
    painter.drawRect(QRect(option.rect).adjusted(0, 0, -1, -1));
    painter.setPen(focused ? highlight : option.palette.color(group, QPalette::Base));
    painter.drawRect(QRect(option.rect).adjusted(1, 1, -2, -2));
    painter.restore();
  }

  // A ring that stands out from the ground it is drawn on: white on a dark form, the accent on a
  // light one.
  static void DrawFocusOnTheForm(const QStyleOption& option, QPainter& painter) {
    const QColor ground = option.palette.color(QPalette::Active, QPalette::Window);
    const QColor ring = ground.lightness() < 140
                            ? QColor(Qt::white)
                            : option.palette.color(QPalette::Active, QPalette::Highlight);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ring, 2));
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on its path, so moving the path in by 1 keeps the whole ring
    // inside the rectangle.
    painter.drawRoundedRect(QRectF(option.rect).adjusted(1, 1, -1, -1), 3, 3);
    painter.restore();
  }

  // A group's frame is a tint of the text's colour, and so shows on any form colour.
  static void DrawGroupFrame(const QStyleOption& option, QPainter& painter, const QWidget* widget) {
    const auto* group = qobject_cast<const QGroupBox*>(widget);
    // Leaves the title's line above the frame: 19 pixels for a font 16 high, none for a group
    // without a title.
    const int top =
        group != nullptr && !group->title().isEmpty() ? option.fontMetrics.height() + 3 : 0;
    QColor line = option.palette.color(QPalette::Active, QPalette::WindowText);
    // White text, lightness 255, means a dark form: a stronger line (90) and a faint white fill
    // (12). The program's ink, lightness 43, gets 40 and 90. Setting the alpha leaves the
    // lightness as it was, so the fill's test below agrees with this one.
    line.setAlpha(line.lightness() > 128 ? 90 : 40);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(line);
    painter.setBrush(QColor(255, 255, 255, line.lightness() > 128 ? 12 : 90));
    // The half pixel puts the line on pixel centres; on whole coordinates antialiasing would smear
    // it over two pixels.
    painter.drawRoundedRect(QRectF(option.rect).adjusted(0.5, top + 0.5, -0.5, -0.5), 4, 4);
    painter.restore();
  }
};

// Draws at whatever size and density is asked for.
class SvgIcon : public QIconEngine {
 public:
  SvgIcon(QByteArray svg, const QColor& color) : svg_(std::move(svg)), color_(color) {}

  // Replaces the word "currentColor" in the SVG with a value such as "#1f2937", then renders it.
  // The replacement works on a copy, because svg_ must keep the word for the next mode or colour.
  // A disabled icon is faded and a selected one white, whatever colour it was made with.
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    QColor color = mode == QIcon::Disabled ? kFadedInk : color_;
    if (mode == QIcon::Selected) color = Qt::white;
    QSvgRenderer(QByteArray(svg_).replace("currentColor", color.name().toLatin1()))
        .render(painter, rect);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap picture(size);
    // A new pixmap's contents are undefined until it is filled.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(&painter, picture.rect(), mode, state);
    return picture;
  }

  QIconEngine* clone() const override { return new SvgIcon(svg_, color_); }

 private:
  QByteArray svg_;
  QColor color_;
};

// The constructor derives every role from a button and a window colour; the lines after it
// override those that matter here. In the loop the disabled colour comes second, since the call
// before it sets all groups.
QPalette ProgramPalette() {
  QPalette palette(QColor(0xF7, 0xF8, 0xFA), kGround);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, kInk);
    palette.setColor(QPalette::Disabled, role, kFadedInk);
  }
  palette.setColor(QPalette::Base, Qt::white);
  // A disabled entry field takes the colour of the ordinary ground.
  palette.setColor(QPalette::Disabled, QPalette::Base, kGround);
  palette.setColor(QPalette::AlternateBase, QColor(0xF8, 0xF9, 0xFB));
  palette.setColor(QPalette::Mid, QColor(0xD5, 0xD9, 0xE0));
  palette.setColor(QPalette::PlaceholderText, kFadedInk);
  palette.setColor(QPalette::Highlight, kAccent);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  return palette;
}

}  // namespace

void ApplyProgramLook() {
  // The application takes ownership of the style.
  QApplication::setStyle(new ProgramStyle);
  QApplication::setPalette(ProgramPalette());
  QApplication::setWindowIcon(Icon("application"));
}

QPalette PaletteFor(ColorValue form_color) {
  const QColor color = ToQColor(form_color);
  // Weighs the channels by how bright they look. The weights add up to 1000, so the limit is a
  // brightness of 140 out of 255. For the accent colour, 37 * 299 + 99 * 587 + 201 * 114 = 92,090,
  // which is dark and gets white text. Text inside entry fields stays dark, as their own ground
  // stays white.
  const bool dark = color.red() * 299 + color.green() * 587 + color.blue() * 114 < 140'000;
  QPalette palette = ProgramPalette();
  palette.setColor(QPalette::Window, color);
  if (dark) {
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(255, 255, 255, 150));
  }
  return palette;
}

void Maximise(QWidget& window) {
  const QScreen& screen = *window.screen();
  // An available area equal to the whole screen is taken to mean that the desktop tells nothing.
  if (screen.availableGeometry() != screen.geometry())
    return window.setWindowState(window.windowState() | Qt::WindowMaximized);
  constexpr int kTaskBar = 28;
  constexpr QMargins kFrame(4, 30, 4, 4);
  // The geometry is that of the window without its frame, so the frame's margins come off first. A
  // screen of 1920 by 1080 gives 1912 by 1018 at (4, 30).
  window.setGeometry(
      screen.availableGeometry().marginsRemoved(kFrame).adjusted(0, 0, 0, -kTaskBar));
}

// Red is in the lowest byte and blue in the third, the reverse of the usual hex notation: 0xC96325
// becomes red 0x25, green 0x63, blue 0xC9. Higher bits are ignored.
QColor ToQColor(ColorValue color) {
  return {static_cast<int>(color & 0xFF), static_cast<int>(color >> 8 & 0xFF),
          static_cast<int>(color >> 16 & 0xFF)};
}

// The inverse of ToQColor; transparency is lost.
ColorValue ToColorValue(const QColor& color) {
  return color.red() | color.green() << 8 | color.blue() << 16;
}

QIcon Icon(const QString& name, const QColor& color) {
  QFile file(":/program/icons/" + name + ".svg");
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QIcon(new SvgIcon(file.readAll(), color.isValid() ? color : kInk));
}

QIcon ResourcePicture(const ServerFolders& folders, const Path& file) {
  QImage image = QImage(FromPath(Resolve(folders.ResDir / file)))
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < image.height(); ++y) {
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
      // Treats each pixel as a colour laid over white. The smallest channel is the share of white,
      // which becomes transparency, and what remains is already premultiplied, as the image's
      // format demands. White turns fully clear, pure red stays as it is, and (255, 128, 128)
      // becomes (127, 0, 0) with alpha 127. A missing file gives an image of height 0, so the loop
      // does not run.
      const int white = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
      pixel = qRgba(qRed(pixel) - white, qGreen(pixel) - white, qBlue(pixel) - white, 255 - white);
    }
  }
  return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

// Override cursors form a stack, so nested hourglasses each undo their own.
Hourglass::Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
Hourglass::~Hourglass() { QApplication::restoreOverrideCursor(); }

}  // namespace vantorel
