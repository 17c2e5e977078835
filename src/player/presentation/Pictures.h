#pragma once

#include <QImage>
#include <QString>
#include <array>

#include "player/engine/CommandSyntax.h"

// Pictures and sprites: loading picture files and drawing them into the page on TextBuffer.

// The picture file that a script names, decoded (BMP, GIF's first image, JPEG) onto black. A file
// that is missing or cannot be decoded is a script error.
QImage LoadPicture(const QString& name);

// Copies the region (left, top, right, bottom) of ImageBuffer to (x, y) of TextBuffer and
// remembers it in LastImageDraw.
void DrawImageRegion(const std::array<double, 6>& region);

// Draws the sprite of SpliteBuffer at (x, y) with width and height into TextBuffer, the mask with
// AND and then the picture with OR, and remembers it in LastSpriteDraw.
void DrawSprite(const std::array<double, 4>& sprite);

// ImageBuffer shows its loaded picture again and TextBuffer becomes black.
void ClearBuffers();

// <Image Load:name:>
void ImageLoad(const Args& a);
// <Image Draw:left:top:right:bottom:x:y:>
void ImageDraw(const Args& a);
// <Splite Load:name:>
void SpliteLoad(const Args& a);
// <Splite Draw:x:y:width:height:>
void SpliteDraw(const Args& a);
// <ClearBuffer>
void ClearBuffer(const Args& a);
// <ClearSpliteBuffer>
void ClearSpliteBuffer(const Args& a);
