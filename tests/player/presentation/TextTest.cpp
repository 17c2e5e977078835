#include "PresentationFixture.h"

namespace {

class TextTest : public PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    UseWhiteText();
  }
  static const QImage& Page() { return Surfaces().TextBuffer.Image(); }
};

TEST_F(TextTest, FirstLineIsOneRowBelowTheTopOfTheTextArea) {
  Run(QStringLiteral("<SetTextArea:100:50:480:640:>"));
  const auto shots = RunAnswering(QStringLiteral("あ"));
  ASSERT_EQ(shots.size(), 1u);
  const QRect ink = Ink(Page());
  const int row = 100 + LineHeight();
  EXPECT_GE(ink.top(), row);
  EXPECT_LT(ink.bottom(), row + LineHeight());
  EXPECT_GE(ink.left(), 50);
  EXPECT_LT(ink.right(), 50 + 19);
  // The wait mark stands 24 pixels left of the right edge, on the row after the closed line.
  const QRect mark = Ink(shots[0], QRect(600, 0, 40, 480));
  EXPECT_GE(mark.left(), 640 - 24);
  EXPECT_GE(mark.top(), row + LineHeight());
  EXPECT_LT(mark.top(), row + 2 * LineHeight());
  EXPECT_EQ(Ink(Page(), QRect(600, 0, 40, 480)), QRect());  // the mark is on Fore only
}

TEST_F(TextTest, OpenLineKeepsItsRowForTheNextTextAndMarksTheRowBelow) {
  const auto shots = RunAnswering(QStringLiteral("あ_"));
  ASSERT_EQ(shots.size(), 1u);
  const QRect first = Ink(Page());
  const int row = LineHeight();
  EXPECT_EQ(Ink(Page(), QRect(0, 0, 640, row)), QRect());
  EXPECT_EQ(State().LineClosed, 0);
  const QRect mark = Ink(shots[0], QRect(600, 0, 40, 480));
  EXPECT_GE(mark.top(), row + LineHeight());
  EXPECT_LT(mark.top(), row + 2 * LineHeight());
  Run(QStringLiteral("<PutText:い:>"));
  const QRect second = Ink(Page(), QRect(first.right() + 1, 0, 100, 480));
  EXPECT_GE(second.left(), 19);
  EXPECT_LT(second.left(), 2 * 19);
  EXPECT_GE(second.top(), row);
  EXPECT_LT(second.bottom(), row + LineHeight());
  EXPECT_EQ(Ink(Page(), QRect(0, row + LineHeight(), 640, 480)), QRect());
}

TEST_F(TextTest, RowEndsBeforeTheFirstCharacterStartingAtTheRightEdgeLessTheFontSize) {
  // Right edge 100, font size 14.25: characters start at 0, 19, 38, 57 and 76; 95 is too far.
  Run(QStringLiteral("<SetTextArea:0:0:480:100:>"));
  Run(QStringLiteral("<PutText:ああああああ:>"));
  const int row = LineHeight();
  const QRect firstRow = Ink(Page(), QRect(0, row, 640, LineHeight()));
  EXPECT_GE(firstRow.right(), 76);
  EXPECT_LT(firstRow.right(), 95);
  const QRect secondRow = Ink(Page(), QRect(0, 2 * row, 640, LineHeight()));
  EXPECT_LT(secondRow.right(), 19);
  EXPECT_FALSE(secondRow.isEmpty());
}

TEST_F(TextTest, LocatePlacesOneOutputAndTheNextStartsAtTheLeftOneRowLower) {
  Run(QStringLiteral("<SetTextArea:0:30:480:640:>"));
  Run(QStringLiteral("<Locate:100:200:>"));
  Run(QStringLiteral("<PutText:あ:>"));
  const QRect first = Ink(Page());
  EXPECT_GE(first.left(), 100);
  EXPECT_LT(first.left(), 110);
  EXPECT_GE(first.top(), 200);
  EXPECT_LT(first.bottom(), 200 + LineHeight());
  Run(QStringLiteral("<PutText:あ:>"));
  const QRect second = Ink(Page(), QRect(0, 200 + LineHeight(), 640, LineHeight()));
  EXPECT_GE(second.left(), 30);
  EXPECT_LT(second.left(), 40);
}

TEST_F(TextTest, SemicolonLineAdvancesOneRowWithoutWaiting) {
  Run(QStringLiteral("<PutText:あ:>"));
  Run(QStringLiteral(";"));
  Run(QStringLiteral("<PutText:い:>"));
  const QRect ink = Ink(Page(), QRect(0, 2 * LineHeight(), 640, 480));
  EXPECT_GE(ink.top(), 3 * LineHeight());
  EXPECT_LT(ink.bottom(), 4 * LineHeight());
  EXPECT_EQ(Ink(Page(), QRect(0, 2 * LineHeight(), 640, LineHeight())), QRect());
}

