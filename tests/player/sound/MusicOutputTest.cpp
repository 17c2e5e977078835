/*
 * Exercises the desktop music output on its own, below the script commands: a fixture is opened by
 * full path, then Play, Stop, Rewind, Close and the end notice are driven directly. The mode is
 * read through SoundTest::MusicMode and the sound is judged from the audio capture. Every test
 * works on the one object DesktopMusic returns, so a piece opened earlier stays open until it is
 * closed, and the looping tests close it before opening again. Durations are measured from the
 * first onset in the capture rather than from the call, since the synthesiser takes a moment to
 * load.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "AudioCapture.h"
#include "SoundTest.h"
#include "player/sound/MidiMusic.h"

namespace {

class MusicOutputTest : public SoundTest {
 protected:
  void TearDown() override {
    // Clears the end notice before the music is stopped, so a callback that captures a finished
    // test's locals is not left registered on the shared output.
    music.OnEnd(nullptr);
    SoundTest::TearDown();
  }

  // Builds the full path from the fixtures folder and converts it to UTF-16, the form Open takes;
  // the result carries ok and, on failure, a non-empty reason.
  static MusicOutput::Opened Open(const QString& fixture) {
    return DesktopMusic().Open((SoundFixtures() + u'/' + fixture).toStdU16String());
  }

  // A reference: the fixture, Open and MusicMode all act on the same shared output.
  MusicOutput& music = DesktopMusic();
};

TEST_F(MusicOutputTest, ModeFollowsPlayStopAndClose) {
  ASSERT_TRUE(Open(QStringLiteral("sustained.mid")).ok);
  EXPECT_EQ(MusicMode(), QStringLiteral("stopped"));
  music.Play();
  EXPECT_EQ(MusicMode(), QStringLiteral("playing"));
  music.Stop();
  EXPECT_EQ(MusicMode(), QStringLiteral("stopped"));
  music.Play();
  EXPECT_EQ(MusicMode(), QStringLiteral("playing"));
  music.Close();
  EXPECT_EQ(MusicMode(), QStringLiteral("closed"));
}

TEST_F(MusicOutputTest, PlayingLastsExactlyToTheEndOfThePiece) {
  ASSERT_TRUE(Open(QStringLiteral("loop2s.mid")).ok);
  const int64_t start = CaptureMark();
  music.Play();
  // Polls in steps of 20 ms of audio until the output leaves playing by itself at the piece's end.
  while (MusicMode() == QLatin1String("playing")) {
    WaitForAudio(0.02);
  }
  // The piece sounds a note at its very start, once the synthesiser has loaded; from there it
  // stays playing for the piece's two seconds and no longer.
  const std::vector<int16_t> samples = CapturedSince(start);
  const std::vector<double> onsets = Onsets(samples);
  ASSERT_FALSE(onsets.empty());
  // Seconds of capture, two samples to a frame, less the first onset; e.g. 6 × kCaptureRate
  // samples are 3 s, and an onset at 0.9 s leaves 2.1 s played, inside the bounds.
  const double played = static_cast<double>(samples.size()) / 2 / kCaptureRate - onsets.front();
  EXPECT_GT(played, 1.95);
  EXPECT_LT(played, 2.25);

  // At the end a play starts nothing; back at the start it plays the piece again.
  music.Play();
  EXPECT_EQ(MusicMode(), QStringLiteral("stopped"));
  music.Rewind();
  music.Play();
  EXPECT_EQ(MusicMode(), QStringLiteral("playing"));
}

TEST_F(MusicOutputTest, EndIsToldOnceAsThePieceEnds) {
  ASSERT_TRUE(Open(QStringLiteral("loop2s.mid")).ok);
  std::vector<double> told;  // seconds of audio from the play to each notice
  std::vector<QString> modes;
  const int64_t start = CaptureMark();
  music.OnEnd([&] {
    // The capture mark counts bytes, so it is divided by the bytes of a frame and then by the
    // frame rate to give seconds.
    told.push_back(static_cast<double>(CaptureMark() - start) / kCaptureFrameBytes / kCaptureRate);
    modes.push_back(MusicMode());
  });
  music.Play();
  WaitForAudio(4.0);
  // Exactly one notice in 4 s: the piece ends once and the output does not start it again by
  // itself.
  ASSERT_EQ(told.size(), 1u);
  // Inside the callback the output already reads as stopped, the state from which only Rewind and
  // then Play start the piece again.
  EXPECT_EQ(modes.front(), QStringLiteral("stopped"));
  const std::vector<double> onsets = Onsets(CapturedSince(start));
  ASSERT_FALSE(onsets.empty());
  // Told within a block or two of sound after the piece's two seconds.
  EXPECT_GT(told.front() - onsets.front(), 1.95);
  EXPECT_LT(told.front() - onsets.front(), 2.1);
}

TEST_F(MusicOutputTest, NoEndIsToldForAPieceLeftBeforeItsEnd) {
  const struct {
    const char* name;
    // A member function taking no arguments; (music.*c.leave)() calls it on the shared output.
    void (MusicOutput::*leave)();
  } cases[] = {{"stop", &MusicOutput::Stop},
               {"rewind", &MusicOutput::Rewind},
               {"close", &MusicOutput::Close}};
  for (const auto& c : cases) {
    ASSERT_TRUE(Open(QStringLiteral("loop2s.mid")).ok) << c.name;
    int told = 0;
    music.OnEnd([&told] { ++told; });
    music.Play();
    WaitForAudio(0.5);
    (music.*c.leave)();
    // Waits past the point where the two-second piece would have ended had it kept playing.
    WaitForAudio(2.5);
    EXPECT_EQ(told, 0) << c.name;
    // Closed so that the next case's Open is not refused as a second open.
    music.Close();
  }
}

TEST_F(MusicOutputTest, StopRewindAndCloseHaltTheMusic) {
  for (void (MusicOutput::*halt)() :
       {&MusicOutput::Stop, &MusicOutput::Rewind, &MusicOutput::Close}) {
    ASSERT_TRUE(Open(QStringLiteral("sustained.mid")).ok);
    music.Play();
    WaitForAudio(0.5);
    (music.*halt)();
    // Lets sound already handed to the device pass before the mark, so only what follows the halt
    // is measured.
    WaitForAudio(0.1);
    const int64_t mark = CaptureMark();
    WaitForAudio(0.5);
    EXPECT_LT(Rms(CapturedSince(mark)), kQuiet);
    music.Close();
  }
}

TEST_F(MusicOutputTest, SecondOpenFailsAndTheMusicGoesOn) {
  ASSERT_TRUE(Open(QStringLiteral("sustained.mid")).ok);
  music.Play();
  // A second open while a piece is open is refused with a reason and leaves the first piece in
  // place.
  const MusicOutput::Opened second = Open(QStringLiteral("tune0.mid"));
  EXPECT_FALSE(second.ok);
  EXPECT_FALSE(second.reason.empty());
  // Play on a piece that is already playing keeps it playing.
  music.Play();
  EXPECT_EQ(MusicMode(), QStringLiteral("playing"));
  const int64_t mark = CaptureMark();
  WaitForAudio(0.5);
  EXPECT_GT(Rms(CapturedSince(mark)), kLoud);
}

TEST_F(MusicOutputTest, CallsAboutAClosedPieceDoNothing) {
  const int64_t mark = CaptureMark();
  // Play comes both first and after Close, so a closed output is shown to stay closed either way.
  for (void (MusicOutput::*call)() : {&MusicOutput::Play, &MusicOutput::Stop, &MusicOutput::Rewind,
                                      &MusicOutput::Close, &MusicOutput::Play}) {
    (music.*call)();
    EXPECT_EQ(MusicMode(), QStringLiteral("closed"));
  }
  WaitForAudio(0.3);
  EXPECT_LT(Rms(CapturedSince(mark)), kQuiet);
  // And what follows them opens and plays as usual.
  ASSERT_TRUE(Open(QStringLiteral("tune0.mid")).ok);
  music.Play();
  EXPECT_EQ(MusicMode(), QStringLiteral("playing"));
}

TEST_F(MusicOutputTest, OpenFailsForWhatIsNoMidiFile) {
  // A file that does not exist, a WAVE file and the fixture named notwave.wav: none of them is a
  // MIDI piece.
  for (const char* fixture : {"missing.mid", "tone16mono.wav", "notwave.wav"}) {
    const MusicOutput::Opened opened = Open(QString::fromLatin1(fixture));
    EXPECT_FALSE(opened.ok) << fixture;
    EXPECT_FALSE(opened.reason.empty()) << fixture;
    EXPECT_EQ(MusicMode(), QStringLiteral("closed")) << fixture;
  }
}

TEST_F(MusicOutputTest, PathsMayHoldBlanksAndJapanese) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("my alias music/曲 a b.mid"));
  // Creates the nested folder whose name holds a blank, since the copy needs it to exist.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
  ASSERT_TRUE(QFile::copy(SoundFixtures() + QStringLiteral("/tune0.mid"), path));
  // Opens the shared output directly with the UTF-16 path, the same form every other test passes.
  EXPECT_TRUE(music.Open(path.toStdU16String()).ok);
  EXPECT_EQ(MusicMode(), QStringLiteral("stopped"));
}

}  // namespace
