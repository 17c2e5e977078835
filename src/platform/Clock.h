#pragma once

#include <cstdint>

// Milliseconds of a monotonic clock, wrapping as a signed 32-bit value like the system tick count.
int32_t TickCount();

// Suspends the thread; no events are handled meanwhile.
void SleepMilliseconds(int64_t milliseconds);
