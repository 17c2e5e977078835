#pragma once

#include <limits>

// The one place where the core blocks. Every wait of the player (for input, for a choice, before
// a line, <Hold>, the pacing of timed frames, a sound effect played to its end) comes down to
// WaitForEvents, so that a platform that cannot block (a browser) suspends there and the core
// runs no event loop of its own. Event handlers (keys, mouse, timers, the close request) run only
// inside this call.

// Whether a wait runs the handlers of the events that arrive.
enum class Delivery {
  Handled,  // events are handled as they arrive, and the first one ends the wait
  Held,     // no handler runs: events stay queued for a later wait, and only the time ends it
};

// A wait without a deadline: it ends only by an event (or a wake).
inline constexpr double kNoDeadline = std::numeric_limits<double>::infinity();

class EventWait {
 public:
  virtual ~EventWait() = default;

  // Blocks until something happened or the platform's clock reached deadlineMs, whichever comes
  // first. With Delivery::Handled: every event that is waiting is handled and the call returns;
  // when none was waiting, it blocks until one arrives and has been handled. A deadline already
  // passed makes it a yield: waiting events are handled and nothing blocks. With Delivery::Held
  // no handler runs and only the deadline ends the wait. Either ends early at a Wake. A fault
  // raised by a handler is raised again from here. Callers test their condition after every
  // return, as a return may be early.
  virtual void WaitForEvents(double deadlineMs, Delivery delivery) = 0;

  // Ends the wait that blocks now, or the next one when none does. Any thread may call it: it is
  // how work done elsewhere (the audio thread, say) reaches a waiting player.
  virtual void Wake() = 0;
};
