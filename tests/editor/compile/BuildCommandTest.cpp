#include <elf.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstring>

#include "FullDisk.h"
#include "common/Cp932.h"
#include "common/Files.h"
#include "editor/compile/BuildCommand.h"
#include "editor/compile/ProjectFolder.h"
#include "runtime/ElfSections.h"

namespace {

// A copy of the sample novel whose project file lists only top.txt; the editor's data files are
// those beside the built editor.
class BuildCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QStandardPaths::setTestModeEnabled(true);
    const QDir demo(QStringLiteral(ZUNTA_SOURCE_DIR "/samples/demo"));
    for (const QString& name : demo.entryList(QDir::Files)) {
      ASSERT_TRUE(QFile::copy(demo.filePath(name), project_.Path() + name));
    }
    project_.Write(QStringLiteral("demo.QRX"), "Untitled.EXE\r\n.\r\ntop.txt\r\n");
  }

  int Build(const QStringList& more = {}) {
    return RunBuildCommand(QStringList(project_.Path() + QStringLiteral("demo.QRX")) + more);
  }

  ProjectFolder project_;
};

TEST_F(BuildCommandTest, ScansSavesAndBuildsTheSampleNovel) {
  ASSERT_EQ(Build(), 0);
  const QFileInfo program(project_.Path() + QStringLiteral("Untitled.EXE"));
  EXPECT_TRUE(program.isExecutable());
  // The program carries its run-time: the launcher in front, then the run-time and, since the
  // novel has MIDI music, the SoundFont as sections of the launcher's.
  const std::string launcher =
      ProjectFolder::ReadPath(QStringLiteral(ZUNTA_BIN_DIR "/ZUNTA.launcher"));
  Elf64_Ehdr header{};
  ASSERT_GT(launcher.size(), sizeof header);
  std::memcpy(&header, launcher.data(), sizeof header);
  // Past its file header, which now counts the added sections.
  EXPECT_TRUE(project_.Read(QStringLiteral("Untitled.EXE"))
                  .substr(sizeof header, header.e_shoff - sizeof header) ==
              launcher.substr(sizeof header, header.e_shoff - sizeof header));
  const int fd = open(program.filePath().toLocal8Bit().constData(), O_RDONLY);
  ASSERT_GE(fd, 0);
  std::string why;
  EXPECT_EQ(PayloadSections(fd, why).size(), 2u) << why;
  close(fd);
  const QStringList lines = SplitLines(DecodeCp932(project_.Read(QStringLiteral("demo.QRX"))));
  EXPECT_EQ(lines.mid(0, 2), QStringList({"Untitled.EXE", "."}));
  for (const char* name : {"top.txt", "town.mid", "bg.jpg", "chara.bmp", "chime.wav", "click.wav",
                           "knock.wav", "night.mid", "night.gif", "bell.wav"}) {
    EXPECT_TRUE(lines.contains(QString::fromUtf8(name))) << name;
  }
}

TEST(Kernel, LiesBesideTheEditorAndIsThePlayerByteForByte) {
  const std::string player = ProjectFolder::ReadPath(QStringLiteral(ZUNTA_BIN_DIR "/zunta"));
  ASSERT_FALSE(player.empty());
  EXPECT_TRUE(QFileInfo::exists(QStringLiteral(ZUNTA_BIN_DIR "/zuntaedit")));
  EXPECT_TRUE(ProjectFolder::ReadPath(QStringLiteral(ZUNTA_BIN_DIR "/ZUNTA.lib")) == player);
}

TEST_F(BuildCommandTest, LeanBuildsStartWithThePlayerByteForByte) {
  ASSERT_EQ(Build({QStringLiteral("--lean")}), 0);
  const std::string kernel =
      project_.Read(QStringLiteral("Untitled.EXE"))
          .substr(0, QFileInfo(QStringLiteral(ZUNTA_BIN_DIR "/zunta")).size());
  EXPECT_EQ(kernel, ProjectFolder::ReadPath(QStringLiteral(ZUNTA_BIN_DIR "/zunta")));
}

TEST_F(BuildCommandTest, BuildsUnderTheNameGivenAndKeepsIt) {
  ASSERT_EQ(Build({QStringLiteral("--exe"), QStringLiteral("game")}), 0);
  EXPECT_TRUE(project_.Exists(QStringLiteral("game.EXE")));
  EXPECT_FALSE(project_.Exists(QStringLiteral("Untitled.EXE")));
  EXPECT_TRUE(DecodeCp932(project_.Read(QStringLiteral("demo.QRX")))
                  .startsWith(QStringLiteral("game.EXE\r\n")));
}

