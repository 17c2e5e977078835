/*
 * Drives the media command interface with text commands sent through Media().Send, opening sound
 * fixtures under the alias ID1. Each reply's ok and text are checked, along with the mode
 * MusicMode reports. The audio capture shows what was actually heard. The tests cover the mode
 * across play, stop and close, how long playing lasts, refusing a second open, and commands with
 * no device open. They also cover files that are no MIDI, paths with blanks or quotes, and command
 * forms that are not accepted.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "AudioCapture.h"
#include "SoundTest.h"
#include "player/sound/MediaControl.h"

namespace {

class MediaControlTest : public SoundTest {
 protected:
  // Builds "open <fixture folder>/<fixture> alias ID1"; every test here addresses the device as
  // ID1.
  static MediaReply Open(const QString& fixture) {
    return Media().Send(QStringLiteral("open ") + SoundFixtures() + u'/' + fixture +
                        QStringLiteral(" alias ID1"));
  }
};

TEST_F(MediaControlTest, ModeFollowsPlayStopAndClose) {
  ASSERT_TRUE(Open(QStringLiteral("sustained.mid")).ok);
  EXPECT_TRUE(Media().Send(QStringLiteral("set ID1 time format milliseconds")).ok);
  EXPECT_EQ(MusicMode(), QStringLiteral("stopped"));
  EXPECT_TRUE(Media().Send(QStringLiteral("play ID1")).ok);
  EXPECT_EQ(MusicMode(), QStringLiteral("playing"));
  // A trailing blank after the alias is accepted for stop and play alike.
  EXPECT_TRUE(Media().Send(QStringLiteral("stop ID1 ")).ok);
  EXPECT_EQ(MusicMode(), QStringLiteral("stopped"));
  EXPECT_TRUE(Media().Send(QStringLiteral("play ID1 ")).ok);
  EXPECT_EQ(MusicMode(), QStringLiteral("playing"));
  EXPECT_TRUE(Media().Send(QStringLiteral("close ID1")).ok);
  // Once closed, the status reads "(failed)", as it does when no device is open.
  EXPECT_EQ(MusicMode(), QStringLiteral("(failed)"));
}

TEST_F(MediaControlTest, PlayingLastsExactlyToTheEndOfThePiece) {
  ASSERT_TRUE(Open(QStringLiteral("loop2s.mid")).ok);
  // The mark is taken before play, so the capture includes the synthesiser's loading time; the
  // first onset is used below to skip that time.
  const int64_t start = CaptureMark();
  Media().Send(QStringLiteral("play ID1"));
  // Polls in 20 ms steps of audio, handling events, until the mode leaves "playing".
  while (MusicMode() == QLatin1String("playing")) {
    WaitForAudio(0.02);
  }
  // The piece sounds a note at its very start, once the synthesiser has loaded; from there the
  // mode stays "playing" for the piece's two seconds and no longer.
  const std::vector<int16_t> samples = CapturedSince(start);
  const std::vector<double> onsets = Onsets(samples);
  ASSERT_FALSE(onsets.empty());
  // Samples divided by 2 give frames, and by 44100 give seconds. For example, 220500 samples are
  // 2.5 s, and with the onset at 0.4 s the played time is 2.1 s.
  const double played = static_cast<double>(samples.size()) / 2 / kCaptureRate - onsets.front();
  EXPECT_GT(played, 1.95);
  EXPECT_LT(played, 2.25);

  // At the end a play starts nothing; back at the start it plays the piece again.
  Media().Send(QStringLiteral("play ID1"));
  // Play at the end leaves the mode "stopped" until a seek to 0.
  EXPECT_EQ(MusicMode(), QStringLiteral("stopped"));
  Media().Send(QStringLiteral("seek ID1 to 0"));
  Media().Send(QStringLiteral("play ID1"));
  EXPECT_EQ(MusicMode(), QStringLiteral("playing"));
}

TEST_F(MediaControlTest, SecondOpenFailsAndTheMusicGoesOn) {
  ASSERT_TRUE(Open(QStringLiteral("sustained.mid")).ok);
  Media().Send(QStringLiteral("play ID1"));
  // A second open fails both under the same alias and under a new alias. The first piece is still
  // addressable afterwards, and its output over the next half second is loud.
  EXPECT_FALSE(Open(QStringLiteral("tune0.mid")).ok);
  EXPECT_FALSE(
      Media()
          .Send(QStringLiteral("open ") + SoundFixtures() + QStringLiteral("/tune0.mid alias ID2"))
          .ok);
  Media().Send(QStringLiteral("set ID1 time format milliseconds"));
  Media().Send(QStringLiteral("play ID1"));
  EXPECT_EQ(MusicMode(), QStringLiteral("playing"));
  const int64_t mark = CaptureMark();
  WaitForAudio(0.5);
  EXPECT_GT(Rms(CapturedSince(mark)), kLoud);
}

TEST_F(MediaControlTest, CommandsToADeviceThatIsNotOpenFail) {
  // Every form, including the one with a trailing blank, must fail with a non-empty text while
  // nothing is open.
  for (const char* command : {"play ID1", "play ID1 ", "stop ID1", "seek ID1 to 0",
                              "status ID1 mode", "close ID1", "set ID1 time format milliseconds"}) {
    const MediaReply reply = Media().Send(QString::fromLatin1(command));
    EXPECT_FALSE(reply.ok) << command;
    EXPECT_FALSE(reply.text.isEmpty()) << command;
  }
}

TEST_F(MediaControlTest, OpenFailsForWhatIsNoMidiFile) {
  // A missing file, a WAV file and a file that is not a wave all fail to open, and each leaves the
  // mode "(failed)".
  for (const char* fixture : {"missing.mid", "tone16mono.wav", "notwave.wav"}) {
    EXPECT_FALSE(Open(QString::fromLatin1(fixture)).ok) << fixture;
    EXPECT_EQ(MusicMode(), QStringLiteral("(failed)")) << fixture;
  }
}

TEST_F(MediaControlTest, PathsMayHoldBlanksOrBeQuoted) {
  QTemporaryDir folder;
  // Both the folder name containing "alias" and the blanks in the path must not confuse the
  // parsing of the alias at the end; the path is tried plain and quoted.
  const QString path = folder.filePath(QStringLiteral("my alias music/a b.mid"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
  ASSERT_TRUE(QFile::copy(SoundFixtures() + QStringLiteral("/tune0.mid"), path));
  for (const QString& written : {path, u'"' + path + u'"'}) {
    EXPECT_TRUE(Media().Send(QStringLiteral("open ") + written + QStringLiteral(" alias ID1")).ok)
        << written.toStdString();
    EXPECT_TRUE(Media().Send(QStringLiteral("close ID1")).ok);
  }
}

TEST_F(MediaControlTest, UnknownCommandsFail) {
  ASSERT_TRUE(Open(QStringLiteral("tune0.mid")).ok);
  // The rejected forms are an empty command, pause, a seek other than to 0, other status items,
  // another time format, play with a start point and open without a path.
  for (const char* command : {"", "pause ID1", "seek ID1 to 500", "status ID1 position",
                              "set ID1 time format frames", "play ID1 from 0", "open alias ID1"}) {
    EXPECT_FALSE(Media().Send(QString::fromLatin1(command)).ok) << command;
  }
}

}  // namespace
