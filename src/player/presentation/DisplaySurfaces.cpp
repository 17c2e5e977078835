/*
 * Gives the window's surfaces their 640 x 480 size and fonts. Surfaces() builds one shared
 * instance on its first call.
 */
#include "player/presentation/DisplaySurfaces.h"

#include <QApplication>
#include <QPalette>

DisplaySurfaces::DisplaySurfaces() {
  // LastDispImage[1] is left out of this list, so it keeps its default size.
  for (Surface* surface : {&Fore, &TextBuffer, &ImageBuffer, &SpliteBuffer, &SavedImage,
                           &LastDispImage[0], &LastDispImage[2]}) {
    surface->Resize(640, 480);
  }
  TextBuffer.SetFont({QStringLiteral("ＭＳ ゴシック"), 14.25, false, false});
  const QColor windowText = QApplication::palette().color(QPalette::WindowText);
  // Packed as red + 256 x green + 65536 x blue, the order PixelOfColor reads back.
  TextBuffer.textColor = windowText.red() | windowText.green() << 8 | windowText.blue() << 16;
  Fore.SetFont({QStringLiteral("ＭＳ Ｐゴシック"), 9, false, false});
}

DisplaySurfaces& Surfaces() {
  static DisplaySurfaces surfaces;
  return surfaces;
}
