#include "platform/Clock.h"

#include <chrono>
#include <thread>

int32_t TickCount() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  return static_cast<int32_t>(static_cast<uint32_t>(ms));
}

void SleepMilliseconds(int64_t milliseconds) {
  if (milliseconds > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
}

void SleepUntil(FrameMark moment) {
  std::this_thread::sleep_until(moment);
}