TEST_F(BuildCommandTest, FailsWithStatus1OnARefusalOrAMissingProject) {
  EXPECT_EQ(Build({QStringLiteral("--exe"), QStringLiteral("../game")}), 1);
  // The refused name is not kept.
  EXPECT_EQ(project_.Read(QStringLiteral("demo.QRX")), "Untitled.EXE\r\n.\r\ntop.txt\r\n");
  project_.Write(QStringLiteral("demo.QRX"), "Untitled.EXE\r\n.\r\nbg.jpg\r\n");
  EXPECT_EQ(Build(), 1);
  EXPECT_EQ(RunBuildCommand({project_.Path() + QStringLiteral("none.QRX")}), 1);
  EXPECT_EQ(RunBuildCommand({}), 1);
  EXPECT_FALSE(project_.Exists(QStringLiteral("Untitled.EXE")));
  EXPECT_FALSE(project_.Exists(QStringLiteral("game.EXE")));
}

// Files that are no project files are refused and left exactly as they were.
TEST_F(BuildCommandTest, AFileThatIsNoProjectIsNeverRewritten) {
  for (const char* name : {"bg.jpg", "top.txt", "chime.wav"}) {
    const std::string before = project_.Read(QString::fromUtf8(name));
    EXPECT_EQ(RunBuildCommand({project_.Path() + QString::fromUtf8(name)}), 1) << name;
    EXPECT_EQ(project_.Read(QString::fromUtf8(name)), before) << name;
  }
  EXPECT_FALSE(project_.Exists(QStringLiteral("Untitled.EXE")));
}

// A novel below the data minimum: --build names the bytes missing, --build --pad adds them.
TEST_F(BuildCommandTest, TooLittleDataNamesTheBytesMissingAndPadAddsThem) {
  project_.Write(QStringLiteral("small/small.QRX"), "Small.EXE\r\n.\r\ntop.txt\r\n");
  project_.Write(QStringLiteral("small/top.txt"), "<END>\r\n");
  const QString small = project_.Path() + QStringLiteral("small/small.QRX");
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunBuildCommand({small}), 1);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("あと 10234 バイト足りません"), std::string::npos) << said;
  EXPECT_FALSE(project_.Exists(QStringLiteral("small/dummy.dat")));
  EXPECT_EQ(RunBuildCommand({small, QStringLiteral("--pad")}), 0);
  EXPECT_TRUE(project_.Read(QStringLiteral("small/dummy.dat")) == std::string(10234, '\0'));
  EXPECT_TRUE(project_.Exists(QStringLiteral("small/Small.EXE")));
}

// A name the project file cannot hold as given is refused before anything is written.
TEST_F(BuildCommandTest, AnExecutableNameTheProjectFileCannotHoldIsRefused) {
  for (const char* name : {"a,\"b", " lead", "line\nbreak", "caf\xC3\xA9"}) {
    EXPECT_EQ(Build({QStringLiteral("--exe"), QString::fromUtf8(name)}), 1) << name;
  }
  EXPECT_EQ(project_.Read(QStringLiteral("demo.QRX")), "Untitled.EXE\r\n.\r\ntop.txt\r\n");
  EXPECT_EQ(QDir(project_.Path()).entryList({QStringLiteral("*.EXE")}, QDir::Files), QStringList());
}

// With the disk full, the scan's rows cannot be saved: the project file keeps what it held and
// the build stops.
TEST(BuildCommandOnAFullDisk, KeepsTheProjectFile) {
  QStandardPaths::setTestModeEnabled(true);
  FullDisk disk;
  QString top;
  // Names of more bytes in all than the room left.
  for (int i = 0; i < 60; ++i) {
    top += QStringLiteral("<Image Load:%1%2.gif:0:0:>\r\n").arg(i).arg(QString(150, u'x'));
  }
  const std::string project = "Untitled.EXE\r\n.\r\ntop.txt\r\n";
  ASSERT_TRUE(WriteWholeFile(disk.Path() + QStringLiteral("top.txt"), EncodeCp932(top)).isEmpty());
  ASSERT_TRUE(WriteWholeFile(disk.Path() + QStringLiteral("p.QRX"), project).isEmpty());
  disk.Fill();
  EXPECT_EQ(RunBuildCommand({disk.Path() + QStringLiteral("p.QRX")}), 1);
  EXPECT_EQ(ReadWholeFile(disk.Path() + QStringLiteral("p.QRX")), project);
}

}  // namespace
