#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>

#include "platform/SurfaceFonts.h"

// A position or length in whole pixels, rounded half to even. Numbers far outside any surface
// are held at +-1e6 (not a number at 0): clipping still removes what they place, and Qt's text
// drawing, whose fixed-point numbers wrap beyond about 3e7, draws nothing there either.
int ToPixel(double value);

// A black bitmap of the surfaces' pixel format.
QImage BlackImage(int width, int height);

// A persistent picture of a window (a page of the player, a preview of the editor): a bitmap with a
// black background, an optional base picture, a drawing position, a text colour and a font for
// printing. The bitmap is made when it is first drawn on or read, at the size the surface has
// then, so a surface that is resized before use costs nothing and one that is never used takes no
// memory. A bitmap that cannot be had then throws std::bad_alloc.
//
// A preview on a high-density screen is drawn at the screen's pixel ratio: its bitmap has that
// many device pixels to a pixel, sizes and drawing positions stay in pixels, and the text is
// rendered at the device's resolution. The player's pages stay at 1, since scripts copy and read
// their pixels one by one (CopyPixels counts the bitmap's pixels).
class Surface {
 public:
  int Width() const { return width_; }
  int Height() const { return height_; }
  QImage& Image() { return Bitmap(); }
  const QImage& Image() const { return Bitmap(); }

  double PixelRatio() const { return ratio_; }
  // Sets the device pixels to a pixel; what is drawn stays, enlarged or reduced to the new ratio
  // until it is drawn again.
  void SetPixelRatio(double ratio);

  // Changes the size; what lies in both the old and the new size stays, new area is background.
  // False, and the surface unchanged, when there is no memory for a bitmap of that size.
  bool Resize(int width, int height);
  // Makes the picture the base picture: the surface takes its size and shows it.
  void SetBasePicture(const QImage& picture);
  // Shows the base picture again (background where it has none) and moves to (0, 0).
  void Clear();
  // The base picture; null when the surface has none.
  const QImage& BasePicture() const { return base_; }
  // Puts the surface back as it was: its base picture (null for none) and its bitmap, whose size
  // becomes the surface's.
  void Restore(const QImage& base, const QImage& bitmap);

  // A solid line one pixel wide, both end points included.
  void Line(int x1, int y1, int x2, int y2, uint32_t color);

  // Draws the text at the drawing position in the text colour, leaving the pixels around the
  // glyphs as they were. With a line break x becomes 0 and y moves down one line height; without
  // one x moves right by the text's width.
  void Print(const QString& text, bool lineBreak);
  // The line height of the current font.
  int LineHeight() const;

  double x = 0;
  double y = 0;
  uint32_t textColor = 0;  // 0x00BBGGRR

  const SurfaceFont& Font() const { return font_; }
  void SetFont(const SurfaceFont& font);
  void SetFontFace(const QString& face);
  void SetFontPoints(double points);
  void SetFontBold(bool bold);
  void SetFontItalic(bool italic);

 private:
  int width_ = 1;
  int height_ = 1;
  double ratio_ = 1;
  // Null until the bitmap is first needed: the surface is all background until then.
  mutable QImage image_;
  QImage base_;
  SurfaceFont font_;
  // The Qt font made from font_, kept until the font changes.
  mutable QFont qfont_;
  mutable bool qfontReady_ = false;

  const QFont& QtFont() const;
  QImage& Bitmap() const;
  // A black bitmap of the surface's size at its pixel ratio, with what is drawn on top.
  QImage BitmapShowing(const QImage& picture) const;
};

// The drop shadow under printed text: its colour and its offset to the right and downwards.
struct TextShadow {
  uint32_t color = 0;  // 0x00BBGGRR
  double offsetX = 0;
  double offsetY = 0;
};

// Prints the text in the shadow colour at the shadow offset from (x, y), then in the surface's
// text colour at (x, y): how the player draws every character of its messages.
void PrintWithShadow(Surface& surface, double x, double y, const QString& text,
                     const TextShadow& shadow, bool lineBreak);

// The raster operations of a copy between surfaces.
enum class RasterOp { Copy, And, Or };

// Copies the width x height rectangle at (sx, sy) of the source to (dx, dy) of the destination.
// Pixels outside either surface are left out; an empty rectangle copies nothing.
void CopyPixels(const Surface& source, int sx, int sy, int width, int height, Surface& destination,
                int dx, int dy, RasterOp op);
