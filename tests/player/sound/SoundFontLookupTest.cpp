/*
 * Checks that ZUNTA_SOUNDFONT names the first sound font tried: an existing file is chosen, while
 * one that does not exist heads the candidates but is passed over.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/Files.h"
#include "player/sound/SoundFontLookup.h"

namespace {

TEST(SoundFontLookupTest, ChosenSoundFontComesFirst) {
  QTemporaryDir folder;
  const QString chosen = folder.filePath(QStringLiteral("mine.sf2"));
  ASSERT_TRUE(WriteWholeFile(chosen, "RIFF").isEmpty());
  qputenv("ZUNTA_SOUNDFONT", chosen.toLocal8Bit());
  EXPECT_EQ(FindSoundFont(), chosen);
  qputenv("ZUNTA_SOUNDFONT", QByteArray("/nonexistent/none.sf2"));
  EXPECT_EQ(SoundFontCandidates().first(), QStringLiteral("/nonexistent/none.sf2"));
  EXPECT_NE(FindSoundFont(), QStringLiteral("/nonexistent/none.sf2"));
  // Unset so later tests in the process search as usual.
  qunsetenv("ZUNTA_SOUNDFONT");
}

}  // namespace
