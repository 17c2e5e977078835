/*
 * Keeps each surface's bitmap lazy: BitmapShowing paints a black bitmap at the pixel ratio with a
 * picture drawn onto it, and resizing, ratio changes and Clear all rebuild through it. Drawing
 * reaches the bitmap through Bitmap, which makes it on first use. Text uses a Qt font cached until
 * a setter marks it stale. CopyPixels works on raw 32-bit pixels.
 */
#include "platform/Surface.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <utility>

#include "common/ScriptNumber.h"
#include "platform/SurfaceFonts.h"

namespace {

// The low byte is red: 0x00336699 gives red 0x99, green 0x66, blue 0x33.
QColor ToQColor(uint32_t color) {
  return QColor(color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff);
}

constexpr double kFarPixel = 1e6;

}  // namespace

// Not a number maps to 0, and anything beyond the clamp maps to ±1e6: 5e9 gives 1000000.
int ToPixel(double value) {
  if (std::isnan(value)) {
    return 0;
  }
  return static_cast<int>(RoundHalfEven(std::clamp(value, -kFarPixel, kFarPixel)));
}

QImage BlackImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

bool Surface::Resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == width_ && height == height_) {
    return true;
  }
  // The new size must be set before BitmapShowing, which builds at width_ and height_. The old
  // size is kept to undo a failed allocation.
  const int oldWidth = std::exchange(width_, width);
  const int oldHeight = std::exchange(height_, height);
  // A surface never drawn on keeps no bitmap, so resizing it only records the size.
  if (!image_.isNull()) {
    QImage resized = BitmapShowing(image_);
    if (resized.isNull()) {
      width_ = oldWidth;
      height_ = oldHeight;
      return false;
    }
    image_ = resized;
  }
  return true;
}

void Surface::SetPixelRatio(double ratio) {
  if (ratio == ratio_) {
    return;
  }
  ratio_ = ratio;
  if (!image_.isNull()) {
    image_ = BitmapShowing(image_);
  }
}

void Surface::SetBasePicture(const QImage& picture) {
  base_ = picture;
  width_ = picture.width();
  height_ = picture.height();
  // At ratio 1 the bitmap shares the picture's pixels; at any other ratio it is a scaled copy.
  image_ = ratio_ == 1 ? picture : BitmapShowing(picture);
}

void Surface::Clear() {
  x = 0;
  y = 0;
  if (base_.isNull()) {
    if (!image_.isNull()) {
      image_.fill(Qt::black);
    }
    return;
  }
  if (base_.width() == width_ && base_.height() == height_ && ratio_ == 1) {
    // The bitmap shares the base picture's pixels until something is drawn on it.
    image_ = base_;
    return;
  }
  image_ = BitmapShowing(base_);
}

void Surface::Restore(const QImage& base, const QImage& bitmap) {
  base_ = base;
  image_ = bitmap;
  width_ = bitmap.width();
  height_ = bitmap.height();
}

QImage& Surface::Bitmap() const {
  if (image_.isNull()) {
    image_ = BitmapShowing(QImage());
    if (image_.isNull()) {
      throw std::bad_alloc();
    }
  }
  return image_;
}

QImage Surface::BitmapShowing(const QImage& picture) const {
  if (ratio_ == 1 && picture.isNull()) {
    return BlackImage(width_, height_);
  }
  // Rounded up so the whole surface is covered: 101 pixels at ratio 1.5 give 152 device pixels.
  QImage bitmap = BlackImage(static_cast<int>(std::ceil(width_ * ratio_)),
                             static_cast<int>(std::ceil(height_ * ratio_)));
  if (bitmap.isNull()) {
    return bitmap;
  }
  bitmap.setDevicePixelRatio(ratio_);
  if (!picture.isNull()) {
    // A picture of another ratio is scaled to this one, smoothly where pixels do not repeat.
    QPainter painter(&bitmap);
    // Smoothing is used only for a fractional scale. A picture at 1 onto ratio 2 doubles its
    // pixels exactly; onto ratio 1.5 it is smoothed.
    painter.setRenderHint(
        QPainter::SmoothPixmapTransform,
        ratio_ / picture.devicePixelRatio() != std::floor(ratio_ / picture.devicePixelRatio()));
    // Drawn at the origin, so a larger picture is cut at the right and bottom and a smaller one
    // leaves black. This is how Resize keeps the overlap.
    painter.drawImage(0, 0, picture);
  }
  return bitmap;
}

