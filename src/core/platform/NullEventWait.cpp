/*
 * Runs the null platform's waits on a manual clock: a wait runs the handlers that are due, or
 * jumps the clock to the next posted handler or to the deadline.
 */
#include "core/platform/NullEventWait.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

void NullEventWait::WaitForEvents(double deadlineMs, Delivery delivery) {
  // A pending wake is used up here and ends this wait with the clock unmoved.
  if (woken_.exchange(false)) {
    return;
  }
  if (delivery == Delivery::Handled) {
    if (RunDue()) {
      return;
    }
    const double next = queued_.empty() ? kNoDeadline : queued_.begin()->first;
    deadlineMs = std::min(deadlineMs, next);
  }
  // A yield's minus-infinity deadline passes this test, and AdvanceTo then leaves the clock where
  // it is.
  if (std::isinf(deadlineMs) && deadlineMs > 0) {
    throw std::logic_error("a wait without a deadline, with no event to come, would never end");
  }
  clock_.AdvanceTo(deadlineMs);
  if (delivery == Delivery::Handled) {
    RunDue();
  }
}

void NullEventWait::Post(double atMs, std::function<void()> handler) {
  queued_.emplace(atMs, std::move(handler));
}

bool NullEventWait::RunDue() {
  bool ran = false;
  // A handler posted for the present moment by another handler also runs in this loop.
  while (!queued_.empty() && queued_.begin()->first <= clock_.NowMs()) {
    // Taken off the queue before it runs, so that a handler may post more.
    const std::function<void()> handler = std::move(queued_.begin()->second);
    queued_.erase(queued_.begin());
    handler();
    ran = true;
  }
  return ran;
}
