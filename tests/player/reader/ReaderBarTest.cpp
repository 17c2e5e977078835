#include <QScreen>

#include "player/engine/MainLoop.h"
#include "player/reader/ReaderFixture.h"

namespace {

TEST_F(ReaderTest, TheGreyBarCarriesTheReadersButtonsAtItsRightEnd) {
  auto* bar = Window()->findChild<QWidget*>("Image1");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(ButtonLabels(), (QStringList{"セーブ", "ロード", "ログ", "オート", "スキップ", "設定",
                                         "全画面", "終了"}));
  MovePointer(QPoint(300, 8));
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

}  // namespace
