#include "player/presentation/Pictures.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include "common/Files.h"
#include "player/engine/NovelFiles.h"
#include "player/engine/PlayerState.h"
#include "player/engine/ScriptError.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/PixbufBitmaps.h"
#include "player/presentation/PresentationCommands.h"
#include "player/presentation/ScreenCopies.h"

namespace {

// The picture format that a file's first bytes name, or an empty text for others. A named format
// goes straight to its decoder, without probing the image plugins.
QByteArray FormatOfContents(const QByteArray& bytes) {
  const QByteArray head = bytes.left(4);
  if (head.startsWith("BM")) {
    return "bmp";
  }
  if (head.startsWith("GIF8")) {
    return "gif";
  }
  if (head.startsWith("\xFF\xD8\xFF")) {
    return "jpeg";
  }
  return QByteArray();
}

}  // namespace

QImage LoadPicture(const QString& name) {
  const QString path = NovelFilePath(name);
  if (!QFileInfo(path).isFile()) {
    throw ScriptError(QStringLiteral("画像ファイル「%1」が見つかりません。").arg(name));
  }
  QByteArray bytes;
  if (const QString why = ReadWholeFile(path, bytes); !why.isEmpty()) {
    throw ScriptError(QStringLiteral("画像ファイル「%1」を読み込めません (%2)。").arg(name, why));
  }
  // The file's first bytes pick the decoder; other files are recognised by their contents.
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, FormatOfContents(bytes));
  const bool bitmap = reader.format() == "bmp";
  QImage decoded = reader.read();
  if (decoded.isNull()) {
    QString why = reader.errorString();
    if (bitmap) {
      decoded = ReadBitmapWithPixbuf(std::string_view(bytes.constData(), bytes.size()), &why);
    }
    if (decoded.isNull()) {
      throw ScriptError(QStringLiteral("画像ファイル「%1」を読み込めません (%2)。").arg(name, why));
    }
  }
  if (bitmap && decoded.hasAlphaChannel()) {
    // A BMP shows its colours whatever its alpha channel says, as on the Windows desktop.
    decoded = decoded.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < decoded.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(decoded.scanLine(y));
      for (int x = 0; x < decoded.width(); ++x) {
        row[x] |= 0xff000000u;
      }
    }
  }
  if (!decoded.hasAlphaChannel()) {
    return decoded.convertToFormat(QImage::Format_RGB32);
  }
  // Transparent parts of a GIF show the surface's black background.
  QImage picture = BlackImage(decoded.width(), decoded.height());
  QPainter painter(&picture);
  painter.drawImage(0, 0, decoded);
  return picture;
}

void DrawImageRegion(const std::array<double, 6>& region) {
  State().LastImageDraw = region;
  const auto [x1, y1, x2, y2, dx, dy] = region;
  DisplaySurfaces& surfaces = Surfaces();
  CopyRect(surfaces.TextBuffer, surfaces.ImageBuffer, x1, y1, x2 - x1, y2 - y1, dx, dy);
}

void DrawSprite(const std::array<double, 4>& sprite) {
  const QString what = QStringLiteral("スプライトの位置と大きさ");
  const int x = ToInt16(sprite[0], what);
  const int y = ToInt16(sprite[1], what);
  const int w = ToInt16(sprite[2], what);
  const int h = ToInt16(sprite[3], what);
  State().LastSpriteDraw = sprite;
  if (w <= 0 || h <= 0) {
    return;
  }
  DisplaySurfaces& surfaces = Surfaces();
  CopyPixels(surfaces.SpliteBuffer, w, 0, w, h, surfaces.TextBuffer, x, y, RasterOp::And);
  CopyPixels(surfaces.SpliteBuffer, 0, 0, w, h, surfaces.TextBuffer, x, y, RasterOp::Or);
}

void ClearBuffers() {
  DisplaySurfaces& surfaces = Surfaces();
  surfaces.ImageBuffer.Clear();
  surfaces.TextBuffer.Clear();
}

void ImageLoad(const Args& a) {
  const QImage picture = LoadPicture(a.Text(0));
  DisplaySurfaces& surfaces = Surfaces();
  surfaces.ImageBuffer.SetBasePicture(picture);
  surfaces.SavedImage.SetBasePicture(picture);
}

void ImageDraw(const Args& a) {
  DrawImageRegion({a.Number(0), a.Number(1), a.Number(2), a.Number(3), a.Number(4), a.Number(5)});
}

void SpliteLoad(const Args& a) {
  Surfaces().SpliteBuffer.SetBasePicture(LoadPicture(a.Text(0)));
}

void SpliteDraw(const Args& a) {
  DrawSprite({a.Number(0), a.Number(1), a.Number(2), a.Number(3)});
}

void ClearBuffer(const Args&) {
  ClearBuffers();
}

void ClearSpliteBuffer(const Args&) {
  State().LastSpriteDraw = {0, 0, 0, 0};
}
