#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "common/Cp932.h"
#include "common/Files.h"

namespace {

// Runs the real player program headless on scripts written into a folder of the test's own.
class PlayerBinaryTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    QDir(folder_.path()).mkpath("novel");
    QDir(folder_.path()).mkpath("windows");
  }

  QString Novel() const { return folder_.path() + "/novel"; }
  QString Windows() const { return folder_.path() + "/windows"; }

  void WriteScript(const QString& name, const QStringList& lines) {
    ASSERT_TRUE(
        WriteWholeFile(Novel() + "/" + name, EncodeCp932(lines.join("\r\n") + "\r\n")).isEmpty());
  }

  std::unique_ptr<QProcess> Start(const QString& script) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("ZUNTA_WINDOWS_DIR", Windows());
    process->setProcessEnvironment(env);
    process->start(ZUNTA_BIN_DIR "/zunta", {script});
    return process;
  }

  // Plays script to its end; returns the exit status, -1 when the player did not end in time.
  int Run(const QString& script, QString* errors = nullptr) {
    auto process = Start(script);
    if (!process->waitForFinished(60000) || process->exitStatus() != QProcess::NormalExit) {
      process->kill();
      process->waitForFinished();
      return -1;
    }
    if (errors != nullptr) {
      *errors = QString::fromLocal8Bit(process->readAllStandardError());
    }
    return process->exitCode();
  }

 private:
  QTemporaryDir folder_;
};

TEST_F(PlayerBinaryTest, ScriptEndingInEndExitsZeroAndLeavesItsSaveFiles) {
  WriteScript("top.txt", {"<SetFlag:1:2.5:>", "<AutoSetStr:0:セーブ:>", "<Save:s1:>", "<END>"});
  ASSERT_EQ(Run(Novel() + "/top.txt"), 0);
  const std::optional<std::string> bytes = ReadWholeFile(Windows() + "/s1.dat");
  ASSERT_TRUE(bytes);
  const QStringList lines = SplitLines(DecodeCp932(*bytes));
  ASSERT_EQ(lines.size(), 200);
  EXPECT_EQ(lines[1], " 2.5 ");
  EXPECT_EQ(lines[51], QStringLiteral("セーブ"));
}

TEST_F(PlayerBinaryTest, ScriptsChainThroughFileChangesAndLabels) {
  WriteScript("top.txt", {"<SetFlag:1:1:>", "<File Change to:Part2.txt:9001:>"});
  WriteScript("part2.txt",
              {"<SetFlag:1:99:>", "//9001", "<CalcFlags:+:1:1:>", "<Save:chain:>", "<END>"});
  ASSERT_EQ(Run(Novel() + "/top.txt"), 0);
  const QStringList lines = SplitLines(DecodeCp932(*ReadWholeFile(Windows() + "/chain.dat")));
  EXPECT_EQ(lines[1], " 2 ");
}

TEST_F(PlayerBinaryTest, ScriptErrorStopsPlayNamingFileLineAndProblemAndExitsNonZero) {
  WriteScript("top.txt", {"<SetFlag:1:1:>", "//", "<SetFlag:100:1:>", "<Save:never:>", "<END>"});
  QString errors;
  EXPECT_EQ(Run(Novel() + "/top.txt", &errors), 1);
  EXPECT_TRUE(errors.contains("top.txt")) << errors.toStdString();
  EXPECT_TRUE(errors.contains(QStringLiteral("3 行目"))) << errors.toStdString();
  EXPECT_TRUE(errors.contains("100")) << errors.toStdString();
  EXPECT_FALSE(QFileInfo::exists(Windows() + "/never.dat"));
}

TEST_F(PlayerBinaryTest, MissingFirstScriptIsReported) {
  QString errors;
  EXPECT_EQ(Run(Novel() + "/absent.txt", &errors), 1);
  EXPECT_TRUE(errors.contains("absent.txt")) << errors.toStdString();
}

TEST_F(PlayerBinaryTest, EndDeletesTheTemporaryFiles) {
  for (const char* name : {"ZUNTA.Dmy", "zunta.mid", "zunta.wav"}) {
    ASSERT_TRUE(WriteWholeFile(Windows() + "/" + name, "x").isEmpty());
  }
  QFile::setPermissions(Windows() + "/ZUNTA.Dmy", QFileDevice::ReadOwner);
  WriteScript("top.txt", {"<END>"});
  ASSERT_EQ(Run(Novel() + "/top.txt"), 0);
  EXPECT_TRUE(QDir(Windows()).entryList(QDir::Files).isEmpty());
}

TEST_F(PlayerBinaryTest, ASecondInstanceOnTheSameNovelIsRefused) {
  WriteScript("top.txt", {"<Save:started:>", "<Hold:20000:>", "<END>"});
  auto first = Start(Novel() + "/top.txt");
  for (int i = 0; i < 600 && !QFileInfo::exists(Windows() + "/started.dat"); ++i) {
    QThread::msleep(50);
  }
  ASSERT_TRUE(QFileInfo::exists(Windows() + "/started.dat"));
  QString errors;
  EXPECT_EQ(Run(Novel() + "/top.txt", &errors), 1);
  EXPECT_TRUE(errors.contains(QStringLiteral("多重起動できません"))) << errors.toStdString();
  first->kill();
  first->waitForFinished();
}

}  // namespace
