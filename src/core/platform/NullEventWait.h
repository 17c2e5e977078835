#pragma once

#include <atomic>
#include <functional>
#include <map>

#include "core/platform/Clock.h"
#include "core/platform/EventWait.h"

// The waits of the null platform, which has no display and no real time: its clock is a
// ManualClock that a wait moves on to the moment it ends, so that play under test never sleeps.
// Events are handlers posted for a moment of that clock, standing in for a reader's clicks and
// keys and for timers.
class NullEventWait : public EventWait {
 public:
  explicit NullEventWait(ManualClock& clock) : clock_(clock) {}

  // Handled: runs every event due now; when none is, moves the clock on to the next event or the
  // deadline, whichever is first, and runs the events due then. Held: moves the clock to the
  // deadline and runs nothing. A wake ends either at once, the clock unmoved. A wait that nothing
  // could ever end (no deadline, no wake, no event to come) throws std::logic_error instead of
  // blocking for good.
  void WaitForEvents(double deadlineMs, Delivery delivery) override;
  void Wake() override { woken_ = true; }

  // Queues a handler to run in the first handled wait at or after the moment atMs; handlers of
  // one moment run in the order they were posted.
  void Post(double atMs, std::function<void()> handler);

  // How many posted handlers have not run yet.
  size_t Pending() const { return queued_.size(); }

 private:
  // Runs, in order, the handlers due at the clock's present moment; tells whether any ran.
  bool RunDue();

  ManualClock& clock_;
  std::multimap<double, std::function<void()>> queued_;
  std::atomic<bool> woken_ = false;
};
