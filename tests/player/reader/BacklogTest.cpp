/*
 * Checks the backlog of printed words. The store keeps only the newest pages that have words, and
 * the view opens over a dimmed screen. Opened by the wheel or the ログ button, the view keeps keys
 * and clicks away from play. It closes on Escape, on a click outside the words, or when the wheel
 * is turned down at the newest words. After it closes, the screen is restored pixel for pixel.
 */
#include <QTextBrowser>
#include <QWheelEvent>

#include "player/engine/MainLoop.h"
#include "player/presentation/PageText.h"
#include "player/reader/BacklogView.h"
#include "player/reader/ReaderFixture.h"

namespace {

class BacklogTest : public ReaderTest {
 protected:
  // Sends a wheel event at (300,300) in the target's coordinates; a positive delta turns the wheel
  // up, and 120 is one notch.
  void Wheel(QWidget* target, int delta) {
    const QPointF at(300, 300);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
  }
  BacklogView* View() { return Window()->findChild<BacklogView*>("Backlog"); }
  QString Words() { return View()->findChild<QTextBrowser*>("BacklogText")->toPlainText(); }
  // Both captures are converted to RGB32, so comparing them compares pixels and not formats.
  QImage Screen() { return Window()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(BacklogTest, KeepsTheLastHundredPagesWithWords) {
  KeepBacklog();
  for (int page = 0; page < 150; ++page) {
    TellPrintedText(QStringLiteral("頁 %1").arg(page));
    // Ending a page moves its words into the backlog; the second end, with no words printed, adds
    // nothing.
    TellPageEnded();
    // A page without words (a picture shown with a transition) is no page of the backlog.
    TellPageEnded();
  }
  TellPrintedText(QStringLiteral("今の頁"));
  // Of 150 pages only the newest kBacklogPages (pages 50 to 149) remain; the unfinished current
  // page is not among them.
  const QStringList pages = BacklogPages();
  ASSERT_EQ(pages.size(), kBacklogPages);
  EXPECT_EQ(pages.front(), QStringLiteral("頁 50"));
  EXPECT_EQ(pages.back(), QStringLiteral("頁 149"));
  EXPECT_EQ(CurrentPageText(), QStringLiteral("今の頁"));
}

TEST_F(BacklogTest, OpensOverTheDimmedScreenTakesNoInputAndReturnsExactly) {
  WriteScript("top.txt", {"<SetFontColor:255:255:255:>", QStringLiteral("一頁目の言葉"), "<PTO>",
                          QStringLiteral("二頁目の言葉"), "<PTO>", QStringLiteral("三頁目の言葉"),
                          "<SetFlag:1:1:>", "<Jump to:5000:>"});
  QImage before;
  const int steps = RunAtWaits(
      [] {
        EXPECT_EQ(LoadFirstScript(QStringLiteral("top.txt")), QString());
        RunPlay();
      },
      {[&] { Click(Qt::LeftButton); }, [&] { Click(Qt::LeftButton); },
       [&] {
         // The pointer is placed the same way before each capture, so both screens are taken under
         // the same pointer position.
         MovePointer(QPoint(320, 300));
         before = Screen();
         Wheel(Window(), 120);
         ASSERT_TRUE(View()->isVisible());
         EXPECT_EQ(Words(),
                   QStringLiteral("一頁目の言葉\n――――――――――――\n二頁目の言葉\n――――――――――――\n"
                                  "三頁目の言葉"));
         // Over a dimmed picture: the brightest pixel of the page's words left of the backlog's
         // words is darker now.
         const QImage shown = Screen();
         // Finds the brightest pixel in the top-left 36 x 20 area, where the first page's white
         // words were drawn.
         QPoint brightest(0, 0);
         for (int y = 0; y < 20; ++y) {
           for (int x = 0; x < 36; ++x) {
             if (qGray(before.pixel(x, y)) > qGray(before.pixel(brightest))) {
               brightest = QPoint(x, y);
             }
           }
         }
         // Makes sure words were found there before checking how much they were dimmed.
         ASSERT_GT(qGray(before.pixel(brightest)), 128);
         // Dimming must take that pixel below half its former grey level.
         EXPECT_LT(qGray(shown.pixel(brightest)), qGray(before.pixel(brightest)) / 2);
         // Keys and clicks on the words do not reach play.
         Key(Qt::Key_A);
         Key(Qt::Key_Return);
         EXPECT_EQ(State().KeyBuffer, 0);
         EXPECT_EQ(State().InputArrived, 0);
         EXPECT_TRUE(View()->isVisible());
         Key(Qt::Key_Escape);
         EXPECT_FALSE(View()->isVisible());
         EXPECT_EQ(Screen(), before);
         EXPECT_EQ(State().TextHidden, 0);
         // ログ opens it too; a click outside the words closes it.
         ClickButton(QStringLiteral("ログ"));
         EXPECT_TRUE(View()->isVisible());
         // The buffer is cleared so that the check after the click shows the click did not reach
         // play.
         State().MouseBuffer = 0;
         QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(4, 470));
         EXPECT_FALSE(View()->isVisible());
         EXPECT_EQ(State().MouseBuffer, 0);
         // The wheel turned down with the newest words in view closes it.
         Wheel(Window(), 120);
         EXPECT_TRUE(View()->isVisible());
         // The wheel is turned down on the text browser's viewport, where the newest words are
         // already in view.
         Wheel(View()->findChild<QTextBrowser*>("BacklogText")->viewport(), -120);
         EXPECT_FALSE(View()->isVisible());
         MovePointer(QPoint(320, 300));
         EXPECT_EQ(Screen(), before);
         EXPECT_EQ(State().InputArrived, 0);
         Click(Qt::LeftButton);
       }});
  // Three waits: the two page breaks and the last line's wait; flag 1 shows that play ran to the
  // end.
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(State().Flags[1], 1);
}

}  // namespace
