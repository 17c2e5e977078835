#include <gtest/gtest.h>

#include <QScreen>

#include "player/effects/EffectFixture.h"
#include "player/engine/PlayerState.h"
#include "player/presentation/FullScreen.h"
#include "player/presentation/WindowGeometry.h"

namespace {

struct TextArea {
  double top, left, bottom, right;
  bool operator==(const TextArea&) const = default;
};

TextArea CurrentTextArea() {
  const PlayerState& s = State();
  return {s.TextAreaTop, s.TextAreaLeft, s.TextAreaBottom, s.TextAreaRight};
}

// A window resized by the script to 800 x 600 becomes 640 x 480 in full screen and fills the
// screen; leaving brings back its size and position. The text area stays as it was. Twice.
TEST_F(EffectTest, FullScreenKeepsAndRestoresTheWindow) {
  ChangeWindowSize(800, 600);
  Window()->move(37, 41);
  const QPoint position = Window()->pos();
  const TextArea area = CurrentTextArea();
  ASSERT_EQ(area, (TextArea{0, 0, 600, 800}));
  const QSize screen = Window()->screen()->size();
  for (int round = 0; round < 2; ++round) {
    SwitchFullScreen(kTrue);
    EXPECT_EQ(State().FullScreen, kTrue);
    EXPECT_EQ(Window()->geometry(), Window()->screen()->geometry());
    EXPECT_EQ(Surfaces().Fore.Image().size(), QSize(640, 480));
    EXPECT_EQ(State().ScreenWidth, 648);
    EXPECT_EQ(State().ScreenHeight, 488);
    EXPECT_EQ(State().SavedClientWidth, 800);
    EXPECT_EQ(State().SavedClientHeight, 600);
    EXPECT_EQ(CurrentTextArea(), area);
    EXPECT_EQ(State().DesktopMode.width, screen.width());
    EXPECT_EQ(State().FullScreenMode.width, 640);

    SwitchFullScreen(0);
    EXPECT_EQ(State().FullScreen, 0);
    EXPECT_EQ(Window()->size(), QSize(800, 600));
    EXPECT_EQ(Window()->pos(), position);
    EXPECT_EQ(Surfaces().Fore.Image().size(), QSize(800, 600));
    EXPECT_EQ(State().ScreenWidth, 808);
    EXPECT_EQ(State().ScreenHeight, 608);
    EXPECT_EQ(CurrentTextArea(), area);
  }
}

// Entering twice keeps the size from before the first entry; leaving when not in full screen and
// other numbers do nothing.
TEST_F(EffectTest, SwitchingToTheCurrentStateDoesNothing) {
  SwitchFullScreen(0);
  EXPECT_EQ(Window()->size(), QSize(640, 480));
  SwitchFullScreen(1);
  EXPECT_EQ(State().FullScreen, 0);
  ChangeWindowSize(320, 200);
  SwitchFullScreen(kTrue);
  SwitchFullScreen(kTrue);
  EXPECT_EQ(State().SavedClientWidth, 320);
  SwitchFullScreen(0);
  EXPECT_EQ(Window()->size(), QSize(320, 200));
}

// In full screen the picture is scaled to fit with its aspect kept and black bars around it;
// window positions map back to picture pixels.
TEST_F(EffectTest, FullScreenShowsThePictureScaledWithBars) {
  SwitchFullScreen(kTrue);
  const QSize window = Window()->size();
  const QRect shown = PictureRect(window, QSize(640, 480));
  EXPECT_TRUE(shown.width() == window.width() || shown.height() == window.height());
  EXPECT_NEAR(shown.width() * 480.0 / shown.height(), 640, 2);
  EXPECT_EQ(shown.center(), QRect(QPoint(0, 0), window).center());

  Surfaces().Fore.Image().fill(qRgb(250, 250, 250));
  const QImage painted = Window()->grab().toImage();
  EXPECT_EQ(painted.pixel(shown.center()), qRgb(250, 250, 250));
  if (shown.left() > 0) {
    EXPECT_EQ(painted.pixel(shown.left() - 1, window.height() / 2), qRgb(0, 0, 0));
  }
  if (shown.top() > 0) {
    EXPECT_EQ(painted.pixel(window.width() / 2, shown.top() - 1), qRgb(0, 0, 0));
  }
  EXPECT_EQ(WindowToPicture(shown.topLeft()), QPoint(0, 0));
  EXPECT_EQ(WindowToPicture(QPointF(shown.right() + 0.99, shown.bottom() + 0.99)),
            QPoint(639, 479));
  SwitchFullScreen(0);
  EXPECT_EQ(WindowToPicture(QPointF(12.5, 7)), QPoint(12, 7));
}

// The fitted rectangle: bars left and right on a wide screen, above and below on a tall one.
TEST_F(EffectTest, PictureRectKeepsTheAspect) {
  EXPECT_EQ(PictureRect(QSize(1024, 600), QSize(640, 480)), QRect(QPoint(0, 0), QSize(640, 480)));
  State().FullScreen = kTrue;
  EXPECT_EQ(PictureRect(QSize(1280, 720), QSize(640, 480)), QRect(160, 0, 960, 720));
  EXPECT_EQ(PictureRect(QSize(1024, 1024), QSize(640, 480)), QRect(0, 128, 1024, 768));
  EXPECT_EQ(PictureRect(QSize(1024, 768), QSize(640, 480)), QRect(0, 0, 1024, 768));
  State().FullScreen = 0;
}

}  // namespace
