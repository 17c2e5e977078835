/*
 * Packs red into the low byte, so (300, 127.5, -4) is clamped and rounded half to even to 255, 128
 * and 0.
 */
#include "player/presentation/ScriptColor.h"

#include <algorithm>

#include "common/ScriptNumber.h"

namespace {

uint32_t Component(double value) {
  return static_cast<uint32_t>(RoundHalfEven(std::clamp(value, 0.0, 255.0)));
}

}  // namespace

uint32_t ScriptColor(double red, double green, double blue) {
  return Component(red) | Component(green) << 8 | Component(blue) << 16;
}
