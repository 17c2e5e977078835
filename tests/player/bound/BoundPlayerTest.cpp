#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "BoundTestFiles.h"
#include "boundformat/BoundLayout.h"
#include "boundformat/BoundWriter.h"
#include "common/Cp932.h"
#include "common/Files.h"

namespace {

// The real player with data bound behind it, run as its own process in a folder of its own.
class BoundPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QDir(dir_.path()).mkdir(QStringLiteral("windows"));
    const std::optional<std::string> player = ReadWholeFile(QStringLiteral(ZUNTA_BIN_DIR "/zunta"));
    ASSERT_TRUE(player);
    kernel_ = *player;
  }

  QString Install(const std::string& program) {
    const QString path = dir_.filePath(QStringLiteral("novel.bin"));
    WriteTestFile(path, program, true);
    return path;
  }

  // Runs the program until it ends; fails the test when it does not.
  void Run(const QString& program, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    environment.insert(QStringLiteral("ZUNTA_WINDOWS_DIR"), WindowsDir());
    process_.setProcessEnvironment(environment);
    process_.start(program, arguments);
    ASSERT_TRUE(process_.waitForFinished(120000)) << "the player did not end";
    ASSERT_EQ(process_.exitStatus(), QProcess::NormalExit);
  }

  QString WindowsDir() const { return dir_.filePath(QStringLiteral("windows")); }

  QTemporaryDir dir_;
  std::string kernel_;
  QProcess process_;
};

std::string BmpPicture() {
  QImage image(100, 100, QImage::Format_RGB32);
  image.fill(qRgb(10, 120, 200));
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return buffer.data().toStdString();
}

TEST_F(BoundPlayerTest, PlaysTheBoundTopScriptAndLeavesNoTemporaryFile) {
  const std::string script = EncodeCp932(
      QStringLiteral("<Image Load:pic.bmp:>\r\n<SetFlag:1:2.5:>\r\n<Save:s1:>\r\n<END>\r\n"));
  const BoundBuild build = BuildBoundExecutable(
      kernel_, {{QStringLiteral("pic.bmp"), BmpPicture()}, {QStringLiteral("TOP.txt"), script}});
  ASSERT_EQ(build.problem, QString());
  const QString program = Install(build.executable);
  // Neither a top.txt beside the program nor the command line may replace the bound script.
  WriteTestFile(dir_.filePath(QStringLiteral("top.txt")), "<Save:beside:>\r\n<END>\r\n");
  WriteTestFile(dir_.filePath(QStringLiteral("other.txt")), "<Save:argument:>\r\n<END>\r\n");

  Run(program, {QStringLiteral("other.txt")});

  EXPECT_EQ(process_.exitCode(), 0) << process_.readAllStandardError().toStdString();
  EXPECT_EQ(QDir(WindowsDir()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("s1.dat")});
  const std::optional<std::string> save = ReadWholeFile(WindowsDir() + QStringLiteral("/s1.dat"));
  ASSERT_TRUE(save);
  const QStringList lines = SplitLines(DecodeTextFile(*save));
  ASSERT_EQ(lines.size(), 200);
  EXPECT_EQ(lines[1], QStringLiteral(" 2.5 "));
}

TEST_F(BoundPlayerTest, RefusesToStartWithABrokenIndex) {
  const QString program =
      Install(kernel_ + std::string(kBeginMarker) + "2!TOP.txt!7!!" + std::string(20000, 'x'));
  Run(program, {});
  EXPECT_EQ(process_.exitCode(), 1);
  const QString message = QString::fromUtf8(process_.readAllStandardError());
  EXPECT_TRUE(message.contains(QStringLiteral("壊れている"))) << message.toStdString();
  EXPECT_TRUE(QDir(WindowsDir()).entryList(QDir::Files).isEmpty());
}

}  // namespace
