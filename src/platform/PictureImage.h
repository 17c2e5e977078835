#pragma once

#include <QImage>

#include "core/picture/Picture.h"

// The core's decoded picture as an image of the surfaces' format, sharing its pixels: the image
// owns the picture and frees it with its last copy.
QImage PictureImage(Picture picture);