TEST_F(TextTest, ShadowIsDrawnAtItsOffsetInItsColour) {
  Run(QStringLiteral("<SetFontShadowColor:0:0:300:>"));
  Run(QStringLiteral("<SetShadowOffset:40:0:>"));
  Run(QStringLiteral("<PutText:あ:>"));
  const QRect character = Ink(Page(), QRect(0, 0, 30, 480));
  const QRect shadow = Ink(Page(), QRect(30, 0, 610, 480));
  EXPECT_EQ(shadow.topLeft(), character.topLeft() + QPoint(40, 0));
  bool blue = false;
  for (int x = shadow.left(); x <= shadow.right(); ++x) {
    for (int y = shadow.top(); y <= shadow.bottom(); ++y) {
      blue = blue || Page().pixel(x, y) == qRgb(0, 0, 255);
    }
  }
  EXPECT_TRUE(blue);
}

TEST_F(TextTest, RowNearTheBottomStartsAFreshPageWithoutWaiting) {
  Run(QStringLiteral("<PutText:前のページ:>"));
  Run(QStringLiteral("<Locate:0:451.5:>"));  // 480 - 2 x 14.25
  const auto shots = RunAnswering(QStringLiteral("<PutText:あ:>"));
  EXPECT_TRUE(shots.empty());
  const QRect ink = Ink(Page());
  EXPECT_LT(ink.bottom(), LineHeight());
  EXPECT_FALSE(Ink(Surfaces().LastDispImage[2].Image()).isEmpty());
  EXPECT_EQ(Ink(Surfaces().Fore.Image()), QRect());  // the cleared page was shown before printing
}

TEST_F(TextTest, WrappedRowReachingTheBottomWaitsWithAnOpenTriangleThenGoesOnAtTheTop) {
  // Right edge 100 takes five characters per row; bottom 100 leaves rows at 19, 38 and 57 (and
  // the page is full from 71.5 on).
  Run(QStringLiteral("<SetTextArea:0:0:100:100:>"));
  const auto shots = RunAnswering(QString(16, QChar(u'あ')));
  ASSERT_EQ(shots.size(), 2u);  // the page-full wait, then the line wait
  // Below the third row (57 to 76) only the triangle is drawn.
  const QRect triangle = Ink(shots[0], QRect(77, 77, 30, 30));
  EXPECT_GE(triangle.left(), 100 - 16 - 5);
  EXPECT_GE(triangle.top(), 100 - 16 - 5);
  EXPECT_FALSE(Ink(shots[0], QRect(0, LineHeight(), 100, 3 * LineHeight())).isEmpty());
  // The previous page holds the three full rows without the triangle.
  const QImage& previous = Surfaces().LastDispImage[2].Image();
  EXPECT_EQ(Ink(previous, QRect(77, 77, 30, 30)), QRect());
  EXPECT_FALSE(Ink(previous, QRect(0, 3 * LineHeight() - 5, 100, 5)).isEmpty());
  // The sixteenth character stands alone at the top-left corner of the fresh page.
  const QRect rest = Ink(Page());
  EXPECT_LT(rest.bottom(), LineHeight());
  EXPECT_LT(rest.right(), 19);
  // The mark size has been put back as a whole number of points.
  EXPECT_EQ(Surfaces().TextBuffer.Font().points, 14);
}

TEST_F(TextTest, StepTextShowsCharactersOneByOneUntilAKeyShowsTheRest) {
  Run(QStringLiteral("<StepText:1:>"));
  const auto shots = RunAnswering(QStringLiteral("あいう"));
  // The first yield comes after the first character; its key press ends the pacing, so the next
  // yield is the line wait, with the whole line and the mark.
  ASSERT_EQ(shots.size(), 2u);
  const int row = LineHeight();
  const QRect first = Ink(shots[0], QRect(0, row, 600, LineHeight()));
  EXPECT_LT(first.right(), 19);
  const QRect whole = Ink(shots[1], QRect(0, row, 600, LineHeight()));
  EXPECT_GE(whole.right(), 38);
  EXPECT_EQ(State().StepTextActive, 0);
}

TEST_F(TextTest, HeldMessageSkipNeitherPacesNorWaits) {
  Run(QStringLiteral("<StepText:1:>"));
  State().SkipKeyHeld = 1;
  const auto shots = RunAnswering(QStringLiteral("あいう"));
  EXPECT_TRUE(shots.empty());
}

// Positions far outside the page reach the pixel conversion held (the sanitizer build checks the
// conversion itself); a row below the page starts a fresh page as any such row does.
TEST_F(TextTest, TextPlacedFarOutsideThePageKeepsPlaying) {
  for (const QString& line :
       {QStringLiteral("<Locate:-1e308:1e308:>"), QStringLiteral("<Locate:1e308:-1e308:>"),
        QStringLiteral("<SetShadowOffset:-1e308:1e308:>"),
        QStringLiteral("<SetTextArea:-1e308:-1e308:1e308:1e308:>")}) {
    Run(line);
    RunAnswering(QStringLiteral("<PutText:あ:>"));
    RunAnswering(QStringLiteral("あいう"));
  }
  EXPECT_EQ(Page().size(), QSize(640, 480));
  EXPECT_EQ(Surfaces().Fore.Image().size(), QSize(640, 480));
}

TEST(ToPixelTest, RoundsAndHoldsFarNumbersWhereClippingRemovesThem) {
  EXPECT_EQ(ToPixel(2.5), 2);
  EXPECT_EQ(ToPixel(-3.5), -4);
  EXPECT_EQ(ToPixel(-1e308), -1000000);
  EXPECT_EQ(ToPixel(1e308), 1000000);
  EXPECT_EQ(ToPixel(std::nan("")), 0);
}

}  // namespace
