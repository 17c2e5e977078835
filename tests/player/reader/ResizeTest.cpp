#include <QScreen>

#include "platform/Events.h"
#include "player/engine/MainLoop.h"
#include "player/interaction/InWindowChoice.h"
#include "player/presentation/FullScreen.h"
#include "player/presentation/WindowGeometry.h"
#include "player/reader/ReaderFixture.h"

namespace {

class ResizeTest : public ReaderTest {
 protected:
  // A picture of 2 x 2 pixel squares in two colours.
  static void Checker() {
    QImage& fore = Surfaces().Fore.Image();
    for (int y = 0; y < fore.height(); ++y) {
      for (int x = 0; x < fore.width(); ++x) {
        fore.setPixel(x, y, ((x / 2 + y / 2) % 2) != 0 ? 0xffff0000 : 0xff0000ff);
      }
    }
  }
  QImage Screen() { return Window()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  // Alt+Enter, as the reader switches full screen.
  void AltEnter() { Key(Qt::Key_Return, Qt::AltModifier); }

  // Maximises the window; where no window manager gives it the screen's room (offscreen), the
  // test does so.
  void Maximise() {
    Window()->showMaximized();
    AwaitWindowSystem([this] { return Window()->isMaximized(); }, 2000);
    ASSERT_TRUE(Window()->isMaximized());
    const QRect room = Window()->screen()->availableGeometry();
    if (Window()->size() != room.size()) {
      Window()->setGeometry(room);
    }
  }

  // The strip and the bar lie over the top edge of the picture as the window shows it, scaled
  // with it; the pointer at the right end of that edge brings the bar up there, its buttons at
  // its right end.
  void ExpectBarOverTheShownPicture(const char* window) {
    const QRect shown = PictureRect(Window()->size(), QSize(640, 480));
    const double scale = shown.width() / 640.0;
    auto* strip = Window()->findChild<QWidget*>("Image2");
    auto* bar = Window()->findChild<QWidget*>("Image1");
    EXPECT_EQ(strip->pos(), shown.topLeft()) << window;
    EXPECT_EQ(bar->pos(), shown.topLeft()) << window;
    EXPECT_NEAR(strip->width(), shown.width(), 1) << window;
    EXPECT_NEAR(bar->width(), 641 * scale, 1) << window;
    EXPECT_NEAR(strip->height(), 16 * scale, 1) << window;
    MovePointer(shown.center());
    EXPECT_FALSE(bar->isVisible()) << window;
    const QPoint rightEnd = shown.topLeft() + QPoint(shown.width() - 10, 2);
    MovePointer(rightEnd);
    MovePointer(rightEnd + QPoint(1, 0));
    EXPECT_TRUE(bar->isVisible()) << window;
    auto* row = bar->findChild<QWidget*>("ReaderBar");
    EXPECT_EQ(row->geometry().right(), bar->width() - 1) << window;
  }
};

TEST_F(ResizeTest, TheBarFollowsThePictureAsTheWindowShowsIt) {
  const std::vector<std::pair<const char*, std::function<void()>>> windows = {
      {"900 x 700", [&] { Window()->resize(900, 700); }},
      {"1400 x 960", [&] { Window()->resize(1400, 960); }},
      {"maximised", [&] { Maximise(); }},
      {"full screen", [&] { AltEnter(); }},
  };
  for (const auto& [name, reshape] : windows) {
    reshape();
    ASSERT_NE(Window()->size(), QSize(640, 480)) << name;
    ExpectBarOverTheShownPicture(name);
    if (State().FullScreen != 0) {
      AltEnter();
    }
    Window()->showNormal();
    ChangeWindowSize(640, 480);
  }
  ExpectBarOverTheShownPicture("640 x 480");
}

// Alt+Enter twice gives the window back as the reader had resized and placed it, twice over.
TEST_F(ResizeTest, LeavingFullScreenGivesBackTheWindowTheReaderHad) {
  Window()->resize(900, 700);
  Window()->move(30, 20);
  const QPoint place = Window()->pos();
  for (int round = 0; round < 2; ++round) {
    AltEnter();
    ASSERT_EQ(State().FullScreen, kTrue);
    EXPECT_EQ(Window()->geometry(), Window()->screen()->geometry());
    AltEnter();
    ASSERT_EQ(State().FullScreen, 0);
    EXPECT_EQ(Window()->size(), QSize(900, 700)) << round;
    EXPECT_EQ(Window()->pos(), place) << round;
    EXPECT_TRUE(ReaderSizedWindow());
    EXPECT_EQ(Surfaces().Fore.Image().size(), QSize(640, 480));
    EXPECT_EQ(PictureRect(Window()->size(), QSize(640, 480)), QRect(0, 12, 900, 675));
  }
}

TEST_F(ResizeTest, AResizedWindowShowsThePictureScaledWithItsAspectAndBlackBorders) {
  Checker();
  const QImage& fore = Surfaces().Fore.Image();
  // A whole multiple repeats pixels.
  Window()->resize(1400, 960);
  EXPECT_TRUE(ReaderSizedWindow());
  EXPECT_EQ(PictureRect(Window()->size(), fore.size()), QRect(60, 0, 1280, 960));
  QImage screen = Screen();
  EXPECT_EQ(screen.pixel(10, 100) & 0xffffff, 0u);
  for (const QPoint at : {QPoint(0, 0), QPoint(3, 1), QPoint(321, 239), QPoint(639, 479)}) {
    EXPECT_EQ(screen.pixel(60 + 2 * at.x() + 1, 2 * at.y() + 1), fore.pixel(at)) << at.x();
  }
  // Any other scale is smoothed: the squares' edges blend.
  Window()->resize(960, 720);
  EXPECT_EQ(PictureRect(Window()->size(), fore.size()), QRect(0, 0, 960, 720));
  screen = Screen();
  EXPECT_NE(screen.pixel(0, 10), 0xff000000);
  int blended = 0;
  for (int x = 0; x < 60; ++x) {
    const QRgb pixel = screen.pixel(x, 10) & 0xffffff;
    blended += pixel != 0xff0000 && pixel != 0x0000ff ? 1 : 0;
  }
  EXPECT_GT(blended, 0);
  // Smaller than the picture: fitted.
  Window()->resize(320, 400);
  EXPECT_EQ(PictureRect(Window()->size(), fore.size()), QRect(0, 80, 320, 240));
  // The script's window size is the picture's again, shown as it is.
  ChangeWindowSize(640, 480);
  EXPECT_FALSE(ReaderSizedWindow());
  EXPECT_EQ(Window()->size(), QSize(640, 480));
  EXPECT_EQ(PictureRect(Window()->size(), fore.size()), QRect(0, 0, 640, 480));
}

TEST_F(ResizeTest, AClickInAResizedWindowTakesTheChoiceUnderIt) {
  QStringList lines(40);
  lines[0] = "<SetFontColor:255:255:255:>";
  lines[1] = "<SelectEX:3:a:10:b:20:c:30:>";
  for (int choice = 1; choice <= 3; ++choice) {
    lines[choice * 10 + 1] = QStringLiteral("<SetFlag:1:%1:>").arg(choice);
    lines[choice * 10 + 2] = "<Jump to:5000:>";
  }
  WriteScript("top.txt", lines);
  const int steps = RunAtWaits(
      [] {
        EXPECT_EQ(LoadFirstScript(QStringLiteral("top.txt")), QString());
        RunPlay();
      },
      {[&] {
        Window()->resize(1300, 960);
        const QRect shown = PictureRect(Window()->size(), QSize(640, 480));
        ASSERT_EQ(shown, QRect(10, 0, 1280, 960));
        // The middle of the second row, in the picture and then in the window.
        const QPoint row(60, static_cast<int>(State().SelectPosY + 1.5 * ChoiceRowPitch()));
        const QPoint at = shown.topLeft() + 2 * row;
        MovePointer(at);
        EXPECT_EQ(State().MouseX, row.x());
        EXPECT_EQ(State().MouseY, row.y());
        EXPECT_EQ(State().ChoiceIndex, 1);
        Click(Qt::LeftButton, at);
      }});
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(State().Flags[1], 2);
}

}  // namespace
