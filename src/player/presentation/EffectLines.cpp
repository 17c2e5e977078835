/*
 * Draws clipped one-pixel lines by writing 32-bit pixels straight into the image's scanlines,
 * after turning a script colour into the surface's pixel value.
 */
#include "player/presentation/EffectLines.h"

#include <algorithm>

uint32_t PixelOfColor(uint32_t color) {
  const uint32_t red = color & 0xff;
  const uint32_t green = (color >> 8) & 0xff;
  const uint32_t blue = (color >> 16) & 0xff;
  // Red moves from the low byte to bits 16-23 and blue the other way, with full alpha. For
  // example, 0x0000ff becomes 0xffff0000.
  return 0xff000000u | red << 16 | green << 8 | blue;
}

void HorizontalLine(Surface& surface, int from, int to, int y, uint32_t color) {
  if (y < 0 || y >= surface.Height() || from == to) {
    return;
  }
  // The covered pixels are [left, right], both included.
  int left = from < to ? from : to + 1;
  int right = from < to ? to - 1 : from;
  left = std::max(left, 0);
  right = std::min(right, surface.Width() - 1);
  if (left > right) {
    return;
  }
  auto* row = reinterpret_cast<uint32_t*>(surface.Image().scanLine(y));
  std::fill(row + left, row + right + 1, PixelOfColor(color));
}

void DownLeftLine(Surface& surface, int x, int y, int length, uint32_t color) {
  // The steps t that keep (x - t, y + t) inside the surface.
  const int first = std::max({0, x - (surface.Width() - 1), -y});
  const int end = std::min({length, x + 1, surface.Height() - y});
  const uint32_t pixel = PixelOfColor(color);
  QImage& image = surface.Image();
  for (int t = first; t < end; ++t) {
    reinterpret_cast<uint32_t*>(image.scanLine(y + t))[x - t] = pixel;
  }
}
