/*
 * Runs effect frames against the frame clock and builds the interlaced-row effect. RunFrames hands
 * each PaceFrame mark to the next frame, so frames follow at exact times. A prepare step restarts
 * the mark, so its cost is not charged to the frame.
 */
#include "player/presentation/EffectFrames.h"

#include "common/ScriptNumber.h"
#include "core/platform/Waiting.h"
#include "player/engine/PlayPlatform.h"
#include "player/engine/PlayerState.h"
#include "player/presentation/ScreenCopies.h"

void RunFrames(const EffectFrames& frames) {
  FrameMark mark = FrameClock();
  for (const EffectFrame& frame : frames) {
    if (frame.prepare) {
      frame.prepare();
      mark = FrameClock();
    }
    frame.draw();
    PresentFore();
    if (frame.yields) {
      YieldToEvents(PlayEvents());
    }
    mark = PaceFrame(mark, frame.frameMs);
  }
}

DrawingBounds CurrentDrawingBounds() {
  const PlayerState& s = State();
  // ScreenWidth and ScreenHeight are script numbers; ToPixel makes them whole pixels.
  return {ToPixel(s.ScreenWidth), ToPixel(s.ScreenHeight)};
}

EffectFrames InterlacedRowFrames(const Surface& source, Surface& destination, int frameMs) {
  // Named copies, not a structured binding: lambdas capture them on every compiler.
  const DrawingBounds bounds = CurrentDrawingBounds();
  const int width = bounds.width;
  const int height = bounds.height;
  EffectFrames frames;
  // Passes 0 to 8 give nine frames. With height 479 the rows run 0, 8, ..., 472, so pass 7 reaches
  // row 479.
  for (int pass = 0; pass <= 8; ++pass) {
    frames.push_back({{},
                      [&source, &destination, pass, width, height] {
                        for (int row = 0; row <= height; row += 8) {
                          CopyPixels(source, 0, pass + row, width, 1, destination, 0, pass + row,
                                     RasterOp::Copy);
                        }
                      },
                      true,
                      frameMs});
  }
  return frames;
}
