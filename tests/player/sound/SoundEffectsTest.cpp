#include <QFile>
#include <QTimer>

#include "AudioCapture.h"
#include "SoundTest.h"
#include "core/platform/Waiting.h"
#include "platform/Folders.h"
#include "player/engine/Interpreter.h"
#include "player/engine/PlayParts.h"
#include "player/engine/PlayPlatform.h"
#include "player/engine/PlayerState.h"
#include "player/sound/SoundCommands.h"
#include "player/sound/SoundPlayer.h"

namespace {

class SoundEffectsTest : public SoundTest {};

class WaveFileTest : public SoundEffectsTest, public ::testing::WithParamInterface<const char*> {};

// Each fixture is a steady tone of 0.3 s.
TEST_P(WaveFileTest, PlaySeReturnsWhenTheSoundHasEnded) {
  const int64_t mark = CaptureMark();
  Run(PlaySE, QStringLiteral("<PlaySE:%1:>").arg(QString::fromLatin1(GetParam())));
  EXPECT_FALSE(SoundEffects().Playing());
  WaitForAudio(0.1);
  EXPECT_NEAR(LoudWindows(CapturedSince(mark)), 30, 2);
}

INSTANTIATE_TEST_SUITE_P(Formats, WaveFileTest,
                         ::testing::Values("tone8mono.wav", "tone16mono.wav", "tone8stereo.wav",
                                           "tone16stereo.wav"));

// A synchronous sound holds the whole player: a timer due at its start has not fired when the
// sound has ended (0.3 s), and fires at the next yield.
TEST_F(SoundEffectsTest, PlaySeRunsNoHandlerUntilTheSoundHasEnded) {
  bool fired = false;
  QTimer::singleShot(0, [&fired] { fired = true; });
  const double start = PlayClock().NowMs();
  Run(PlaySE, QStringLiteral("<PlaySE:tone16mono.wav:>"));
  EXPECT_GE(PlayClock().NowMs() - start, 250);
  EXPECT_FALSE(fired);
  YieldToEvents(PlayEvents());
  EXPECT_TRUE(fired);
  // The sound's tail leaves the device before the next test marks the capture.
  WaitForAudio(0.1);
}

TEST_F(SoundEffectsTest, PlaySeASyncReturnsAtOnce) {
  const int64_t mark = CaptureMark();
  Run(PlaySEASync, QStringLiteral("<PlaySEASync:tone16stereo.wav:>"));
  EXPECT_TRUE(SoundEffects().Playing());
  WaitForAudio(0.5);
  EXPECT_FALSE(SoundEffects().Playing());
  EXPECT_NEAR(LoudWindows(CapturedSince(mark)), 30, 2);
}

TEST_F(SoundEffectsTest, NewSoundCutsTheOldOne) {
  const int64_t mark = CaptureMark();
  Run(PlaySEASync, QStringLiteral("<PlaySEASync:tone16stereo.wav:>"));
  Run(PlaySE, QStringLiteral("<PlaySE:tone8mono.wav:>"));
  EXPECT_FALSE(SoundEffects().Playing());
  WaitForAudio(0.4);
  EXPECT_LT(LoudWindows(CapturedSince(mark)), 36);
}

TEST_F(SoundEffectsTest, UnplayableFilePlaysTheDefaultSound) {
  // An empty name is a file that is missing too, not a reason to stop play.
  for (const char* name : {"missing.wav", "notwave.wav", "tune0.mid", ""}) {
    for (void (*command)(const Args&) : {PlaySE, PlaySEASync}) {
      const int64_t mark = CaptureMark();
      Run(command, QStringLiteral("<PlaySE:%1:>").arg(QString::fromLatin1(name)));
      WaitForAudio(0.5);
      EXPECT_GE(LoudWindows(CapturedSince(mark)), 10) << name;
    }
  }
}

TEST_F(SoundEffectsTest, EmptyPlaceholdersAreMissingFilesNotScriptErrors) {
  State().StrFlags[5].clear();
  const int64_t mark = CaptureMark();
  for (const char* line :
       {"<PlayBGM:%StrFlag05%:>", "<PlaySE:%StrFlag05%:>", "<PlaySEASync:%StrFlag05%:>"}) {
    EXPECT_NO_THROW(InterpretLine(QString::fromLatin1(line))) << line;
  }
  WaitForAudio(0.5);
  EXPECT_GE(LoudWindows(CapturedSince(mark)), 20);
}

TEST_F(SoundEffectsTest, EffectCopyIsDeletedAfterEveryEffect) {
  const QString copy = WindowsFolder() + QStringLiteral("/zunta.wav");
  for (void (*command)(const Args&) : {PlaySE, PlaySEASync}) {
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Run(command, QStringLiteral("<PlaySE:tone8mono.wav:>"));
    EXPECT_FALSE(QFile::exists(copy));
  }
}

TEST_F(SoundEffectsTest, EndOfPlayStopsMusicAndSound) {
  Run(PlayBGM, QStringLiteral("<PlayBGM:sustained.mid:>"));
  Run(PlaySEASync, QStringLiteral("<PlaySEASync:tone16stereo.wav:>"));
  StopMusicAndSound();
  EXPECT_FALSE(SoundEffects().Playing());
  EXPECT_EQ(MusicMode(), QStringLiteral("closed"));
  WaitForAudio(0.1);
  const int64_t mark = CaptureMark();
  WaitForAudio(1.0);  // long enough for any restart of the music to be heard
  EXPECT_LT(Rms(CapturedSince(mark)), kQuiet);
}

}  // namespace
