/*
 * Loads the picture files that scripts name into ImageBuffer, SavedImage and SpliteBuffer. It
 * composes the page on TextBuffer from a region of ImageBuffer and a masked sprite. Each draw
 * records its arguments in LastImageDraw or LastSpriteDraw, so a page clear can draw the same
 * again. A file that cannot be found, read or decoded becomes a ScriptError.
 */
#include "player/presentation/Pictures.h"

#include <QFileInfo>

#include "common/Files.h"
#include "core/picture/DecodePicture.h"
#include "platform/PictureImage.h"
#include "player/engine/NovelFiles.h"
#include "player/engine/PlayerState.h"
#include "player/engine/ScriptError.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/PresentationCommands.h"
#include "player/presentation/ScreenCopies.h"

QImage LoadPicture(const QString& name) {
  const QString path = NovelFilePath(name);
  if (!QFileInfo(path).isFile()) {
    throw ScriptError(QStringLiteral("画像ファイル「%1」が見つかりません。").arg(name));
  }
  QByteArray bytes;
  // An empty reason means the file was read. If decoding then fails, the decoder's problem text
  // replaces the reason, so both failures share the message below.
  QString why = ReadWholeFile(path, bytes);
  if (why.isEmpty()) {
    std::u16string problem;
    if (std::optional<Picture> picture =
            DecodePicture(std::string_view(bytes.constData(), bytes.size()), &problem)) {
      return PictureImage(std::move(*picture));
    }
    why = QString::fromStdU16String(problem);
  }
  throw ScriptError(QStringLiteral("画像ファイル「%1」を読み込めません (%2)。").arg(name, why));
}

void DrawImageRegion(const std::array<double, 6>& region) {
  State().LastImageDraw = region;
  // Width and height are right minus left and bottom minus top, so (10, 20, 110, 70, 0, 0) copies
  // 100 x 50 pixels to (0, 0).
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
  // A zero or negative size is still remembered, but it draws nothing.
  if (w <= 0 || h <= 0) {
    return;
  }
  DisplaySurfaces& surfaces = Surfaces();
  // The mask is the w x h block at (w, 0) of the sheet, just right of the picture. The AND clears
  // where the sprite goes, and the OR that follows then adds the picture.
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
