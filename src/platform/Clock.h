#pragma once

#include "core/platform/Clock.h"

// The desktop's clock: the system's monotonic clock, in milliseconds with their fractions.
const Clock& DesktopClock();
