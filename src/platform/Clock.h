#pragma once

#include <chrono>
#include <cstdint>

// Milliseconds of a monotonic clock, wrapping as a signed 32-bit value like the system tick count.
int32_t TickCount();

// Suspends the thread; no events are handled meanwhile.
void SleepMilliseconds(int64_t milliseconds);

// The start of a timed frame, on a clock finer than the tick count, so that paced frames are
// never cut short by the tick count's whole milliseconds.
using FrameMark = std::chrono::steady_clock::time_point;
inline FrameMark FrameClock() {
  return std::chrono::steady_clock::now();
}

// Suspends the thread until the moment given; no events are handled.
void SleepUntil(FrameMark moment);
