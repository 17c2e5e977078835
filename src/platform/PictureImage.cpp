/*
 * Moves the picture onto the heap and gives it to QImage as its cleanup argument, rows width times
 * 4 bytes.
 */
#include "platform/PictureImage.h"

#include <utility>

QImage PictureImage(Picture picture) {
  auto* owned = new Picture(std::move(picture));
  return QImage(
      reinterpret_cast<uchar*>(owned->pixels.data()), owned->width, owned->height,
      static_cast<qsizetype>(owned->width) * 4, QImage::Format_RGB32,
      [](void* pixels) { delete static_cast<Picture*>(pixels); }, owned);
}
