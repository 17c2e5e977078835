/*
 * Checks that an extracted sound file is copied into the folder WindowsFolder returns under the
 * requested name, replacing an earlier copy whatever its letter case, and that copying a file that
 * does not exist raises a ScriptError. It also checks the sound-font lookup through
 * ZUNTA_SOUNDFONT.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/Files.h"
#include "platform/Folders.h"
#include "player/engine/ScriptError.h"
#include "player/sound/SoundFiles.h"
#include "player/sound/SoundFontLookup.h"

namespace {

TEST(SoundFilesTest, CopyReplacesTheCopyWhateverItsLetterCase) {
  const QString folder = WindowsFolder();
  const QString old = folder + QStringLiteral("/ZUNTA.MID");
  ASSERT_TRUE(WriteWholeFile(old, "old").isEmpty());
  QTemporaryDir source;
  const QString extracted = source.filePath(QStringLiteral("ZUNTA.Dmy"));
  ASSERT_TRUE(WriteWholeFile(extracted, "new bytes").isEmpty());

  // The returned path is the existing upper-case file rather than a new lower-case one, so the
  // folder ends with a single copy.
  EXPECT_EQ(CopyIntoWindowsFolder(extracted, QLatin1String("zunta.mid")), old);
  EXPECT_EQ(ReadWholeFile(old), std::optional<std::string>("new bytes"));
  EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.mid"), QStringLiteral("*.MID")}).size(), 1);
  DeleteFileQuietly(old);
}

TEST(SoundFilesTest, CopyOfAMissingFileIsAScriptError) {
  EXPECT_THROW(
      CopyIntoWindowsFolder(QStringLiteral("/nonexistent/ZUNTA.Dmy"), QLatin1String("zunta.wav")),
      ScriptError);
}

TEST(SoundFontLookupTest, ChosenSoundFontComesFirst) {
  QTemporaryDir folder;
  const QString chosen = folder.filePath(QStringLiteral("mine.sf2"));
  ASSERT_TRUE(WriteWholeFile(chosen, "RIFF").isEmpty());
  qputenv("ZUNTA_SOUNDFONT", chosen.toLocal8Bit());
  EXPECT_EQ(FindSoundFont(), chosen);
  qputenv("ZUNTA_SOUNDFONT", QByteArray("/nonexistent/none.sf2"));
  // A chosen file that does not exist still heads the candidates but is passed over by the lookup.
  EXPECT_EQ(SoundFontCandidates().first(), QStringLiteral("/nonexistent/none.sf2"));
  EXPECT_NE(FindSoundFont(), QStringLiteral("/nonexistent/none.sf2"));
  // Unset so later tests in the process search as usual.
  qunsetenv("ZUNTA_SOUNDFONT");
}

}  // namespace
