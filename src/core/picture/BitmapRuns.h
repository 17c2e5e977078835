#pragma once

#include <string_view>

#include "core/picture/BitmapLayout.h"
#include "core/picture/Picture.h"

// Draws a run-length coded BMP's pixels (8 or 4 bits a pixel) into the black picture of its
// size. Runs, literal stretches, end-of-line, delta and end-of-bitmap codes are followed; pixels
// the codes never reach stay black (transparent, as on the other decoders' pictures), and codes
// that reach beyond the picture are cut off at its edges.
void DecodeRuns(std::string_view bytes, const BitmapLayout& layout, Picture& picture);
