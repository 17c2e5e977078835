#pragma once

#include "platform/Surface.h"

// Darkens a surface for a choice or an input over it: every pixel whose x + y is even turns
// black, drawn as black lines from (i, 0) to (i - H, H) for i = 0, 2, 4, ... up to W + H.
void Darken(Surface& surface);
