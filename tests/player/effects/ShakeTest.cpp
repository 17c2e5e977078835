#include <gtest/gtest.h>

#include "player/effects/EffectFixture.h"
#include "player/engine/PlayerState.h"
#include "player/presentation/PresentationCommands.h"

namespace {

struct Shot {
  QImage fore;
  double busy;
};

// Shakes the screen and records Fore at every yield.
std::vector<Shot> ShakeRecording(const QString& line) {
  return RecordDuring<Shot>([&line] { DispEffect(Args(line)); },
                            [] {
                              return Shot{Surfaces().Fore.Image().copy(), State().EffectBusy};
                            });
}

// Sideways: the first frame shows the screen moved 25 pixels right, with the strip that fell
// off the right edge of the drawing size at the left; the shake ends on the original screen.
TEST_F(EffectTest, SidewaysShakeEndsOnTheOriginalScreen) {
  const std::vector<Shot> shots = ShakeRecording(QStringLiteral("<DispEffect:0:0:>"));
  ASSERT_GE(shots.size(), 52u);
  const QImage& first = shots[0].fore;
  for (const int y : {0, 200, 479}) {
    for (int x = 25; x < 640; ++x) {
      ASSERT_EQ(first.pixel(x, y), OldScreen().pixel(x - 25, y)) << x << ", " << y;
    }
    // Columns 623..639 of the screen; the drawing size's columns 640..647 do not exist.
    for (int x = 0; x < 17; ++x) {
      ASSERT_EQ(first.pixel(x, y), OldScreen().pixel(x + 623, y)) << x << ", " << y;
    }
  }
  for (const Shot& shot : shots) {
    EXPECT_EQ(shot.busy, 1);
  }
  EXPECT_EQ(Fore(), OldScreen());
  EXPECT_EQ(Surfaces().LastDispImage[0].Image(), OldScreen());
  EXPECT_EQ(State().EffectBusy, 0);
}

// Up and down: the first frame shows the screen moved 25 pixels down and the bottom strip of
// the snapshot right below the gap at the top; the shake ends on the original screen.
TEST_F(EffectTest, UpAndDownShakeEndsOnTheOriginalScreen) {
  const std::vector<Shot> shots = ShakeRecording(QStringLiteral("<DispEffect:0:1:>"));
  ASSERT_GE(shots.size(), 52u);
  const QImage& first = shots[0].fore;
  for (const int x : {0, 320, 639}) {
    for (int y = 42; y < 480; ++y) {
      ASSERT_EQ(first.pixel(x, y), OldScreen().pixel(x, y - 25)) << x << ", " << y;
    }
    // Rows 463..479 of the screen below the gap; the gap keeps what was shown before.
    for (int y = 25; y < 42; ++y) {
      ASSERT_EQ(first.pixel(x, y), OldScreen().pixel(x, y + 438)) << x << ", " << y;
    }
    for (int y = 0; y < 25; ++y) {
      ASSERT_EQ(first.pixel(x, y), OldScreen().pixel(x, y)) << x << ", " << y;
    }
  }
  EXPECT_EQ(Fore(), OldScreen());
  EXPECT_EQ(State().EffectBusy, 0);
}

// Any first number other than 0 only keeps the screen.
TEST_F(EffectTest, NoShakeOnlyKeepsTheScreen) {
  const std::vector<Shot> shots = ShakeRecording(QStringLiteral("<DispEffect:1:0:>"));
  EXPECT_TRUE(shots.empty());
  EXPECT_EQ(Fore(), OldScreen());
  EXPECT_EQ(Surfaces().LastDispImage[0].Image(), OldScreen());
  EXPECT_EQ(State().EffectBusy, 0);
}

}  // namespace
