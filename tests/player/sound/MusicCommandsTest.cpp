#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QWidget>

#include "AudioCapture.h"
#include "SoundTest.h"
#include "player/sound/SoundCommands.h"

namespace {

// The timers that run for the application object, what it owns and every widget.
qsizetype RunningTimers() {
  QList<QObject*> objects = QCoreApplication::instance()->findChildren<QObject*>();
  objects.append(QCoreApplication::instance());
  for (QWidget* widget : QApplication::allWidgets()) {
    objects.append(widget);
  }
  qsizetype running = 0;
  for (QObject* object : objects) {
    running += QAbstractEventDispatcher::instance()->registeredTimers(object).size();
  }
  return running;
}

class MusicCommandsTest : public SoundTest {};

class MidiFileTest : public MusicCommandsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MidiFileTest, Sounds) {
  const int64_t mark = CaptureMark();
  Run(PlayBGM, QStringLiteral("<PlayBGM:%1:>").arg(QString::fromLatin1(GetParam())));
  EXPECT_EQ(MusicMode(), QStringLiteral("playing"));
  WaitForAudio(1.0);
  EXPECT_GT(Rms(CapturedSince(mark)), kLoud);
}

INSTANTIATE_TEST_SUITE_P(Files, MidiFileTest,
                         ::testing::Values("tune0.mid", "tune1.mid", "sustained.mid",
                                           // as other tools write them
                                           "tracks380.mid", "status-meta.mid",
                                           "foreign-chunk.mid"));

TEST_F(MusicCommandsTest, FinishedPieceStartsAgainFromTheBeginning) {
  const int64_t mark = CaptureMark();
  Run(PlayBGM, QStringLiteral("<PlayBGM:loop2s.mid:>"));
  WaitForAudio(7.2);
  // Every pass sounds a note at its start and another one second later.
  const std::vector<double> onsets = Onsets(CapturedSince(mark));
  ASSERT_GE(onsets.size(), 6u);
  for (size_t i = 0; i + 1 < onsets.size(); ++i) {
    const double gap = onsets[i + 1] - onsets[i];
    if (i % 2 == 0) {
      EXPECT_NEAR(gap, 1.0, 0.05) << "note " << i;
    } else {
      // The rest of the 2-second piece, then the restart at its end: within a block or two of
      // sound.
      EXPECT_GT(gap, 0.95) << "note " << i;
      EXPECT_LT(gap, 1.0 + 0.1) << "note " << i;
    }
  }
  EXPECT_EQ(MusicMode(), QStringLiteral("playing"));
}

TEST_F(MusicCommandsTest, StopSilencesTheMusicAndClosesIt) {
  Run(PlayBGM, QStringLiteral("<PlayBGM:sustained.mid:>"));
  WaitForAudio(0.3);
  Run(PlayBGM, QStringLiteral("<PlayBGM:STOP:>"));
  EXPECT_EQ(MusicMode(), QStringLiteral("closed"));
  WaitForAudio(0.1);
  const int64_t mark = CaptureMark();
  WaitForAudio(1.2);
  EXPECT_LT(Rms(CapturedSince(mark)), kQuiet);
}

TEST_F(MusicCommandsTest, StopWithoutMusicFailsHarmlessly) {
  Run(PlayBGM, QStringLiteral("<PlayBGM:STOP:>"));
  EXPECT_EQ(MusicMode(), QStringLiteral("closed"));
}

TEST_F(MusicCommandsTest, NamesEndingInStopStopTheMusic) {
  const struct {
    const char* name;
    bool stops;
  } cases[] = {
      {"STOP", true}, {"bgmSTOP", true}, {"stop", false}, {"Stop", false}, {"STOP.mid", false}};
  for (const auto& c : cases) {
    Run(PlayBGM, QStringLiteral("<PlayBGM:sustained.mid:>"));
    Run(PlayBGM, QStringLiteral("<PlayBGM:%1:>").arg(QString::fromLatin1(c.name)));
    EXPECT_EQ(MusicMode(), c.stops ? QStringLiteral("closed") : QStringLiteral("playing"))
        << c.name;
    Run(PlayBGM, QStringLiteral("<PlayBGM:STOP:>"));
  }
}

TEST_F(MusicCommandsTest, SecondPieceLeavesTheFirstPlaying) {
  Run(PlayBGM, QStringLiteral("<PlayBGM:loop2s.mid:>"));
  WaitForAudio(0.5);
  const int64_t mark = CaptureMark();
  Run(PlayBGM, QStringLiteral("<PlayBGM:sustained.mid:>"));
  WaitForAudio(3.0);
  // The held organ chord would leave no quiet between the notes of the first piece.
  const std::vector<double> onsets = Onsets(CapturedSince(mark));
  ASSERT_GE(onsets.size(), 2u);
  EXPECT_EQ(MusicMode(), QStringLiteral("playing"));
}

TEST_F(MusicCommandsTest, UnplayableMusicLeavesTheMusicClosed) {
  // An empty name is a file that is missing too, not a reason to stop play.
  for (const char* line : {"<PlayBGM:missing.mid:>", "<PlayBGM::>", "<PlayBGM:>"}) {
    Run(PlayBGM, QString::fromLatin1(line));
    EXPECT_EQ(MusicMode(), QStringLiteral("closed")) << line;
    WaitForAudio(0.6);
    EXPECT_EQ(MusicMode(), QStringLiteral("closed")) << line;
  }
}

// The loop follows the end of the piece: no timer asks after the music, with or without it.
TEST_F(MusicCommandsTest, NoTimerRunsForTheMusic) {
  const char* const lines[] = {"<PlayBGM:STOP:>", "<PlayBGM:loop2s.mid:>", "<PlayBGM:STOP:>",
                               "<PlayBGM:missing.mid:>"};
  EXPECT_EQ(RunningTimers(), 0) << "before any music";
  for (const char* line : lines) {
    Run(PlayBGM, QString::fromLatin1(line));
    WaitForAudio(0.3);
    EXPECT_EQ(RunningTimers(), 0) << line;
  }
}

}  // namespace
