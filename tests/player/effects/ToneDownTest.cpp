#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPainter>
#include <functional>

#include "player/effects/EffectFixture.h"
#include "player/engine/PlayerState.h"
#include "player/presentation/Effects.h"
#include "player/presentation/PresentationCommands.h"
#include "player/presentation/ToneDown.h"

namespace {

using testing::IsEmpty;

// The pixels that toned tells have the colour, every other pixel has what the original had there.
std::vector<std::string> ToneMismatches(const QImage& image, const QImage& original,
                                        const std::function<bool(int x, int y)>& toned,
                                        QRgb color) {
  std::vector<std::string> wrong;
  for (int y = 0; y < image.height() && wrong.size() < 5; ++y) {
    for (int x = 0; x < image.width() && wrong.size() < 5; ++x) {
      if (image.pixel(x, y) != (toned(x, y) ? color : original.pixel(x, y))) {
        wrong.push_back(PixelName(x, y));
      }
    }
  }
  return wrong;
}

// A checkerboard within the rectangle: the pixels with an even sum of their offsets from the
// rectangle's corner.
std::function<bool(int x, int y)> Checkerboard(const QRect& area) {
  return [area](int x, int y) {
    return area.contains(x, y) && (x - area.left() + y - area.top()) % 2 == 0;
  };
}

// A picture larger than the drawing size, so that its edge beyond 648 x 488 shows.
QImage LargePicture() {
  QImage picture(700, 500, QImage::Format_RGB32);
  picture.fill(qRgb(200, 180, 160));
  return picture;
}

// <DownTone> colours every pixel of ImageBuffer with an even x + y, over the drawing size;
// components are rounded, halves to even, and held within 0..255.
TEST_F(EffectTest, DownToneLaysACheckerboardOverThePicture) {
  Surfaces().ImageBuffer.SetBasePicture(LargePicture());
  DownTone(Args(QStringLiteral("<DownTone:300:-5:127.5:>")));
  EXPECT_THAT(ToneMismatches(
                  Surfaces().ImageBuffer.Image(), LargePicture(),
                  [](int x, int y) { return (x + y) % 2 == 0 && y < 488 && x + y <= 648 + 488; },
                  qRgb(255, 0, 128)),
              IsEmpty());
}

// Drawn and shown at once, the darkened picture has every second pixel black; <Image Load>
// brings the picture back.
TEST_F(EffectTest, DarkenedPictureShowsOnThePage) {
  Run(QStringLiteral("<Image Load:halves.bmp:>"));
  const QImage loaded = Surfaces().ImageBuffer.Image().copy();
  const QImage page = Page().copy();
  DownTone(Args(QStringLiteral("<DownTone:0:0:0:>")));
  Run(QStringLiteral("<Image Draw:0:0:640:480:0:0:>"));
  ImageUpdate(0);
  QImage expected = page;
  QPainter(&expected).drawImage(0, 0, loaded);
  EXPECT_THAT(ToneMismatches(Fore(), expected, Checkerboard(QRect(0, 0, 64, 24)), qRgb(0, 0, 0)),
              IsEmpty());
  Run(QStringLiteral("<Image Load:halves.bmp:>"));
  EXPECT_EQ(Surfaces().ImageBuffer.Image(), loaded);
}

// <SpliteDownTone> covers the whole sheet, picture and mask alike; drawn with an even width and
// black, every pixel of the sprite's rectangle with an even offset sum turns black.
TEST_F(EffectTest, SpriteToneDownCoversPictureAndMask) {
  Run(QStringLiteral("<Splite Load:sprite-transparent.bmp:>"));
  const QImage sheet = Surfaces().SpliteBuffer.Image().copy();
  SpliteDownTone(Args(QStringLiteral("<SpliteDownTone:0:0:0:>")));
  EXPECT_THAT(ToneMismatches(Surfaces().SpliteBuffer.Image(), sheet, Checkerboard(sheet.rect()),
                             qRgb(0, 0, 0)),
              IsEmpty());

  Run(QStringLiteral("<Splite Draw:101:51:8:8:>"));
  const QImage& page = Page();
  for (int y = 51; y < 59; ++y) {
    for (int x = 101; x < 109; ++x) {
      if ((x - 101 + y - 51) % 2 == 0) {
        EXPECT_EQ(page.pixel(x, y), qRgb(0, 0, 0)) << x << ", " << y;
      }
    }
  }
}

// <DownToneD> keeps the page, darkens the picture, puts it over the whole page (the text goes)
// and shows it with a transition; the next text starts at the text area's corner.
TEST_F(EffectTest, DownToneDReplacesThePageWithTheDarkenedPicture) {
  Surfaces().ImageBuffer.SetBasePicture(LargePicture());
  const QImage page = Page().copy();
  State().TextAreaLeft = 20;
  State().TextAreaTop = 30;
  DownToneD(Args(QStringLiteral("<DownToneD:0:0:0:3:>")));
  EXPECT_EQ(Surfaces().LastDispImage[2].Image(), page);
  EXPECT_EQ(Fore(), Page());
  EXPECT_THAT(ToneMismatches(Fore(), LargePicture().copy(0, 0, 640, 480),
                             Checkerboard(QRect(0, 0, 640, 480)), qRgb(0, 0, 0)),
              IsEmpty());
  EXPECT_EQ(State().CursorX, 20);
  EXPECT_EQ(State().CursorY, 30);
  EXPECT_EQ(State().EffectBusy, 0);
}

// <Image Show> with a small picture: the picture covers the top-left part of the page, the rest
// keeps the old page.
TEST_F(EffectTest, ImageShowDrawsThePictureOverThePage) {
  const QImage page = Page().copy();
  ImageShow(Args(QStringLiteral("<Image Show:halves.bmp:0:>")));
  const QImage& picture = Surfaces().SavedImage.Image();
  ASSERT_EQ(picture.size(), QSize(64, 24));
  EXPECT_EQ(Surfaces().LastDispImage[2].Image(), page);
  for (const QPoint p : {QPoint(0, 0), QPoint(63, 23), QPoint(40, 5)}) {
    EXPECT_EQ(Fore().pixel(p), picture.pixel(p));
  }
  for (const QPoint p : {QPoint(64, 0), QPoint(0, 24), QPoint(639, 479)}) {
    EXPECT_EQ(Fore().pixel(p), page.pixel(p));
  }
  const std::array<double, 6> whole{0, 0, 640, 480, 0, 0};
  EXPECT_EQ(State().LastImageDraw, whole);
}

}  // namespace
