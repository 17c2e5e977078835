#pragma once

#include "platform/Surface.h"

// The copies between the window's surfaces and the pacing of timed frames.

// Plain copy of the whole drawing size (ScreenWidth x ScreenHeight) at (0, 0).
void CopyWhole(const Surface& source, Surface& destination);

// Plain copy of the width x height rectangle at (sourceLeft, sourceTop) of the source to
// (destX, destY) of the destination; every number is rounded to a whole pixel first.
void CopyRect(Surface& destination, const Surface& source, double sourceLeft, double sourceTop,
              double width, double height, double destX, double destY);

// Makes what has been drawn into Fore visible on the screen now.
void PresentFore();

// Shows the composed page: CopyWhole from TextBuffer to Fore, then presents Fore.
void ShowPage();

// The start of a timed frame: the moment on the play clock, in milliseconds with their fractions,
// so that paced frames are never cut short by whole milliseconds.
using FrameMark = double;
FrameMark FrameClock();

// Ends a frame that began at mark: sleeps what is left of frameMs, scaled by the drawing size,
// handling no events, then lets the window handle its events once. A frame therefore lasts at least
// frameMs times the scale, and longer by what its drawing took beyond that; but the scale makes no
// frame sleep longer than 100 ms or frameMs, whichever is more. Returns the mark for a next frame:
// the moment the sleep ended when there was time left, so the handling of events after it does not
// push that frame back; now when the frame ran late.
FrameMark PaceFrame(FrameMark mark, int frameMs);
