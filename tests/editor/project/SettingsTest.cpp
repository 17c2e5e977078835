/*
 * Checks the editor's settings records. Reading before any write gives empty values, written
 * values come back unchanged, and the store lives in Qt's test location rather than the user's
 * own. In two tests StoreFolder points the native user-scope store at another folder: one stands
 * for a full disk and one holds a FIFO where the store's file would be. The tests then check that
 * earlier records survive, that no stray file is left beside the store's own file, and that the
 * FIFO is reported by SettingsStoreProblem and is neither read nor replaced.
 */
#include <sys/stat.h>

#include <QFileInfo>

#include "FullDisk.h"
#include "ProjectFixture.h"
#include "editor/project/EditorSettings.h"

namespace {

using SettingsTest = ProjectFixture;

// The font size is held as text with its leading space, so " 12" must come back exactly as written
// rather than trimmed or turned into a number.
TEST_F(SettingsTest, RecordsStartEmptyAndKeepWhatIsWritten) {
  EXPECT_TRUE(ReadLastProject().isEmpty());
  EXPECT_TRUE(ReadEditorFont().name.isEmpty());
  EXPECT_TRUE(ReadEditorFont().size.isEmpty());
  WriteLastProject(QStringLiteral("/home/a/ノベル.QRX"));
  WriteEditorFont({QStringLiteral("ＭＳ ゴシック"), QStringLiteral(" 12")});
  EXPECT_EQ(ReadLastProject(), QStringLiteral("/home/a/ノベル.QRX"));
  EXPECT_EQ(ReadEditorFont().name, QStringLiteral("ＭＳ ゴシック"));
  EXPECT_EQ(ReadEditorFont().size, QStringLiteral(" 12"));
}

TEST_F(SettingsTest, TestsKeepTheirRecordsAwayFromTheUsersOwn) {
  const QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ZUNTANEDII"),
                        QStringLiteral("ZUNTANEDII"));
  // Qt's test mode puts writable locations under a folder whose name contains "qttest", so this
  // shows that the store is not the user's own.
  EXPECT_TRUE(store.fileName().contains(QStringLiteral("qttest")))
      << store.fileName().toStdString();
}

// The folder the store's files are in while the test runs, put back when the test ends.
class StoreFolder {
 public:
  StoreFolder() {
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope,
                          QStringLiteral("ZUNTANEDII"), QStringLiteral("ZUNTANEDII"));
    // The store's file lies at <folder>/ZUNTANEDII/ZUNTANEDII.conf, so two absolutePath steps
    // climb from that file to the folder that setPath was given.
    previous_ = QFileInfo(QFileInfo(probe.fileName()).absolutePath()).absolutePath();
  }
  // setPath holds for the whole process, so the folder in force before Use is put back when this
  // object goes.
  ~StoreFolder() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, previous_); }
  void Use(const QString& folder) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
  }

 private:
  QString previous_;
};

TEST_F(SettingsTest, AFullDiskKeepsTheEarlierRecords) {
  FullDisk disk;
  StoreFolder store;
  store.Use(disk.Path());
  WriteLastProject(QStringLiteral("/home/a/novel.QRX"));
  WriteEditorFont({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("12")});
  // After Fill, a write of a font name built from FullDisk::TooMuch() is expected to fail. The
  // records read back must still be the earlier ones, and the store's folder must hold only its
  // own file, with no partial or temporary file left behind.
  disk.Fill();
  WriteEditorFont({QString::fromStdString(FullDisk::TooMuch()), QStringLiteral("14")});
  EXPECT_EQ(ReadLastProject(), QStringLiteral("/home/a/novel.QRX"));
  EXPECT_EQ(ReadEditorFont().name, QStringLiteral("ＭＳ ゴシック"));
  EXPECT_EQ(ReadEditorFont().size, QStringLiteral("12"));
  EXPECT_EQ(QDir(disk.Path() + QStringLiteral("ZUNTANEDII")).entryList(QDir::Files),
            QStringList{QStringLiteral("ZUNTANEDII.conf")});
}

// Qt would block for ever opening a FIFO as the store's file: it is never handed to Qt.
TEST_F(SettingsTest, AStoreFileThatIsAFifoIsNeitherReadNorWritten) {
  QTemporaryDir folder;
  StoreFolder store;
  store.Use(folder.path());
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("ZUNTANEDII")));
  const QString fifo = folder.filePath(QStringLiteral("ZUNTANEDII/ZUNTANEDII.conf"));
  // mkfifo makes a named pipe where the store's file would be, open to the owner only (0600); a
  // result of 0 means that it was made.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // The problem text must name the FIFO's path before anything has been written.
  EXPECT_TRUE(SettingsStoreProblem().contains(fifo)) << SettingsStoreProblem().toStdString();
  WriteLastProject(QStringLiteral("/home/a/novel.QRX"));
  EXPECT_TRUE(ReadLastProject().isEmpty());
  EXPECT_TRUE(ReadEditorFont().name.isEmpty());
  // isFile is false for a FIFO, so this fails if the write replaced the pipe with an ordinary
  // file.
  EXPECT_FALSE(QFileInfo(fifo).isFile());
}

// With the fixture's own store folder, no problem text is expected.
TEST_F(SettingsTest, AnOrdinaryStoreHasNoProblem) {
  EXPECT_TRUE(SettingsStoreProblem().isEmpty());
}

}  // namespace
