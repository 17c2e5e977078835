/*
 * Decodes a picture from the whole file's bytes; a failed read gives a null image.
 */
#include "editor/ui/PictureFiles.h"

#include "common/Files.h"

QImage ReadPictureFile(const QString& path) {
  QByteArray bytes;
  if (!ReadWholeFile(path, bytes).isEmpty()) {
    return QImage();
  }
  return QImage::fromData(bytes);
}
