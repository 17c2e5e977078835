#include <QScreen>

#include "player/engine/MainLoop.h"
#include "player/engine/PlayPhase.h"
#include "player/reader/ReadLines.h"
#include "player/reader/ReaderFixture.h"

namespace {

TEST_F(ReaderTest, TheGreyBarCarriesTheReadersButtonsAtItsRightEnd) {
  auto* bar = Window()->findChild<QWidget*>("Image1");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(ButtonLabels(), (QStringList{"セーブ", "ロード", "ログ", "オート", "スキップ", "設定",
                                         "全画面", "終了"}));
  ShowBar();
  ASSERT_TRUE(bar->isVisible());
  auto* row = bar->findChild<QWidget*>("ReaderBar");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->geometry().right(), bar->width() - 1);
  EXPECT_EQ(row->height(), bar->height());
  // Right of the bar's own label, which keeps its place.
  EXPECT_GE(row->x(), 5 + 249);
  for (const QString& label : ButtonLabels()) {
    EXPECT_EQ(Button(label)->focusPolicy(), Qt::NoFocus) << label.toStdString();
  }
}

TEST_F(ReaderTest, FullScreenButtonSwitchesBothWays) {
  ClickButton("全画面");
  EXPECT_EQ(State().FullScreen, kTrue);
  EXPECT_EQ(Window()->geometry(), Window()->screen()->geometry());
  // The bar follows the picture, and its buttons stay at its right end.
  auto* bar = Window()->findChild<QWidget*>("Image1");
  auto* row = bar->findChild<QWidget*>("ReaderBar");
  EXPECT_EQ(row->geometry().right(), bar->width() - 1);
  ClickButton("全画面");
  EXPECT_EQ(State().FullScreen, 0);
  EXPECT_EQ(Window()->size(), QSize(640, 480));
}

TEST_F(ReaderTest, EndButtonEndsPlayAsTheBarDid) {
  WriteScript("top.txt", {QStringLiteral("終わるまで待つ"), "<AutoSetStr:1:after:>"});
  EXPECT_EXIT(
      {
        RunWithSteps(
            [] {
              EXPECT_EQ(LoadFirstScript(QStringLiteral("top.txt")), QString());
              RunPlay();
            },
            {[&] { ClickButton("終了"); }});
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(ReaderTest, EndButtonWithACloseLineJumpsThere) {
  State().JumpAtCloseLine = 40;
  State().CurrentLine = 3;
  const int steps =
      RunWithSteps(Command(WaitMouse, "<Wait Mouse>"), {[&] { ClickButton("終了"); }});
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(State().CurrentLine, 40);
  EXPECT_EQ(State().InputArrived, 1);
  EXPECT_EQ(State().MouseBuffer, 1);
}

// The pointer stays on the bar while play goes on under it: skip stops at an unread line, text is
// printed a character at a time, a wait begins. The buttons show each state as it comes.
TEST_F(ReaderTest, TheButtonsFollowPlayWhileThePointerStaysOnTheBar) {
  WriteScript("top.txt",
              {QStringLiteral("読んだ行"), QStringLiteral("読んでいない行"), "<StepText:1:>",
               QStringLiteral("一文字ずつ出る言葉です"), "<Jump to:5000:>"});
  MarkLineRead("top.txt", 0);
  auto* bar = Window()->findChild<QWidget*>("Image1");
  bool printed = false;
  const int steps = RunStepsWhen(
      // At a wait that no input has ended yet, or while text is printed for the first time.
      [&] {
        const PlayerState& s = State();
        return (CurrentWait() != WaitKind::None && s.InputArrived == 0) ||
               (s.PrintingText != 0 && !printed);
      },
      [] {
        EXPECT_EQ(LoadFirstScript(QStringLiteral("top.txt")), QString());
        RunPlay();
      },
      {[&] {
         ClickButton(QStringLiteral("スキップ"));
         EXPECT_TRUE(Button(QStringLiteral("スキップ"))->isChecked());
       },
       [&] {
         // Skip stopped at the unread line.
         ASSERT_EQ(State().CurrentLine, 0);
         ASSERT_TRUE(bar->isVisible());
         EXPECT_FALSE(Button(QStringLiteral("スキップ"))->isChecked());
         EXPECT_TRUE(Button(QStringLiteral("セーブ"))->isEnabled());
         Key(Qt::Key_Return);
       },
       [&] {
         ASSERT_NE(State().PrintingText, 0);
         printed = true;
         for (const char* label : {"セーブ", "ロード", "ログ"}) {
           EXPECT_FALSE(Button(QString::fromUtf8(label))->isEnabled()) << label;
         }
       },
       [&] {
         ASSERT_EQ(CurrentWait(), WaitKind::Text);
         ASSERT_TRUE(bar->isVisible());
         for (const char* label : {"セーブ", "ロード", "ログ"}) {
           EXPECT_TRUE(Button(QString::fromUtf8(label))->isEnabled()) << label;
         }
         Key(Qt::Key_Return);
       }});
  EXPECT_EQ(steps, 4);
  EXPECT_TRUE(printed);
  EXPECT_EQ(State().CurrentLine, 5000);
}

// After a script error stopped play, the end button ends the player with the error's status, also
// when the script had set a close line.
TEST_F(ReaderTest, EndButtonAfterAScriptErrorExitsWithOne) {
  for (const int16_t closeLine : {0, 3}) {
    EXPECT_EXIT(
        {
          State().JumpAtCloseLine = closeLine;
          SetPlayPhase(PlayPhase::Stopped);
          ClickButton("終了");
        },
        testing::ExitedWithCode(kScriptErrorStatus), "")
        << closeLine;
  }
}

}  // namespace
