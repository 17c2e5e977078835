/*
 * Checks page turns, the automatic page turn, the previous-page and hidden-text views and the
 * screen save and restore. The tests draw by script lines on the TextBuffer page and compare it
 * with Fore, the surface the window shows. White text on the black page lets Ink find glyphs, and
 * RunAnswering presses a key at each wait so that text lines finish.
 */
#include "PresentationFixture.h"
#include "player/presentation/ScreenCopies.h"
#include "player/presentation/ScreenHistory.h"

namespace {

class PageTest : public PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    // Glyphs must differ from the black page for the Ink checks to find them.
    UseWhiteText();
  }
  // A page with the red half of the picture at (0, 0) and the green sprite at (40, 0).
  static void DrawPictureAndSprite() {
    Run(QStringLiteral("<Image Load:halves.bmp:>"));
    Run(QStringLiteral("<Image Draw:0:0:32:24:0:0:>"));
    Run(QStringLiteral("<Splite Load:sprite-opaque.bmp:>"));
    Run(QStringLiteral("<Splite Draw:40:0:8:8:>"));
  }
  static const QImage& Page() { return Surfaces().TextBuffer.Image(); }
  static const QImage& Fore() { return Surfaces().Fore.Image(); }
};

TEST_F(PageTest, PageTurnKeepsPictureAndSpriteAndStartsTextAtTheTopLeft) {
  // A text area with top 100, left 50, bottom 480 and right 640, the rectangle that the Ink checks
  // below examine.
  Run(QStringLiteral("<SetTextArea:100:50:480:640:>"));
  DrawPictureAndSprite();
  RunAnswering(QStringLiteral("文字"));
  // Text must be on the page before the turn, or the empty check after it would prove nothing.
  ASSERT_FALSE(Ink(Page(), QRect(50, 100, 590, 380)).isEmpty());
  Run(QStringLiteral("<PTO>"));
  for (const QImage* image : {&Page(), &Fore()}) {
    EXPECT_EQ(image->pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image->pixel(44, 4), qRgb(0, 255, 0));
    // The turn clears the text on both the page and the screen but redraws the picture and the
    // sprite.
    EXPECT_EQ(Ink(*image, QRect(50, 100, 590, 380)), QRect());
  }
  Run(QStringLiteral("<PutText:あ:>"));
  const QRect ink = Ink(Page(), QRect(50, 100, 590, 380));
  // The next text starts at the area's top-left corner, within half a row of the top and five
  // pixels of the left.
  EXPECT_LT(ink.top(), 100 + LineHeight() / 2);
  EXPECT_LT(ink.left(), 50 + 5);
}

TEST_F(PageTest, ForgottenSpriteIsNotRedrawnAndNoPictureLeavesABlackPage) {
  Run(QStringLiteral("<Splite Load:sprite-opaque.bmp:>"));
  Run(QStringLiteral("<Splite Draw:40:0:8:8:>"));
  // Forgets the sprite sheet; what it already drew stays on the page.
  Run(QStringLiteral("<ClearSpliteBuffer>"));
  EXPECT_EQ(Page().pixel(44, 4), qRgb(0, 255, 0));  // what is on the page stays
  Run(QStringLiteral("<PTO>"));
  // With no picture loaded and no sprite remembered, the turned page is wholly black.
  EXPECT_EQ(Ink(Page()), QRect());
}

TEST_F(PageTest, OnlyTheLastSpriteComesBackAfterAPageTurn) {
  DrawPictureAndSprite();
  // Redrawing at (100, 100) replaces the remembered sprite, so the turn brings back only this one
  // and (44, 4) is left black.
  Run(QStringLiteral("<Splite Draw:100:100:8:8:>"));
  Run(QStringLiteral("<PTO>"));
  EXPECT_EQ(Page().pixel(44, 4), qRgb(0, 0, 0));
  EXPECT_EQ(Page().pixel(104, 104), qRgb(0, 255, 0));
}

