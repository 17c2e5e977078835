#pragma once

#include <cstdint>

// The platform's clock, as the core reads it.

// Milliseconds on a clock that never goes back, counted from a start of the platform's choosing.
// Fractions of a millisecond are kept where the platform has them, so that a timed frame paced on
// this clock is never cut short by a whole millisecond.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double NowMs() const = 0;
};

// The clock as the system's tick count shows it: whole milliseconds, wrapping as a signed 32-bit
// value.
int32_t TickCount(const Clock& clock);

// A clock that moves only when told to: tests and the null platform set the time they want.
class ManualClock : public Clock {
 public:
  double NowMs() const override { return now_; }
  // Moves the clock to the moment given; a moment before the present leaves it where it is.
  void AdvanceTo(double ms);

 private:
  double now_ = 0;
};
