/*
 * Supplies one shared Clock for the process, which reads the steady clock as fractional
 * milliseconds.
 */
#include "platform/Clock.h"

#include <chrono>

namespace {

class SteadyClock : public Clock {
 public:
  double NowMs() const override {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

}  // namespace

const Clock& DesktopClock() {
  static const SteadyClock clock;
  return clock;
}
