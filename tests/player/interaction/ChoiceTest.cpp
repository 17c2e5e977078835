#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "player/engine/ScriptError.h"
#include "player/interaction/InWindowChoice.h"
#include "player/interaction/InteractionFixture.h"

namespace {

constexpr QRgb kGrey = 0xC0C0C0;
constexpr QRgb kWhite = 0xFFFFFF;
// The count is 3, so only the pairs with targets 100, 200 and 300 become rows, and the last two
// pairs are ignored.
const QString kThreeChoices = QStringLiteral(":3:北:100:南:200:東:300:西:400:中:500:>");

class ChoiceTest : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    // A 16-point font gives the row pitch of 21 (16 + 5) that the later tests expect.
    Surfaces().TextBuffer.SetFontPoints(16);
    Surfaces().TextBuffer.textColor = kWhite;
    State().CurrentLine = 7;
  }

  // Runs an in-window choice of three rows while the steps are carried out.
  int ChooseInWindow(const std::vector<std::function<void()>>& steps) {
    // The result is how many steps ran before the choice ended, as the tests compare it.
    return RunWithSteps(Command(SelectEX, "<SelectEX" + kThreeChoices), steps);
  }

  // The colours of Fore within the band of rows from top, height pixels high.
  static QSet<QRgb> BandColors(int top, int height) {
    QSet<QRgb> colors;
    for (int y = top; y < top + height; ++y) {
      // Only the left 200 pixels are scanned, where the choice text is drawn.
      for (int x = 0; x < 200; ++x) {
        colors.insert(ForePixel(x, y));
      }
    }
    return colors;
  }

  // The topmost row of Fore from top on that holds a pixel of the colour.
  static int FirstRowWith(QRgb color, int top) {
    for (int y = top; y < 480; ++y) {
      for (int x = 0; x < 200; ++x) {
        if (ForePixel(x, y) == color) {
          return y;
        }
      }
    }
    // Gives -1 when no row from top down to 479 holds the colour.
    return -1;
  }
};

