#pragma once

#include <functional>
#include <vector>

#include "platform/Surface.h"

// A timed screen effect as a list of frames. Each frame draws, is presented and then paced, so
// the effect can be run in real time or its frames drawn one by one.
struct EffectFrame {
  // Drawing done before the frame's time starts; may be empty.
  std::function<void()> prepare;
  // The drawing of the frame, timed as part of it.
  std::function<void()> draw;
  // Whether the window handles its events once more, right after Fore is presented. Presenting
  // first puts the frame on the screen as soon as it is drawn, whatever the handlers take.
  bool yields = true;
  // The least duration of the frame in milliseconds, as PaceFrame scales it.
  int frameMs = 0;
};

using EffectFrames = std::vector<EffectFrame>;

// Runs the frames in order: prepare, take the frame's mark, draw, present Fore, (yield,) pace.
// A frame without preparation takes the mark PaceFrame gave the frame before it, so frames follow
// each other at their exact times.
void RunFrames(const EffectFrames& frames);

// The whole drawing size (ScreenWidth x ScreenHeight) rounded to whole pixels.
struct DrawingBounds {
  int width;
  int height;
};
DrawingBounds CurrentDrawingBounds();

// Nine frames that copy the source onto the destination in interlaced rows: frame p copies the
// rows p, p + 8, p + 16, ... of the drawing size to the same place.
EffectFrames InterlacedRowFrames(const Surface& source, Surface& destination, int frameMs);
