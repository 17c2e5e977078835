#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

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

  // Starts the program headless with the test's Windows folder and a runtime folder of its own,
  // which holds the lock of the running novel.
  void Start(QProcess& process, const QString& program, const QStringList& arguments = {}) {
    const QString runtime = dir_.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    environment.insert(QStringLiteral("ZUNTA_WINDOWS_DIR"), WindowsDir());
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
  }

  // Runs the program until it ends; fails the test when it does not.
  void Run(const QString& program, const QStringList& arguments) {
    Start(process_, program, arguments);
    ASSERT_TRUE(process_.waitForFinished(120000)) << "the player did not end";
    ASSERT_EQ(process_.exitStatus(), QProcess::NormalExit);
  }

  QString WindowsDir() const { return dir_.filePath(QStringLiteral("windows")); }

  QTemporaryDir dir_;
  std::string kernel_;
  QProcess process_;
};

std::string BmpPicture(QRgb colour = qRgb(10, 120, 200)) {
  QImage image(100, 100, QImage::Format_RGB32);
  image.fill(colour);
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

// Every file below the folder, hidden ones and those in folders too, by its contents.
QStringList FilesHolding(const QString& folder, const std::string& bytes) {
  QStringList found;
  QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    if (ReadWholeFile(path) == bytes) {
      found.append(path);
    }
  }
  return found;
}

// Two bound novels that play at the same time each take their files out into temporary files of
// their own: the one that ends deletes its own and leaves the other's alone. The next player
// takes over what a killed one left, and deletes it at its end.
TEST_F(BoundPlayerTest, TwoNovelsPlayingAtOnceKeepTheirOwnTemporaryFiles) {
  const std::string first = BmpPicture(qRgb(200, 20, 20));
  const std::string second = BmpPicture(qRgb(20, 200, 20));
  const auto bind = [this](const char* program, const std::string& picture, const char* script) {
    const BoundBuild build = BuildBoundExecutable(
        kernel_, {{QStringLiteral("pic.bmp"), picture},
                  {QStringLiteral("TOP.txt"), EncodeCp932(QString::fromLatin1(script))}});
    EXPECT_EQ(build.problem, QString());
    const QString path = dir_.filePath(QString::fromLatin1(program));
    WriteTestFile(path, build.executable, true);
    return path;
  };
  const QString waiting = bind(
      "first.bin", first, "<Image Load:pic.bmp:>\r\n<Save:first:>\r\n<Hold:30000:>\r\n<END>\r\n");
  const QString ending =
      bind("second.bin", second, "<Image Load:pic.bmp:>\r\n<Save:second:>\r\n<END>\r\n");

  QProcess running;
  Start(running, waiting);
  const QString started = WindowsDir() + QStringLiteral("/first.dat");
  for (int i = 0; i < 600 && !QFile::exists(started); ++i) {
    QThread::msleep(50);
  }
  ASSERT_TRUE(QFile::exists(started));
  ASSERT_EQ(FilesHolding(WindowsDir(), first).size(), 1);

  Run(ending, {});
  EXPECT_EQ(process_.exitCode(), 0) << process_.readAllStandardError().toStdString();
  EXPECT_EQ(FilesHolding(WindowsDir(), first).size(), 1) << "the other novel's picture is gone";
  EXPECT_TRUE(FilesHolding(WindowsDir(), second).isEmpty());

  running.kill();
  running.waitForFinished();
  Run(ending, {});
  EXPECT_EQ(process_.exitCode(), 0);
  QStringList left;
  QDirIterator everything(WindowsDir(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
  while (everything.hasNext()) {
    left.append(QDir(WindowsDir()).relativeFilePath(everything.next()));
  }
  left.sort();
  EXPECT_EQ(left, QStringList({QStringLiteral("first.dat"), QStringLiteral("second.dat")}));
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
