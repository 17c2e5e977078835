/*
 * Covers a surface with a checkerboard of one colour, taken from a command's first three numbers:
 * DownTone covers the current drawing bounds of ImageBuffer, and SpliteDownTone covers the whole
 * SpliteBuffer.
 */
#include "player/presentation/ToneDown.h"

#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/EffectFrames.h"
#include "player/presentation/EffectLines.h"
#include "player/presentation/PresentationCommands.h"
#include "player/presentation/ScriptColor.h"

namespace {

uint32_t ColorOf(const Args& a) {
  return ScriptColor(a.Number(0), a.Number(1), a.Number(2));
}

}  // namespace

void ToneDown(Surface& surface, int width, int height, uint32_t color) {
  // The starts run on to width + height, so lines that begin right of the width still reach the
  // lower rows as they go down and left.
  for (int i = 0; i <= width + height; i += 2) {
    DownLeftLine(surface, i, 0, height, color);
  }
}

void DownTone(const Args& a) {
  const auto [width, height] = CurrentDrawingBounds();
  ToneDown(Surfaces().ImageBuffer, width, height, ColorOf(a));
}

void SpliteDownTone(const Args& a) {
  Surface& sheet = Surfaces().SpliteBuffer;
  ToneDown(sheet, sheet.Width(), sheet.Height(), ColorOf(a));
}