TEST_F(PageTest, AutoPageTurnClearsThePageAfterEveryTextLine) {
  Run(QStringLiteral("<AutoPTO:1:>"));
  RunAnswering(QStringLiteral("一行目"));
  EXPECT_EQ(Ink(Page()), QRect());
  // The line that was cleared away is kept in LastDispImage[2], and the cursor goes back to (0,
  // 0).
  EXPECT_FALSE(Ink(Surfaces().LastDispImage[2].Image()).isEmpty());
  EXPECT_EQ(State().CursorX, 0);
  EXPECT_EQ(State().CursorY, 0);
}

TEST_F(PageTest, PreviousPageViewShowsThePageBeforeTheLastTurnAndClosesBackToTheScreen) {
  Run(QStringLiteral("<Locate:0:0:>"));
  RunAnswering(QStringLiteral("<PutText:一:>"));
  Run(QStringLiteral("<PTO>"));
  Run(QStringLiteral("<Locate:300:300:>"));
  Run(QStringLiteral("<PutText:二:>"));
  Run(QStringLiteral("<PTO>"));
  Run(QStringLiteral("<Locate:0:400:>"));
  RunAnswering(QStringLiteral("三"));
  const QImage screen = Fore().copy();
  // Set so that the check after opening shows that the view clears pending input.
  State().InputArrived = 1;
  OpenPreviousPageView();
  EXPECT_EQ(State().PrevPageShown, 1);
  EXPECT_EQ(State().InputArrived, 0);
  const QRect shown = Ink(Fore());
  // The view shows the page that held the second character at (300, 300): the page before the last
  // turn, not the current one with text at y 400.
  EXPECT_GE(shown.left(), 300);
  EXPECT_GE(shown.top(), 300);
  EXPECT_LT(shown.top(), 400);
  // The window paints Fore while the view is open.
  EXPECT_EQ(Window()->grab().toImage().pixel(0, 0), Fore().pixel(0, 0));
  ClosePreviousPageView();
  EXPECT_EQ(State().PrevPageShown, 0);
  // Closing puts back exactly the screen from before the view opened.
  EXPECT_EQ(Fore(), screen);
}

TEST_F(PageTest, HiddenTextViewShowsThePictureAsLoadedAndClosesBackToTheScreen) {
  Run(QStringLiteral("<Image Load:halves.bmp:>"));
  Run(QStringLiteral("<Image Draw:0:0:64:24:0:100:>"));
  Run(QStringLiteral("<Locate:0:0:>"));
  RunAnswering(QStringLiteral("文字"));
  // Blackening ImageBuffer after drawing does not change what the view shows.
  Surfaces().ImageBuffer.Image().fill(Qt::black);  // a darkening does not reach the view
  const QImage screen = Fore().copy();
  OpenHiddenTextView();
  EXPECT_EQ(State().TextHidden, 1);
  // The view is shown at once, with no timed effect left running.
  EXPECT_EQ(State().EffectBusy, 0);
  EXPECT_EQ(Fore().pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(Fore().pixel(63, 23), qRgb(0, 0, 255));
  // Beyond the picture the screen stays as it was.
  EXPECT_EQ(Fore().pixel(0, 100), qRgb(255, 0, 0));
  CloseHiddenTextView();
  EXPECT_EQ(State().TextHidden, 0);
  EXPECT_EQ(Fore(), screen);
}

TEST_F(PageTest, HiddenTextViewBeforeAnyPictureIsBlack) {
  Run(QStringLiteral("<Locate:0:0:>"));
  RunAnswering(QStringLiteral("文字"));
  OpenHiddenTextView();
  // Without any loaded picture the view is all black.
  EXPECT_EQ(Ink(Fore()), QRect());
  CloseHiddenTextView();
}

TEST_F(PageTest, ScreenOperationsDoNothingWhileAnEffectRuns) {
  Surfaces().Fore.Image().fill(qRgb(1, 2, 3));
  SaveScreen();
  Surfaces().Fore.Image().fill(qRgb(4, 5, 6));
  State().EffectBusy = 1;
  // While an effect runs this save is ignored, so the copy filled with (1, 2, 3) is kept.
  SaveScreen();
  RestoreScreen();
  EXPECT_EQ(Fore().pixel(0, 0), qRgb(4, 5, 6));
  State().EffectBusy = 0;
  RestoreScreen();
  // Once the effect ends, restore brings back the earlier save.
  EXPECT_EQ(Fore().pixel(0, 0), qRgb(1, 2, 3));
}

}  // namespace
