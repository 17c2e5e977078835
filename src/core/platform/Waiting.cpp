/*
 * A yield is a handled wait with a deadline of minus infinity; WaitUntil loops because a wait may
 * return early.
 */
#include "core/platform/Waiting.h"

void YieldToEvents(EventWait& events) {
  events.WaitForEvents(-kNoDeadline, Delivery::Handled);
}

void WaitUntil(const Clock& clock, EventWait& events, double deadlineMs, Delivery delivery) {
  while (clock.NowMs() < deadlineMs) {
    events.WaitForEvents(deadlineMs, delivery);
  }
}
