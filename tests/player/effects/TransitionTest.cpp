#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "player/effects/EffectFixture.h"
#include "player/engine/PlayerState.h"
#include "player/presentation/EffectTransitions.h"
#include "player/presentation/Effects.h"

namespace {

using testing::IsEmpty;

struct TransitionShape {
  int n;
  size_t frames;
  int frameMs;
};

class TransitionShapeTest : public EffectTest,
                            public testing::WithParamInterface<TransitionShape> {};

// Every transition ends on the page, with the number of frames and frame time that give its
// least duration at 648 x 488.
TEST_P(TransitionShapeTest, EndsOnThePage) {
  const TransitionShape shape = GetParam();
  const EffectFrames frames = TransitionFrames(shape.n);
  ASSERT_EQ(frames.size(), shape.frames);
  for (const EffectFrame& frame : frames) {
    EXPECT_EQ(frame.frameMs, shape.frameMs);
  }
  DrawFrames(frames, frames.size());
  EXPECT_THAT(Mismatches([](int, int) { return Origin::New; }), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(AllSeven, TransitionShapeTest,
                         testing::Values(TransitionShape{1, 9, 50}, TransitionShape{2, 72, 15},
                                         TransitionShape{3, 17, 35}, TransitionShape{4, 5, 80},
                                         TransitionShape{5, 89, 20}, TransitionShape{6, 90, 20},
                                         TransitionShape{7, 143, 20}));

// Interlaced rows: after pass p the rows whose remainder by 8 is at most p show the page.
TEST_F(EffectTest, InterlacedRowsFillPassByPass) {
  for (const int pass : {0, 3, 6}) {
    Surfaces().Fore.Image() = OldScreen().copy();
    DrawFrames(TransitionFrames(1), pass + 1);
    EXPECT_THAT(
        Mismatches([pass](int, int y) { return y % 8 <= pass ? Origin::New : Origin::Old; }),
        IsEmpty())
        << "after pass " << pass;
  }
}

// Checkerboard: in each 16-pixel band of rows, the upper 8 rows fill the columns that lie 8
// pixels behind the lower 8 rows; after frame 7 exactly one set of 8 x 8 cells is complete.
TEST_F(EffectTest, CheckerboardFillsOneSetOfCellsThenTheOther) {
  for (const int count : {1, 5, 8, 12}) {
    Surfaces().Fore.Image() = OldScreen().copy();
    DrawFrames(TransitionFrames(3), count);
    EXPECT_THAT(Mismatches([count](int x, int y) {
                  const int column = y % 16 < 8 ? (x + 8) % 16 : x % 16;
                  return column < count ? Origin::New : Origin::Old;
                }),
                IsEmpty())
        << "after " << count << " frames";
  }
  Surfaces().Fore.Image() = OldScreen().copy();
  DrawFrames(TransitionFrames(3), 8);
  EXPECT_THAT(
      Mismatches([](int x, int y) { return (x / 8 + y / 8) % 2 == 1 ? Origin::New : Origin::Old; }),
      IsEmpty());
}

// Black lines: even rows turn black from the left and odd rows from the right, 15 pixels a
// frame; then the black withdraws from the page, even rows to the left, odd rows to the right.
TEST_F(EffectTest, BlackLinesComeAndWithdraw) {
  const int w = 648;
  const EffectFrames frames = TransitionFrames(5);
  for (const int count : {1, 11, 30}) {
    Surfaces().Fore.Image() = OldScreen().copy();
    DrawFrames(frames, count);
    const int reach = 15 * count;
    EXPECT_THAT(Mismatches([&](int x, int y) {
                  const bool black = y % 2 == 0 ? x < reach : x > w - reach;
                  return black ? Origin::Black : Origin::Old;
                }),
                IsEmpty())
        << "after " << count << " frames";
  }
  Surfaces().Fore.Image() = OldScreen().copy();
  DrawFrames(frames, 44);
  EXPECT_THAT(Mismatches([](int, int) { return Origin::Black; }), IsEmpty());
  for (const int frame : {44, 64, 87}) {
    DrawFrame(frames, frame);
    const int x = 645 - 15 * (frame - 44);
    EXPECT_THAT(Mismatches([&](int px, int py) {
                  const bool black = py % 2 == 0 ? px <= x + 14 : px > w - x;
                  return black ? Origin::Black : Origin::New;
                }),
                IsEmpty())
        << "frame " << frame;
  }
}

// The ragged transitions: the black edge of the first half of 6 covers the whole old screen;
// every frame of 7 shows, in each row, the page from the left edge up to a point and the old
// screen behind it.
TEST_F(EffectTest, RaggedEdgesStayWithinTheirBounds) {
  DrawFrames(TransitionFrames(6), 44);
  EXPECT_THAT(Mismatches([](int, int) { return Origin::Black; }), IsEmpty());

  Surfaces().Fore.Image() = OldScreen().copy();
  const EffectFrames flow = TransitionFrames(7);
  for (size_t i = 0; i < 40; ++i) {
    DrawFrame(flow, i);
    const int s = -30 + 5 * static_cast<int>(i);
    for (int y = 0; y < 480; ++y) {
      int edge = 0;
      while (edge < 640 && Fore().pixel(edge, y) == Page().pixel(edge, y)) {
        ++edge;
      }
      EXPECT_LE(edge, std::clamp(s + 45, 0, 640)) << "row " << y << ", frame " << i;
      EXPECT_GE(edge, std::clamp(s + 5, 0, 640)) << "row " << y << ", frame " << i;
      for (int x = edge; x < 640; ++x) {
        ASSERT_EQ(Fore().pixel(x, y), OldScreen().pixel(x, y)) << x << ", " << y << ", frame " << i;
      }
    }
  }
}

// Numbers other than 1 to 7 draw nothing; 0 shows the page at once.
TEST_F(EffectTest, OtherNumbersDrawNothing) {
  for (const double n : {8.0, -1.0, 1.5}) {
    EXPECT_TRUE(TransitionFrames(n).empty()) << n;
    ImageUpdate(n);
    EXPECT_THAT(Mismatches([](int, int) { return Origin::Old; }), IsEmpty()) << n;
    EXPECT_EQ(State().EffectBusy, 0);
  }
  ImageUpdate(0);
  EXPECT_THAT(Mismatches([](int, int) { return Origin::New; }), IsEmpty());
}

// A transition runs in real time: while it yields, EffectBusy is 1 and Fore shows the frames
// as they are drawn; afterwards EffectBusy is 0 and Fore shows the page.
TEST_F(EffectTest, UpdateRunsTheFramesWithEffectBusy) {
  std::vector<QImage> shots;
  const std::vector<double> busy = RecordDuring<double>([] { ImageUpdate(1); },
                                                        [&shots] {
                                                          shots.push_back(Fore().copy());
                                                          return State().EffectBusy;
                                                        });
  ASSERT_GE(busy.size(), 9u);
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(busy[i], 1) << i;
  }
  EXPECT_EQ(State().EffectBusy, 0);
  EXPECT_EQ(Fore(), Page());
  Surfaces().Fore.Image() = shots[0];
  EXPECT_THAT(Mismatches([](int, int y) { return y % 8 == 0 ? Origin::New : Origin::Old; }),
              IsEmpty());
}

// While message skip is held (exactly 1) every update is instant; other values do not count.
TEST_F(EffectTest, MessageSkipMakesEveryUpdateInstant) {
  State().SkipKeyHeld = 1;
  const std::vector<double> busy =
      RecordDuring<double>([] { ImageUpdate(7); }, [] { return State().EffectBusy; });
  EXPECT_TRUE(busy.empty());
  EXPECT_EQ(Fore(), Page());

  Surfaces().Fore.Image() = OldScreen().copy();
  State().SkipKeyHeld = -1;
  const std::vector<double> slow =
      RecordDuring<double>([] { ImageUpdate(4); }, [] { return State().EffectBusy; });
  EXPECT_GE(slow.size(), 5u);
  EXPECT_EQ(Fore(), Page());
}

}  // namespace
