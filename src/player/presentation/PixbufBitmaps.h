#pragma once

#include <QImage>
#include <QString>
#include <string_view>

// BMP files that Qt's reader refuses, such as those with an info header of 52 or 56 bytes and
// bit-field masks (16-bit 5-6-5 or 5-5-5, 32-bit) as common image tools write them, read through
// GdkPixbuf's BMP loader. The library is opened on the first such file, so a novel whose
// pictures Qt reads never maps it.

// The decoded picture, or a null image with the reason in *why.
QImage ReadBitmapWithPixbuf(std::string_view bytes, QString* why);
