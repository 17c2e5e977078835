#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "AudioCapture.h"
#include "common/Cp932.h"
#include "common/Files.h"

namespace {

// Music that a novel starts before its first page sounds while the script waits with <Hold>,
// which sleeps without handling the window's events: the real player program, its sound going
// to a capture file of the test's own.
TEST(MusicUnderHoldTest, MusicSoundsFromTheMomentTheScriptAsksForIt) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString novel = folder.filePath(QStringLiteral("novel"));
  ASSERT_TRUE(QDir().mkpath(novel));
  ASSERT_TRUE(QFile::copy(SoundFixtures() + QStringLiteral("/sustained.mid"),
                          novel + QStringLiteral("/music.mid")));
  const QStringList lines = {QStringLiteral("<PlayBGM:music.mid:>"), QStringLiteral("<Hold:4000:>"),
                             QStringLiteral("<END>")};
  ASSERT_TRUE(WriteWholeFile(novel + QStringLiteral("/top.txt"),
                             EncodeCp932(lines.join(QStringLiteral("\r\n")) + "\r\n"))
                  .isEmpty());
  const QString capture = folder.filePath(QStringLiteral("capture.raw"));

  QProcess player;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
  environment.insert(QStringLiteral("SDL_DISKAUDIOFILE"), capture);
  environment.insert(QStringLiteral("ZUNTA_WINDOWS_DIR"), folder.filePath(QStringLiteral("w")));
  player.setProcessEnvironment(environment);
  player.start(QStringLiteral(ZUNTA_BIN_DIR "/zunta"), {novel + QStringLiteral("/top.txt")});
  ASSERT_TRUE(player.waitForFinished(60000));
  EXPECT_EQ(player.exitCode(), 0) << player.readAllStandardError().toStdString();

  // The synthesiser loads within a fraction of the 4 s, also on a loaded machine; from then on
  // the piece sounds. Waiting for the window's events to load it, nothing would come out at all.
  EXPECT_GE(LoudWindows(CaptureFile(capture)), 100);
}

}  // namespace
