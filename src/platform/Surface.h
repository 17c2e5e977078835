#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>

// The font a surface prints with: a face name, a size in points and two styles.
struct SurfaceFont {
  QString face;
  double points = 9;
  bool bold = false;
  bool italic = false;
};

// A black bitmap of the surfaces' pixel format.
QImage BlackImage(int width, int height);

// A persistent picture of a window (a page of the player, a preview of the editor): a bitmap with a
// black background, an optional base picture, a drawing position, a text colour and a font for
// printing.
class Surface {
 public:
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  QImage& Image() { return image_; }
  const QImage& Image() const { return image_; }

  // Changes the size; what lies in both the old and the new size stays, new area is background.
  void Resize(int width, int height);
  // Makes the picture the base picture: the surface takes its size and shows it.
  void SetBasePicture(const QImage& picture);
  // Shows the base picture again (background where it has none) and moves to (0, 0).
  void Clear();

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
  QImage image_ = BlackImage(1, 1);
  QImage base_;
  SurfaceFont font_;
  // The Qt font made from font_, kept until the font changes.
  mutable QFont qfont_;
  mutable bool qfontReady_ = false;

  const QFont& QtFont() const;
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
