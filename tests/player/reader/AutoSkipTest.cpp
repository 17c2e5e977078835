#include <QFile>

#include "player/engine/MainLoop.h"
#include "player/reader/AutoSkip.h"
#include "player/reader/ReadLines.h"
#include "player/reader/ReaderFixture.h"
#include "player/reader/SaveSlots.h"

namespace {

class AutoSkipTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    WriteScript("top.txt", {QStringLiteral("一行目"), QStringLiteral("二行目の言葉"),
                            "<SetFlag:2:1:>", QStringLiteral("三行目"), "<Jump to:5000:>"});
  }
  void TearDown() override {
    if (CurrentAdvance() != Advance::Off) {
      ToggleAdvance(CurrentAdvance());
    }
    ReaderTest::TearDown();
  }
  static void Play() {
    EXPECT_EQ(LoadFirstScript(QStringLiteral("top.txt")), QString());
    RunPlay();
  }
};

TEST_F(AutoSkipTest, AutoAdvancesEveryTextWaitWithoutInput) {
  EXPECT_GT(AutoDelayMs(20), AutoDelayMs(3));
  QTimer start;
  start.setInterval(0);
  QObject::connect(&start, &QTimer::timeout, [&] {
    if (CurrentWait() == WaitKind::Text) {
      start.stop();
      ClickButton(QStringLiteral("オート"));
      EXPECT_TRUE(Button(QStringLiteral("オート"))->isChecked());
    }
  });
  start.start();
  // Released only if auto never advanced.
  bool released = false;
  QTimer::singleShot(30000, [&] {
    released = true;
    State().InputArrived = 1;
  });
  Play();
  EXPECT_FALSE(released);
  EXPECT_EQ(State().CurrentLine, 5000);
  EXPECT_EQ(State().Flags[2], 1);
  EXPECT_EQ(State().MouseBuffer, 0);
  EXPECT_EQ(State().KeyBuffer, 0);
  EXPECT_EQ(CurrentAdvance(), Advance::Auto);
}

TEST_F(AutoSkipTest, SkipRunsThroughReadLinesAndStopsAtTheFirstUnreadOne) {
  MarkLineRead("top.txt", 0);
  MarkLineRead("top.txt", 1);
  // Remembered for the next run of the novel.
  QFile file(ReaderFolder() + "/read-lines.txt");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("top.txt\t0\ntop.txt\t1\n"));

  const int steps = RunAtWaits(Play, {[&] { ClickButton(QStringLiteral("スキップ")); },
                                      [&] {
                                        EXPECT_EQ(State().CurrentLine, 2);
                                        EXPECT_EQ(State().Flags[2], 1);
                                        EXPECT_EQ(CurrentAdvance(), Advance::Off);
                                        EXPECT_EQ(State().MouseBuffer, 0);
                                        Click(Qt::LeftButton);
                                      }});
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(IsLineRead("top.txt", 3));
}

TEST_F(AutoSkipTest, AClickStopsAuto) {
  const int steps =
      RunAtWaits(Play, {[&] { ClickButton(QStringLiteral("オート")); },
                        [&] {
                          // The first line ended by auto or by the click below.
                          Click(Qt::LeftButton);
                          EXPECT_EQ(CurrentAdvance(), Advance::Off);
                        },
                        [&] { Click(Qt::LeftButton); }, [&] { Click(Qt::LeftButton); }});
  EXPECT_GE(steps, 2);
  EXPECT_EQ(CurrentAdvance(), Advance::Off);
}

}  // namespace
