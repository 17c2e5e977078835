#include <QFile>
#include <QLabel>

#include "player/engine/MainLoop.h"
#include "player/engine/PlayPhase.h"
#include "player/interaction/InteractionFixture.h"

namespace {

class CloseTest : public InteractionTest {
 protected:
  // A text line waiting for input at line 0, a line that a close skips and one that it reaches.
  void WriteWaitingScript() {
    WriteScript("top.txt", {QStringLiteral("閉じるまで待つ"), "<AutoSetStr:1:skipped:>",
                            "<AutoSetStr:1:closed:>", "<Jump to:5000:>"});
  }

  // Plays the waiting script; once its text line waits, step runs.
  int PlayAndThen(const std::function<void()>& step) {
    const auto play = [] {
      EXPECT_EQ(LoadFirstScript(QStringLiteral("top.txt")), QString());
      RunPlay();
    };
    return RunWithSteps(play, {[&] {
                          EXPECT_EQ(State().PrintingText, 0);
                          EXPECT_EQ(State().InputArrived, 0);
                          step();
                        }});
  }

  // Temporary files of a bound player, which the end of play deletes.
  void WriteTemporaryFiles() {
    for (const char* name : {"ZUNTA.Dmy", "zunta.mid", "zunta.wav"}) {
      QFile file(WindowsPath() + u'/' + QLatin1String(name));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("x");
    }
  }
  bool TemporaryFilesLeft() const { return !QDir(WindowsPath()).entryList(QDir::Files).isEmpty(); }
};

TEST_F(CloseTest, CloseDuringATextWaitJumpsToTheCloseLine) {
  WriteWaitingScript();
  State().JumpAtCloseLine = 1;
  EXPECT_EQ(PlayAndThen([&] { Window()->close(); }), 1);
  EXPECT_EQ(State().StrFlags[1], "closed");
  EXPECT_TRUE(Window()->isVisible());
  EXPECT_EQ(State().MouseBuffer, 1);
  EXPECT_EQ(State().KeyBuffer, 1);
}

TEST_F(CloseTest, CloseWithoutCloseLineEndsThePlayerAndDeletesItsTemporaryFiles) {
  WriteWaitingScript();
  WriteTemporaryFiles();
  EXPECT_EXIT(PlayAndThen([&] { Window()->close(); }), testing::ExitedWithCode(0), "");
  EXPECT_FALSE(TemporaryFilesLeft());
}

TEST_F(CloseTest, ExitBarWithoutCloseLineEndsThePlayer) {
  WriteWaitingScript();
  WriteTemporaryFiles();
  auto* label = Window()->findChild<QLabel*>("Label1");
  EXPECT_EXIT(PlayAndThen([&] {
                MovePointer(QPoint(20, 4));
                MovePointer(QPoint(20, 5));
                QTest::mouseClick(label, Qt::LeftButton);
              }),
              testing::ExitedWithCode(0), "");
  EXPECT_FALSE(TemporaryFilesLeft());
}

// After a script error stopped play, the window stays open; closing it by its close box or by
// the exit bar ends the player with the error's status, whether or not a close line was set.
TEST_F(CloseTest, EveryCloseAfterAScriptErrorExitsWithOne) {
  auto* label = Window()->findChild<QLabel*>("Label1");
  const std::vector<std::pair<const char*, std::function<void()>>> closes = {
      {"close box", [&] { Window()->close(); }},
      {"exit bar",
       [&] {
         MovePointer(QPoint(20, 4));
         MovePointer(QPoint(20, 5));
         QTest::mouseClick(label, Qt::LeftButton);
       }},
  };
  for (const auto& [name, close] : closes) {
    for (const int16_t closeLine : {0, 2}) {
      EXPECT_EXIT(
          {
            State().JumpAtCloseLine = closeLine;
            SetPlayPhase(PlayPhase::Stopped);
            close();
          },
          testing::ExitedWithCode(kScriptErrorStatus), "")
          << name << " with close line " << closeLine;
    }
  }
}

}  // namespace