// Return with nothing selected leaves the dialog open and OK disabled. Clicking row 1 enables OK,
// and confirming it jumps to 200 and clears the held skip key.
TEST_F(ChoiceTest, ListChoiceShowsTheChoicesAndJumpsToTheConfirmedOne) {
  State().SkipKeyHeld = 1;
  AnswerModal([](QWidget* dialog) {
    auto* list = dialog->findChild<QListWidget*>("List1");
    auto* ok = dialog->findChild<QPushButton*>("Command1");
    EXPECT_EQ(dialog->size(), QSize(264, 113));
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("東"));
    EXPECT_FALSE(ok->isEnabled());
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    EXPECT_TRUE(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  Select(Args("<Select" + kThreeChoices));
  EXPECT_EQ(State().SelectResult, 1);
  EXPECT_EQ(State().CurrentLine, 200);
  EXPECT_EQ(State().SkipKeyHeld, 0);
}

TEST_F(ChoiceTest, EnterInTheListConfirmsTheSelectedChoice) {
  AnswerModal([](QWidget* dialog) {
    auto* list = dialog->findChild<QListWidget*>("List1");
    list->setCurrentRow(2);
    QTest::keyClick(list, Qt::Key_Return);
  });
  Select(Args("<Select" + kThreeChoices));
  EXPECT_EQ(State().CurrentLine, 300);
}

TEST_F(ChoiceTest, ChoiceCountsOutsideOneToFiveAreScriptErrors) {
  for (const char* line :
       {"<Select:0:a:1:>", "<Select:6:a:1:>", "<SelectEX:0:a:1:>", "<SelectEX:5.6:a:1:>"}) {
    const QString text = QString::fromLatin1(line);
    EXPECT_THROW((text.startsWith("<SelectEX") ? SelectEX : Select)(Args(text)), ScriptError)
        << line;
  }
  EXPECT_EQ(State().ChoiceOpen, 0);
}

TEST_F(ChoiceTest, RowsStandOneFontSizePlusFiveApart) {
  EXPECT_EQ(ChoiceRowPitch(), 21);
  State().ChoiceCount = 5;
  // Rows start below y 20. 20 itself lies above row 0, while 20.4 and 40 fall in row 0. 41 (20 +
  // 21) starts row 1, and 125 (20 + 5·21) is past the fifth row. Negative heights hit nothing.
  const std::vector<std::pair<double, int>> rows = {{20, -1}, {20.4, 0}, {40, 0},   {41, 1},
                                                    {62, 2},  {124, 4},  {125, -1}, {-3, -1}};
  for (const auto& [y, row] : rows) {
    EXPECT_EQ(ChoiceRowAt(y), row) << "y " << y;
  }
  std::vector<int> tops;
  ChooseInWindow({[&] {
                    // Before any key no row is highlighted, so the 63-pixel band of three rows
                    // holds no white. The first grey pixel row of each 21-pixel band is recorded.
                    EXPECT_EQ(State().ChoiceIndex, -1);
                    EXPECT_FALSE(BandColors(20, 63).contains(kWhite));
                    for (int top = 20; top < 83; top += 21) {
                      tops.push_back(FirstRowWith(kGrey, top));
                    }
                    Key(Qt::Key_Down);
                  },
                  [&] { Key(Qt::Key_Return); }});
  ASSERT_EQ(tops.size(), 3u);
  // Equal 21-pixel gaps between the recorded tops show the drawn rows keep the same pitch that
  // ChoiceRowAt uses.
  EXPECT_GE(tops[0], 20);
  EXPECT_EQ(tops[1] - tops[0], 21);
  EXPECT_EQ(tops[2] - tops[1], 21);
}

// At x 630 the row still comes from the height alone: y 45 is in row 1 (41 to 61). Clicking there
// confirms it and jumps to 200.
TEST_F(ChoiceTest, PointerHighlightsTheRowAtItsHeightWhereverItIsAcross) {
  const int steps = ChooseInWindow({
      [&] { MovePointer(QPoint(630, 45)); },
      [&] {
        EXPECT_EQ(State().ChoiceIndex, 1);
        EXPECT_TRUE(BandColors(41, 21).contains(kWhite));
        EXPECT_FALSE(BandColors(20, 21).contains(kWhite));
        EXPECT_TRUE(BandColors(20, 21).contains(kGrey));
        Click(Qt::LeftButton, QPoint(630, 45));
      },
  });
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(State().CurrentLine, 200);
  EXPECT_EQ(State().ChoiceOpen, 0);
}

TEST_F(ChoiceTest, ArrowKeysStayWithinTheRowsAndEnterOrClickNeedsARow) {
  // Return, and a click at y 300 outside the rows, both fail to end the choice while no row is
  // lit. Up at row 0 stays at 0, and four Downs stop at row 2, the last row. The keys reach
  // neither KeyBuffer nor InputArrived.
  const int steps = ChooseInWindow({
      [&] { Key(Qt::Key_Return); },
      [&] { Click(Qt::LeftButton, QPoint(50, 300)); },
      [&] {
        EXPECT_EQ(State().ChoiceOpen, kTrue);
        Key(Qt::Key_Down);
        EXPECT_EQ(State().ChoiceIndex, 0);
        Key(Qt::Key_Up);
        EXPECT_EQ(State().ChoiceIndex, 0);
        for (int i = 0; i < 4; ++i) {
          Key(Qt::Key_Down);
        }
        EXPECT_EQ(State().ChoiceIndex, 2);
        EXPECT_TRUE(BandColors(62, 21).contains(kWhite));
        EXPECT_EQ(State().KeyBuffer, 0);
        EXPECT_EQ(State().InputArrived, 0);
      },
      [&] { Key(Qt::Key_Return); },
  });
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(State().CurrentLine, 300);
}

// The darkening blacks out pixels where x + y is even, as at (300,300) and (638,478), and keeps
// those where it is odd, making a checkerboard.
TEST_F(ChoiceTest, TheChoiceDarkensThePicture) {
  Fill(Surfaces().Fore, kWhite);
  ChooseInWindow({[&] {
    EXPECT_EQ(ForePixel(300, 300), 0u);
    EXPECT_EQ(ForePixel(301, 300), kWhite);
    EXPECT_EQ(ForePixel(639, 478), kWhite);
    EXPECT_EQ(ForePixel(638, 478), 0u);
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
  }});
}

TEST_F(ChoiceTest, CloseDuringTheChoiceJumpsToTheCloseLineOnce) {
  State().JumpAtCloseLine = 42;
  auto* bar = Window()->findChild<QWidget*>("Image1");
  const int steps = ChooseInWindow({[&] {
    MovePointer(QPoint(100, 50));
    Key(Qt::Key_Down);
    MovePointer(QPoint(100, 5));
    QTest::mouseClick(bar, Qt::LeftButton);
  }});
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(State().CurrentLine, 42);
  EXPECT_EQ(State().ChoiceCloseTarget, 0);
  // The next choice answers with its own target again.
  ChooseInWindow({[&] {
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
  }});
  EXPECT_EQ(State().CurrentLine, 100);
}

TEST_F(ChoiceTest, SetSelectPosMovesTheRows) {
  // After this call rows begin below y 100 and stand 28 apart. 127 lies in row 0, and 128 (100 +
  // 28) starts row 1.
  SetSelectPos(Args("<SetSelectPos:30:100:10:>"));
  EXPECT_EQ(ChoiceRowPitch(), 28);
  State().ChoiceCount = 3;
  EXPECT_EQ(ChoiceRowAt(100), -1);
  EXPECT_EQ(ChoiceRowAt(127), 0);
  EXPECT_EQ(ChoiceRowAt(128), 1);
}

}  // namespace
