/*
 * Tests the whole-file helpers: WriteWholeFile returns an empty string on success and a Japanese
 * message otherwise, ReadWholeFile has a form that fills bytes and returns a message and a form
 * returning an optional, CopyWholeFile names both files in its message, and ShortName shortens
 * long names. The tests use real temporary folders, a FIFO and device files, and FullDisk to run
 * out of space on purpose.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <thread>

#include "FullDisk.h"
#include "common/Files.h"

namespace {

// The first write must succeed before the disk is filled, so that the second write has an earlier
// file to keep; FullDisk::Reason is the message expected back.
TEST(WriteWholeFileTest, AFullDiskKeepsTheEarlierFileAndSaysSo) {
  FullDisk disk;
  const QString path = disk.Path() + QStringLiteral("top.txt");
  ASSERT_TRUE(WriteWholeFile(path, "earlier\r\n").isEmpty());
  disk.Fill();
  EXPECT_EQ(WriteWholeFile(path, FullDisk::TooMuch()), disk.Reason());
  EXPECT_EQ(ReadWholeFile(path), std::string("earlier\r\n"));
  // No temporary file is left behind to fill the disk.
  EXPECT_EQ(QDir(disk.Path()).entryList({QStringLiteral(".zunta-*")}, QDir::Files | QDir::Hidden),
            QStringList());
}

// umask can only be read by setting it, so it is set to 0 and put straight back. A new file must
// get 0666 without the masked bits: with a mask of 022 that is 0644.
TEST(WriteWholeFileTest, KeepsTheFilesPermissionsAndGivesNewFilesTheUsualOnes) {
  QTemporaryDir folder;
  const QString kept = folder.filePath(QStringLiteral("kept.txt"));
  ASSERT_TRUE(WriteWholeFile(kept, "a").isEmpty());
  ASSERT_EQ(::chmod(QFile::encodeName(kept).constData(), 0640), 0);
  ASSERT_TRUE(WriteWholeFile(kept, "b").isEmpty());
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(kept).constData(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  const QString fresh = folder.filePath(QStringLiteral("new.txt"));
  ASSERT_TRUE(WriteWholeFile(fresh, "c").isEmpty());
  ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0666u & ~mask);
}

// A 300-character name is longer than the usual 255-byte limit for one name; "none/a.txt" has no
// parent folder; an empty path has no name at all. Each case expects its own message.
TEST(WriteWholeFileTest, RefusesWhatIsNoRegularFileAndLongNamesInJapanese) {
  QTemporaryDir folder;
  const QString fifo = folder.filePath(QStringLiteral("fifo"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  EXPECT_TRUE(WriteWholeFile(fifo, "x").startsWith(QStringLiteral("通常のファイルではありません")));
  EXPECT_EQ(WriteWholeFile(folder.filePath(QString(300, u'a')), "x"),
            QStringLiteral("ファイル名が長すぎます。"));
  EXPECT_EQ(WriteWholeFile(folder.filePath(QStringLiteral("none/a.txt")), "x"),
            QStringLiteral("ファイルまたはフォルダがありません。"));
  EXPECT_EQ(WriteWholeFile(QString(), "x"), QStringLiteral("ファイル名がありません。"));
}

struct SpecialFileCase {
  const char* label;
  const char* path;  // empty: a FIFO made by the test
};

// Each case is one kind of path that is not a regular file, given by SpecialFileCase.
class ReadSpecialFileTest : public testing::TestWithParam<SpecialFileCase> {};

// A FIFO would block a reader for ever and a device would be read without end: both are refused
// at once, as is a folder.
TEST_P(ReadSpecialFileTest, IsRefusedAtOnceWithoutBlocking) {
  QTemporaryDir folder;
  QString path = QString::fromUtf8(GetParam().path);
  // An empty path in the case means the FIFO is made here, inside the temporary folder, so it is
  // removed with the folder.
  if (path.isEmpty()) {
    path = folder.filePath(QStringLiteral("sub.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  }
  QByteArray bytes;
  EXPECT_TRUE(
      ReadWholeFile(path, bytes).startsWith(QStringLiteral("通常のファイルではありません")));
  // The optional-returning form must give no value for the same path, and must not block either.
  EXPECT_FALSE(ReadWholeFile(path).has_value());
}

// The name generator uses each case's label as the test name, so failures read as Fifo,
// CharacterDevice or Folder.
INSTANTIATE_TEST_SUITE_P(Cases, ReadSpecialFileTest,
                         testing::Values(SpecialFileCase{"Fifo", ""},
                                         SpecialFileCase{"CharacterDevice", "/dev/zero"},
                                         SpecialFileCase{"Folder", "/tmp"}),
                         [](const testing::TestParamInfo<SpecialFileCase>& info) {
                           return info.param.label;
                         });

// The 200-character source name is missing, so the copy fails. The message must hold no run of 100
// 'b's, so the name is shortened with an ellipsis.
TEST(CopyWholeFileTest, NamesBothFilesAndWhyWithLongNamesCut) {
  QTemporaryDir folder;
  const QString longName = folder.filePath(QString(200, u'b'));
  const QString message = CopyWholeFile(longName, folder.filePath(QStringLiteral("t")));
  EXPECT_TRUE(message.contains(QStringLiteral("ファイルまたはフォルダがありません。")));
  EXPECT_FALSE(message.contains(QString(100, u'b')));
  EXPECT_TRUE(message.contains(QChar(u'…')));
}

TEST(ShortNameTest, CutsTheMiddleOfLongNamesOnly) {
  EXPECT_EQ(ShortName(QStringLiteral("top.txt")), QStringLiteral("top.txt"));
  const QString cut = ShortName(QString(1000, u'a') + QStringLiteral(".txt"));
  // A 1004-character name comes back in 80 characters or fewer and keeps its ".txt" ending, so the
  // cut is taken from the middle.
  EXPECT_LE(cut.size(), 80);
  EXPECT_TRUE(cut.endsWith(QStringLiteral(".txt")));
}

}  // namespace
