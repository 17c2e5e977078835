/*
 * Cuts the clock down to a wrapping 32-bit tick count; the manual clock only moves forward.
 */
#include "core/platform/Clock.h"

#include <cmath>

int32_t TickCount(const Clock& clock) {
  const double ms = std::floor(clock.NowMs());
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ms)));
}

void ManualClock::AdvanceTo(double ms) {
  if (ms > now_) {
    now_ = ms;
  }
}
