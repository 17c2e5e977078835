/*
 * Darkens a surface by drawing black anti-diagonal lines two pixels apart across it.
 */
#include "player/interaction/Darkening.h"

void Darken(Surface& surface) {
  const int width = surface.Width();
  const int height = surface.Height();
  for (int i = 0; i <= width + height; i += 2) {
    surface.Line(i, 0, i - height, height, 0);
  }
}
