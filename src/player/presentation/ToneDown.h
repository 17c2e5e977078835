#pragma once

#include <cstdint>

#include "platform/Surface.h"

// Darkening pictures with a 50 % checkerboard of a colour.

// Lines going down to the left from (0, 0), (2, 0), ... (width + height, 0), height pixels long,
// in the colour (red + 256 x green + 65536 x blue): every pixel (x, y) of the surface with x + y
// even, y < height and x + y <= width + height takes it.
void ToneDown(Surface& surface, int width, int height, uint32_t color);
