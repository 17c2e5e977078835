#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <vector>

#include "core/platform/NullEventWait.h"
#include "core/platform/Waiting.h"

namespace {

// The null platform: a manual clock and the waits that move it.
class WaitingTest : public testing::Test {
 protected:
  ManualClock clock;
  NullEventWait events{clock};
};

// A wait of a day (a long <Hold>) ends at once in real time, the clock at its deadline.
TEST_F(WaitingTest, ATimedWaitEndsWithoutSleeping) {
  constexpr double kDayMs = 24.0 * 60 * 60 * 1000;
  for (const Delivery delivery : {Delivery::Held, Delivery::Handled}) {
    const auto start = std::chrono::steady_clock::now();
    const double deadline = clock.NowMs() + kDayMs;
    WaitUntil(clock, events, deadline, delivery);
    EXPECT_EQ(clock.NowMs(), deadline);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  }
}

// Events run at their moments and in their order while a handled wait passes them.
TEST_F(WaitingTest, AHandledWaitRunsEventsAtTheirMoments) {
  std::vector<std::pair<int, double>> ran;
  events.Post(250, [&] { ran.emplace_back(2, clock.NowMs()); });
  events.Post(100, [&] { ran.emplace_back(1, clock.NowMs()); });
  events.Post(250, [&] { ran.emplace_back(3, clock.NowMs()); });
  WaitUntil(clock, events, 1000, Delivery::Handled);
  const std::vector<std::pair<int, double>> expected = {{1, 100}, {2, 250}, {3, 250}};
  EXPECT_EQ(ran, expected);
  EXPECT_EQ(clock.NowMs(), 1000);
}

// A <Hold> handles nothing: the click that came meanwhile is handled at the next yield.
TEST_F(WaitingTest, AHeldWaitLeavesEventsQueuedForTheNextYield) {
  int clicks = 0;
  events.Post(100, [&] { ++clicks; });
  WaitUntil(clock, events, 1000, Delivery::Held);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(clock.NowMs(), 1000);
  YieldToEvents(events);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(clock.NowMs(), 1000);
}

// A wait for input ends when a handler sets its field, with the clock at the click's moment;
// input that a handler posts in turn is seen by the next wait.
TEST_F(WaitingTest, AWaitForInputEndsAtTheClick) {
  int mouseBuffer = 0;
  events.Post(500, [&] {
    events.Post(clock.NowMs(), [] {});
    events.Post(900, [&] { mouseBuffer = 2; });
  });
  events.Post(700, [&] { mouseBuffer = 1; });
  WaitUntilDone(events, [&] { return mouseBuffer != 0; });
  EXPECT_EQ(mouseBuffer, 1);
  EXPECT_EQ(clock.NowMs(), 700);
  mouseBuffer = 0;
  WaitUntilDone(events, [&] { return mouseBuffer != 0; });
  EXPECT_EQ(mouseBuffer, 2);
  EXPECT_EQ(clock.NowMs(), 900);
  EXPECT_EQ(events.Pending(), 0u);
}

// A wait that is already done neither moves the clock nor handles anything.
TEST_F(WaitingTest, AWaitThatIsDoneReturnsAtOnce) {
  int clicks = 0;
  events.Post(0, [&] { ++clicks; });
  WaitUntilDone(events, [] { return true; });
  WaitUntil(clock, events, 0, Delivery::Handled);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(clock.NowMs(), 0);
}

// A wake (a sound effect ending on the audio thread) ends a held wait without a deadline.
TEST_F(WaitingTest, AWakeEndsAWaitThatHasNoDeadline) {
  events.Wake();
  events.WaitForEvents(kNoDeadline, Delivery::Held);
  EXPECT_EQ(clock.NowMs(), 0);
}

// On the null platform a wait that nothing could end is a fault of the test, not a hang.
TEST_F(WaitingTest, AWaitThatCouldNeverEndThrows) {
  for (const Delivery delivery : {Delivery::Held, Delivery::Handled}) {
    EXPECT_THROW(events.WaitForEvents(kNoDeadline, delivery), std::logic_error);
  }
  events.Post(50, [] {});
  EXPECT_THROW(events.WaitForEvents(kNoDeadline, Delivery::Held), std::logic_error);
}

// The tick count: whole milliseconds, wrapping as a signed 32-bit number.
TEST(TickCountTest, WholeMillisecondsWrappingAsASigned32BitNumber) {
  const struct {
    double ms;
    int32_t ticks;
  } cases[] = {
      {0, 0},
      {1234.9, 1234},
      {2147483647.5, 2147483647},
      {2147483648.0, -2147483647 - 1},
      {4294967296.0 + 5, 5},
  };
  for (const auto& c : cases) {
    ManualClock clock;
    clock.AdvanceTo(c.ms);
    EXPECT_EQ(TickCount(clock), c.ticks) << c.ms;
  }
}

TEST(ManualClockTest, NeverGoesBack) {
  ManualClock clock;
  clock.AdvanceTo(30);
  clock.AdvanceTo(10);
  EXPECT_EQ(clock.NowMs(), 30);
}

}  // namespace
