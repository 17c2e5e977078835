/*
 * Loads pictures of several formats from the fixtures and checks that Image Draw copies them onto
 * the TextBuffer page, that Fore changes only once the page is shown, and that a missing or
 * undecodable file is a ScriptError naming it. Sprite cases check the result of the sheet's mask
 * and picture over a red page, and the edge cases of empty regions, a sprite drawn before any
 * sheet, and ClearBuffer.
 */
#include "PresentationFixture.h"
#include "player/engine/ScriptError.h"
#include "player/presentation/ScreenCopies.h"

namespace {

using PictureTest = PresentationTest;

struct FormatCase {
  const char* name;
  QRgb color;  // at the picture's top-left corner
};

class PictureFormatTest : public PresentationTest,
                          public testing::WithParamInterface<FormatCase> {};

// Allows 3 levels per channel so that a lossy format such as the JPEG case still matches; alpha is
// not compared.
bool Near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= 3 && std::abs(qGreen(a) - qGreen(b)) <= 3 &&
         std::abs(qBlue(a) - qBlue(b)) <= 3;
}

TEST_P(PictureFormatTest, LoadedPictureIsDrawnIntoThePageAndShownWithIt) {
  Run(QStringLiteral("<Image Load:%1:>").arg(GetParam().name));
  // Loading alone draws nothing onto the page.
  EXPECT_EQ(Surfaces().TextBuffer.Image().pixel(10, 20), qRgb(0, 0, 0));
  Run(QStringLiteral("<Image Draw:0:0:640:480:10:20:>"));
  EXPECT_EQ(Surfaces().Fore.Image().pixel(10, 20), qRgb(0, 0, 0));  // not shown yet
  ShowPage();
  const QImage painted = Window()->grab().toImage();
  EXPECT_TRUE(Near(painted.pixel(10, 20), GetParam().color));
  // The pixels left of and above (10, 20) stay black, so the picture starts exactly there.
  EXPECT_EQ(painted.pixel(9, 20), qRgb(0, 0, 0));
  EXPECT_EQ(painted.pixel(10, 19), qRgb(0, 0, 0));
  // Beyond the picture the page keeps what it had.
  EXPECT_EQ(painted.pixel(200, 200), qRgb(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureFormatTest,
                         testing::Values(FormatCase{"halves.bmp", qRgb(255, 0, 0)},
                                         // A BMP's colours show whatever its alpha channel says.
                                         FormatCase{"alpha.bmp", qRgb(0x33, 0x66, 0xcc)},
                                         FormatCase{"GREEN.GIF", qRgb(0, 255, 0)},
                                         FormatCase{"grey.jpg", qRgb(128, 128, 128)}));

// The region arguments are left, top, right and bottom: 30:0:34:24 copies 4 columns to x 100
// through 103, so (104, 100) stays black.
TEST_F(PictureTest, ImageDrawCopiesTheRegionAndAnEmptyRegionNothing) {
  Run(QStringLiteral("<Image Load:halves.bmp:>"));
  Run(QStringLiteral("<Image Draw:30:0:34:24:100:100:>"));
  const QImage& page = Surfaces().TextBuffer.Image();
  EXPECT_EQ(page.pixel(101, 100), qRgb(255, 0, 0));
  EXPECT_EQ(page.pixel(102, 123), qRgb(0, 0, 255));
  EXPECT_EQ(page.pixel(104, 100), qRgb(0, 0, 0));
  // A left edge of 34 past a right edge of 30 gives an empty region, and nothing is drawn.
  Run(QStringLiteral("<Image Draw:34:0:30:24:200:100:>"));
  EXPECT_EQ(Ink(page, QRect(150, 0, 490, 480)), QRect());
}

TEST_F(PictureTest, MissingOrUndecodablePictureIsAScriptErrorNamingIt) {
  for (const char* name : {"absent.bmp", "broken.gif"}) {
    try {
      Run(QStringLiteral("<Image Load:%1:>").arg(name));
      FAIL() << name;
    } catch (const ScriptError& error) {
      EXPECT_TRUE(error.problem().contains(name)) << error.problem().toStdString();
    }
  }
}

struct SpriteCase {
  const char* sheet;
  QRgb inside;  // a pixel of the sprite's rectangle drawn over the red page
};

class SpriteTest : public PresentationTest, public testing::WithParamInterface<SpriteCase> {};

TEST_P(SpriteTest, MaskIsAndedThenPictureOred) {
  Run(QStringLiteral("<Image Load:halves.bmp:>"));
  Run(QStringLiteral("<Image Draw:0:0:32:24:0:0:>"));
  Run(QStringLiteral("<Splite Load:%1:>").arg(GetParam().sheet));
  // The 8 by 8 sprite covers (4, 4) through (11, 11); (12, 12) and (3, 3) fall just outside it.
  Run(QStringLiteral("<Splite Draw:4:4:8:8:>"));
  const QImage& page = Surfaces().TextBuffer.Image();
  EXPECT_EQ(page.pixel(4, 4), GetParam().inside);
  EXPECT_EQ(page.pixel(11, 11), GetParam().inside);
  EXPECT_EQ(page.pixel(12, 12), qRgb(255, 0, 0));
  EXPECT_EQ(page.pixel(3, 3), qRgb(255, 0, 0));
}

// An opaque sheet puts green over the red page; a transparent one leaves the red.
INSTANTIATE_TEST_SUITE_P(Masks, SpriteTest,
                         testing::Values(SpriteCase{"sprite-opaque.bmp", qRgb(0, 255, 0)},
                                         SpriteCase{"sprite-transparent.bmp", qRgb(255, 0, 0)}));

TEST_F(PictureTest, SpriteOfNoSizeDrawsNothingAndBeforeAnySheetBlackens) {
  Run(QStringLiteral("<Image Load:halves.bmp:>"));
  Run(QStringLiteral("<Image Draw:0:0:32:24:0:0:>"));
  // A width of 0 leaves the page untouched.
  Run(QStringLiteral("<Splite Draw:4:4:0:8:>"));
  EXPECT_EQ(Surfaces().TextBuffer.Image().pixel(4, 4), qRgb(255, 0, 0));
  // With no sheet loaded an 8 by 8 sprite blackens (4, 4) but leaves (12, 4) red.
  Run(QStringLiteral("<Splite Draw:4:4:8:8:>"));
  EXPECT_EQ(Surfaces().TextBuffer.Image().pixel(4, 4), qRgb(0, 0, 0));
  EXPECT_EQ(Surfaces().TextBuffer.Image().pixel(12, 4), qRgb(255, 0, 0));
}

TEST_F(PictureTest, ClearBufferEmptiesThePageAndKeepsTheLoadedPicture) {
  Run(QStringLiteral("<Image Load:halves.bmp:>"));
  Surfaces().ImageBuffer.Image().fill(Qt::black);
  // Clears the page while the loaded picture survives: a later Image Draw still gives the red
  // half, even though ImageBuffer was blackened.
  Run(QStringLiteral("<ClearBuffer>"));
  EXPECT_EQ(Ink(Surfaces().TextBuffer.Image()), QRect());
  Run(QStringLiteral("<Image Draw:0:0:64:24:0:0:>"));
  EXPECT_EQ(Surfaces().TextBuffer.Image().pixel(0, 0), qRgb(255, 0, 0));
}

}  // namespace
