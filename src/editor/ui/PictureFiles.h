#pragma once

#include <QImage>
#include <QString>

// Pictures the editor previews, read from regular files only: a FIFO or a device named as a
// picture would otherwise block the window or be read without end.

// The picture in the file at path, decoded by its contents; a null image when path names no
// regular file or the file is no picture Qt can read.
QImage ReadPictureFile(const QString& path);
