#pragma once

#include <cstdint>

#include "platform/Surface.h"

// The one-pixel lines of the screen effects and the tone-down. A line covers its first point and
// stops just before its last one, so consecutive lines that share an end point meet without
// overlapping and a line from a point to itself covers nothing. Pixels outside the surface are
// left out.

// The pixel value of a script colour (red + 256 x green + 65536 x blue) on a surface.
uint32_t PixelOfColor(uint32_t color);

// A line along row y from x = from towards x = to, in either direction, without the pixel at to.
void HorizontalLine(Surface& surface, int from, int to, int y, uint32_t color);

// A line going down to the left from (x, y): the length pixels (x - t, y + t), t = 0, 1, ...
void DownLeftLine(Surface& surface, int x, int y, int length, uint32_t color);
