#pragma once

#include <QImage>
#include <QString>
#include <array>

// Pictures and sprites: loading picture files and drawing them into the page on TextBuffer.

// The picture file that a script names, decoded by the core (BMP, PNG, JPEG, GIF's first image)
// onto black. A file that is missing or cannot be decoded is a script error.
QImage LoadPicture(const QString& name);

// Copies the region (left, top, right, bottom) of ImageBuffer to (x, y) of TextBuffer and
// remembers it in LastImageDraw.
void DrawImageRegion(const std::array<double, 6>& region);

// Draws the sprite of SpliteBuffer at (x, y) with width and height into TextBuffer, the mask with
// AND and then the picture with OR, and remembers it in LastSpriteDraw.
void DrawSprite(const std::array<double, 4>& sprite);

// ImageBuffer shows its loaded picture again and TextBuffer becomes black, as a newly loaded
// script starts.
void ClearBuffers();
