#include <QDialog>
#include <QElapsedTimer>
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

// Auto switched on at the first line's wait, then a page opened over play and left open for
// longer than auto's delay: play stays at that line while the page is open, and once it is closed
// auto takes what was left of its delay (about all of it) before play goes on.
TEST_F(AutoSkipTest, AutoStandsStillBehindAnOpenPageAndThenTakesTheRestOfItsDelay) {
  SetAutoDelayPercent(50);
  const int delay = AutoDelayMs(3);
  const auto closeDialog = [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      dialog->reject();
    }
  };
  const std::vector<std::pair<QString, std::function<void()>>> pages = {
      {QStringLiteral("ログ"), [&] { Key(Qt::Key_Escape); }},
      {QStringLiteral("セーブ"), closeDialog},
      {QStringLiteral("設定"), closeDialog},
  };
  for (const auto& page : pages) {
    const QString& label = page.first;
    const std::function<void()>& closePage = page.second;
    QElapsedTimer sinceClosed;
    qint64 closedFor = -1;
    // At the first line's wait: auto on, the page opened, and closed again later.
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [&] {
      EXPECT_EQ(State().CurrentLine, -1) << label.toStdString();
      EXPECT_EQ(CurrentAdvance(), Advance::Auto);
      sinceClosed.start();
      closePage();
    });
    QTimer start;
    start.setInterval(0);
    QObject::connect(&start, &QTimer::timeout, [&] {
      if (CurrentWait() != WaitKind::Text) {
        return;
      }
      start.stop();
      ClickButton(QStringLiteral("オート"));
      closer.start(delay * 3 / 2);
      ClickButton(label);
    });
    start.start();
    // Notes when play leaves the first line.
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (State().CurrentLine >= 0 && closedFor < 0 && sinceClosed.isValid()) {
        closedFor = sinceClosed.elapsed();
      }
    });
    watch.start();
    // Released only if auto never advanced.
    bool released = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
      released = true;
      State().InputArrived = 1;
    });
    guard.start(30000);
    Play();
    EXPECT_FALSE(released);
    EXPECT_EQ(State().CurrentLine, 5000);
    EXPECT_GE(closedFor, delay / 2) << label.toStdString();
    EXPECT_LE(closedFor, delay + 2000) << label.toStdString();
    ToggleAdvance(Advance::Auto);
    ASSERT_EQ(CurrentAdvance(), Advance::Off);
  }
  SetAutoDelayPercent(100);
}

}  // namespace
