#include "player/presentation/PresentationCommands.h"

#include "core/platform/Waiting.h"
#include "player/engine/PlayPlatform.h"
#include "player/engine/PlayerState.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/EffectFrames.h"
#include "player/presentation/ScreenCopies.h"

namespace {

void YieldAndPresent() {
  YieldToEvents(PlayEvents());
  PresentFore();
}

// The shake along the unit step (dx, dy): (1, 0) sideways, (0, 1) up and down.
void Shake(int dx, int dy) {
  DisplaySurfaces& surfaces = Surfaces();
  const Surface& snapshot = surfaces.LastDispImage[0];
  Surface& fore = surfaces.Fore;
  const auto [w, h] = CurrentDrawingBounds();
  for (int n = 25; n >= 0; --n) {
    const FrameMark mark = FrameClock();
    // Shifted forward by n; the strip that falls off the far edge comes back at the near one
    // (sideways into the gap at the left, up and down right below the gap at the top).
    CopyPixels(snapshot, 0, 0, w - n * dx, h - n * dy, fore, n * dx, n * dy, RasterOp::Copy);
    CopyPixels(snapshot, (w - n) * dx, (h - n) * dy, dx != 0 ? n : w, dy != 0 ? n : h, fore, 0,
               n * dy, RasterOp::Copy);
    YieldAndPresent();
    WaitUntil(PlayClock(), PlayEvents(), FrameClock() + 3, Delivery::Held);
    // Shifted back by n.
    CopyPixels(snapshot, 0, 0, w + n * dx, h + n * dy, fore, -n * dx, -n * dy, RasterOp::Copy);
    YieldAndPresent();
    PaceFrame(mark, 45);
  }
}

}  // namespace

void DispEffect(const Args& a) {
  const int16_t shake = a.Integer(0);
  const int16_t direction = a.Integer(1);
  PlayerState& s = State();
  s.EffectBusy = 1;
  DisplaySurfaces& surfaces = Surfaces();
  CopyWhole(surfaces.Fore, surfaces.LastDispImage[0]);
  if (shake == 0) {
    if (direction == 0) {
      Shake(1, 0);
    } else {
      Shake(0, 1);
    }
  }
  s.EffectBusy = 0;
}
