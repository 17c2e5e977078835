#pragma once

#include "core/platform/Clock.h"
#include "core/platform/EventWait.h"

// The waits the player is made of, each built on the one blocking call of EventWait.

// Handles the events that are waiting, then returns: a yield to the window-message loop.
void YieldToEvents(EventWait& events);

// Blocks until the clock reaches deadlineMs. With Delivery::Held no handler runs meanwhile (a
// <Hold>, the sleep of a timed frame); with Delivery::Handled events are handled as they come.
void WaitUntil(const Clock& clock, EventWait& events, double deadlineMs, Delivery delivery);

// Handles events, blocking between them, until done() holds; returns at once when it holds
// already. done is a plain test of state that handlers set.
template <typename Done>
void WaitUntilDone(EventWait& events, Done done) {
  while (!done()) {
    events.WaitForEvents(kNoDeadline, Delivery::Handled);
  }
}
