#include <gtest/gtest.h>

#include <QTimer>
#include <chrono>
#include <ctime>
#include <stdexcept>
#include <thread>

#include "core/platform/Waiting.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/HandlerGuard.h"

namespace {

// The desktop's one blocking call, on Qt's event loop and the system's clock.
class EventWaitTest : public testing::Test {
 protected:
  const Clock& clock = DesktopClock();
  EventWait& events = DesktopEvents();

  // Nothing of one test (a queued wake, a timer's event) reaches the next.
  void TearDown() override { YieldToEvents(events); }
};

double ProcessorMs() {
  return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// A timed wait, handled or held, lasts to its deadline and does not spend the time polling.
TEST_F(EventWaitTest, ATimedWaitEndsAtItsDeadlineWithoutSpendingProcessorTime) {
  constexpr double kWaitMs = 300;
  for (const Delivery delivery : {Delivery::Handled, Delivery::Held}) {
    const double processorBefore = ProcessorMs();
    const double deadline = clock.NowMs() + kWaitMs;
    WaitUntil(clock, events, deadline, delivery);
    EXPECT_GE(clock.NowMs(), deadline);
    EXPECT_LT(clock.NowMs(), deadline + 2000);
    EXPECT_LT(ProcessorMs() - processorBefore, kWaitMs / 3);
  }
}

// An event that arrives during a handled wait is handled there, and ends it long before its
// deadline.
TEST_F(EventWaitTest, AnEventEndsAHandledWait) {
  bool fired = false;
  QTimer::singleShot(30, [&fired] { fired = true; });
  const double start = clock.NowMs();
  const double deadline = start + 10000;
  while (!fired && clock.NowMs() < deadline) {
    events.WaitForEvents(deadline, Delivery::Handled);
  }
  EXPECT_TRUE(fired);
  EXPECT_LT(clock.NowMs() - start, 5000);
}

// A held wait (a <Hold>) runs no handler: an event due meanwhile is handled at the next yield.
TEST_F(EventWaitTest, AHeldWaitLeavesEventsForTheNextYield) {
  int fired = 0;
  QTimer::singleShot(0, [&fired] { ++fired; });
  WaitUntil(clock, events, clock.NowMs() + 50, Delivery::Held);
  EXPECT_EQ(fired, 0);
  YieldToEvents(events);
  EXPECT_EQ(fired, 1);
}

// A wake from another thread (the mixer's, when a sound effect ends) ends a wait that has no
// deadline, held or handled.
TEST_F(EventWaitTest, AWakeFromAnotherThreadEndsAWaitWithoutDeadline) {
  for (const Delivery delivery : {Delivery::Held, Delivery::Handled}) {
    std::thread waker([this] {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      events.Wake();
    });
    events.WaitForEvents(kNoDeadline, delivery);
    waker.join();
  }
}

// A fault that a handler kept stops the wait it ran in.
TEST_F(EventWaitTest, AHandlersFaultIsRaisedFromTheWait) {
  QTimer::singleShot(0, [] { RunHandler([] { throw std::runtime_error("in a handler"); }); });
  EXPECT_THROW(WaitUntil(clock, events, clock.NowMs() + 5000, Delivery::Handled),
               std::runtime_error);
}

}  // namespace
