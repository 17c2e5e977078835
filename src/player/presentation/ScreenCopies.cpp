#include "player/presentation/ScreenCopies.h"

#include <QWidget>
#include <algorithm>

#include "core/platform/Waiting.h"
#include "player/engine/PlayPlatform.h"
#include "player/engine/PlayerState.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/PlayWidget.h"

void CopyWhole(const Surface& source, Surface& destination) {
  const PlayerState& s = State();
  CopyPixels(source, 0, 0, ToPixel(s.ScreenWidth), ToPixel(s.ScreenHeight), destination, 0, 0,
             RasterOp::Copy);
}

void CopyRect(Surface& destination, const Surface& source, double sourceLeft, double sourceTop,
              double width, double height, double destX, double destY) {
  CopyPixels(source, ToPixel(sourceLeft), ToPixel(sourceTop), ToPixel(width), ToPixel(height),
             destination, ToPixel(destX), ToPixel(destY), RasterOp::Copy);
}

void PresentFore() {
  if (QWidget* form = PlayWidget()) {
    form->repaint();
  }
}

void ShowPage() {
  DisplaySurfaces& surfaces = Surfaces();
  CopyWhole(surfaces.TextBuffer, surfaces.Fore);
  PresentFore();
}

FrameMark FrameClock() {
  return PlayClock().NowMs();
}

FrameMark PaceFrame(FrameMark mark, int frameMs) {
  const PlayerState& s = State();
  const FrameMark now = FrameClock();
  const double elapsed = now - mark;
  const double remaining = elapsed < frameMs ? frameMs - elapsed : 0;
  const double scale = s.ScreenWidth > 0 && s.ScreenHeight > 0
                           ? (640 / s.ScreenWidth) * (480 / s.ScreenHeight)
                           : 1.0;
  // The scale grows as the drawing size shrinks; a window of a few pixels would wait minutes. The
  // scale may lengthen a frame up to 100 ms; a frame that asks for longer (slow text) keeps its
  // own time.
  constexpr double kLongestScaledFrameMs = 100;
  const double sleep = std::min(remaining * scale, std::max(remaining, kLongestScaledFrameMs));
  const FrameMark end = now + sleep;
  WaitUntil(PlayClock(), PlayEvents(), end, Delivery::Held);
  YieldToEvents(PlayEvents());
  return sleep > 0 ? end : FrameClock();
}
