/*
 * Checks CopyToTemporaryFile, which copies an extracted file into the Windows folder under a given
 * name. It must overwrite an existing copy whose name differs only in letter case and return that
 * copy's path, and a missing source must throw ScriptError.
 */
#include <QDir>
#include <QTemporaryDir>

#include "EngineFixture.h"
#include "player/engine/TemporaryFiles.h"

namespace {

using TemporaryFilesTest = EngineTest;

TEST_F(TemporaryFilesTest, CopyReplacesTheCopyWhateverItsLetterCase) {
  const QString folder = WindowsFolder();
  const QString old = folder + QStringLiteral("/ZUNTA.MID");
  ASSERT_TRUE(WriteWholeFile(old, "old").isEmpty());
  QTemporaryDir source;
  const QString extracted = source.filePath(QStringLiteral("ZUNTA.Dmy"));
  ASSERT_TRUE(WriteWholeFile(extracted, "new bytes").isEmpty());

  // The name asked for is lowercase, yet the existing "ZUNTA.MID" path is returned. The single
  // matching entry shows that no second file was made.
  EXPECT_EQ(CopyToTemporaryFile(extracted, QStringLiteral("zunta.mid")), old);
  EXPECT_EQ(ReadWholeFile(old), std::optional<std::string>("new bytes"));
  EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.mid"), QStringLiteral("*.MID")}).size(), 1);
  DeleteFileQuietly(old);
}

TEST_F(TemporaryFilesTest, CopyOfAMissingFileIsAScriptError) {
  EXPECT_THROW(
      CopyToTemporaryFile(QStringLiteral("/nonexistent/ZUNTA.Dmy"), QStringLiteral("zunta.wav")),
      ScriptError);
}

}  // namespace