void Surface::Line(int x1, int y1, int x2, int y2, uint32_t color) {
  QPainter painter(&Bitmap());
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(ToQColor(color), 1));
  painter.drawLine(x1, y1, x2, y2);
}

void Surface::Print(const QString& text, bool lineBreak) {
  const QFont& font = QtFont();
  if (!text.isEmpty()) {
    QPainter painter(&Bitmap());
    painter.setFont(font);
    painter.setPen(ToQColor(textColor));
    // drawText places the baseline at the point, so the ascent is added to put the top of the text
    // at y.
    painter.drawText(QPoint(ToPixel(x), ToPixel(y) + QFontMetrics(font).ascent()), text);
  }
  if (lineBreak) {
    x = 0;
    y += LineHeight();
  } else {
    // The fractional advance accumulates in the double x, so consecutive prints do not drift from
    // rounding each width.
    x += QFontMetricsF(font).horizontalAdvance(text);
  }
}

int Surface::LineHeight() const {
  return QFontMetrics(QtFont()).height();
}

void Surface::SetFont(const SurfaceFont& font) {
  font_ = font;
  // Each setter only marks the cached Qt font stale; QtFont rebuilds it on next use.
  qfontReady_ = false;
}

void Surface::SetFontFace(const QString& face) {
  font_.face = face;
  qfontReady_ = false;
}

void Surface::SetFontPoints(double points) {
  font_.points = points;
  qfontReady_ = false;
}

void Surface::SetFontBold(bool bold) {
  font_.bold = bold;
  qfontReady_ = false;
}

void Surface::SetFontItalic(bool italic) {
  font_.italic = italic;
  qfontReady_ = false;
}

const QFont& Surface::QtFont() const {
  if (!qfontReady_) {
    qfont_ = MakeQtFont(font_);
    qfontReady_ = true;
  }
  return qfont_;
}

void PrintWithShadow(Surface& surface, double x, double y, const QString& text,
                     const TextShadow& shadow, bool lineBreak) {
  const uint32_t color = surface.textColor;
  surface.x = x + shadow.offsetX;
  surface.y = y + shadow.offsetY;
  surface.textColor = shadow.color;
  surface.Print(text, lineBreak);
  // The shadow print moved the position. Resetting it makes both prints start at (x, y) and leaves
  // the position where the second print ends.
  surface.x = x;
  surface.y = y;
  surface.textColor = color;
  surface.Print(text, lineBreak);
}

void CopyPixels(const Surface& source, int sx, int sy, int width, int height, Surface& destination,
                int dx, int dy, RasterOp op) {
  // Clip the rectangle to the source, then to the destination, moving both corners alike.
  int64_t x0 = std::max<int64_t>(0, -int64_t{sx});
  int64_t y0 = std::max<int64_t>(0, -int64_t{sy});
  x0 = std::max<int64_t>(x0, -int64_t{dx});
  y0 = std::max<int64_t>(y0, -int64_t{dy});
  int64_t x1 =
      std::min<int64_t>({width, int64_t{source.Width()} - sx, int64_t{destination.Width()} - dx});
  int64_t y1 = std::min<int64_t>(
      {height, int64_t{source.Height()} - sy, int64_t{destination.Height()} - dy});
  if (x1 <= x0 || y1 <= y0) {
    return;
  }
  // A copy within one surface reads from a snapshot, so overlapping rectangles copy correctly.
  const QImage from = &source == &destination ? source.Image().copy() : source.Image();
  QImage& to = destination.Image();
  const int64_t count = x1 - x0;
  for (int64_t row = y0; row < y1; ++row) {
    const auto* in =
        reinterpret_cast<const uint32_t*>(from.constScanLine(static_cast<int>(sy + row))) + sx + x0;
    auto* out = reinterpret_cast<uint32_t*>(to.scanLine(static_cast<int>(dy + row))) + dx + x0;
    // And and Or combine whole 32-bit pixel words.
    switch (op) {
      case RasterOp::Copy:
        std::memcpy(out, in, count * sizeof(uint32_t));
        break;
      case RasterOp::And:
        for (int64_t i = 0; i < count; ++i) {
          out[i] &= in[i];
        }
        break;
      case RasterOp::Or:
        for (int64_t i = 0; i < count; ++i) {
          out[i] |= in[i];
        }
        break;
    }
  }
}
