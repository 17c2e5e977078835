#pragma once

#include "player/presentation/EffectFrames.h"

// The seven timed transitions that show the page of TextBuffer on Fore:
// 1 interlaced rows, 2 diagonal sweep, 3 checkerboard, 4 diagonal stripes, 5 black lines in and
// out, 6 ragged flow through black, 7 ragged flow. The frames are made for the drawing size at
// the time of the call.

// The frames of transition n; none for any other number (fractions included).
EffectFrames TransitionFrames(double n);
