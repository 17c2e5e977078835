/*
 * Runs the built zuntaedit program as a child process and checks its exit status, standard output
 * and standard error. Each test owns a temporary folder that holds both the program's settings and
 * the projects that Project writes: a CP932 top.txt, a filler bg.gif and a project file listing
 * them. The status is 0 for a clean or warnings-only check, 1 for errors or an unreadable project,
 * and 2 for an unknown option. Findings go to standard output one per line, and the summary of
 * counts goes to standard error.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "common/Cp932.h"

namespace {

struct Outcome {
  int status;
  QString out;
  QString err;
};

// Runs the built zuntaedit with the arguments; its settings go to a folder of the test's own.
Outcome Zuntaedit(const QStringList& arguments, const QTemporaryDir& home) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(ZUNTA_BIN_DIR "/zuntaedit"), arguments);
  // Waits up to 60 seconds. A run that does not finish fails the test, yet its status and output
  // so far are still returned for the checks that follow.
  EXPECT_TRUE(process.waitForFinished(60000));
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

void Write(const QString& path, const std::string& bytes) {
  QFile file(path);
  // An ASSERT here leaves only Write; the failure is recorded and the calling test goes on.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

class CheckCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(home_.isValid()); }

  // A project "novel.QRX" in its own folder with a top.txt of the lines given.
  QString Project(const QString& top) {
    const QString folder = home_.filePath(QStringLiteral("novel"));
    QDir().mkpath(folder);
    // Scripts are stored in CP932, so the QString lines are encoded before they are written.
    Write(folder + QStringLiteral("/top.txt"), EncodeCp932(top));
    // More data than the build's minimum, so that only the script's own findings are reported.
    Write(folder + QStringLiteral("/bg.gif"), std::string(12000, 'x'));
    Write(folder + QStringLiteral("/novel.QRX"), "Novel.EXE\r\n.\r\ntop.txt\r\nbg.gif\r\n");
    return folder + QStringLiteral("/novel.QRX");
  }

  QTemporaryDir home_;
};

TEST_F(CheckCommandTest, TheSampleNovelChecksClean) {
  const Outcome run = Zuntaedit(
      {QStringLiteral("--check"), QStringLiteral(ZUNTA_SOURCE_DIR "/samples/demo/demo.QRX")},
      home_);
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, QString());
  // A clean check prints nothing on standard output; only the summary of zero errors and zero
  // warnings reaches standard error.
  EXPECT_EQ(run.err, QStringLiteral("エラー 0 件、警告 0 件\n"));
}

TEST_F(CheckCommandTest, ErrorsGiveStatusOneAndOneLinePerFinding) {
  const QString project = Project(QStringLiteral(
      "<Image Load:BG.GIF:>\r\n<Imag Draw:0:0:640:480:0:0:>\r\n<Jump to:9001:>\r\n"));
  const Outcome run = Zuntaedit({QStringLiteral("--check"), project}, home_);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out.split(u'\n'),
            (QStringList{
                QStringLiteral("top.txt:1: 警告: ファイル「BG.GIF」は大文字と小文字の違う「bg.gif」"
                               "しかありません。"),
                QStringLiteral("top.txt:2: エラー: 「<Imag Draw」という命令はありません。"),
                QStringLiteral("top.txt:3: エラー: 飛び先の見出し「//9001」がこのファイルにありませ"
                               "ん（見出しは「//」を含み、末尾の 4 文字が「9001」の行です）。"),
                QString()}));
  // The summary counts the two errors and the one warning.
  EXPECT_EQ(run.err, QStringLiteral("エラー 2 件、警告 1 件\n"));
}

TEST_F(CheckCommandTest, WarningsAloneGiveStatusZero) {
  const Outcome run = Zuntaedit(
      {QStringLiteral("--check"), Project(QStringLiteral("<Image Load:BG.gif:>\r\n"))}, home_);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.startsWith(QStringLiteral("top.txt:1: 警告: "))) << run.out.toStdString();
}

TEST_F(CheckCommandTest, AProjectThatCannotBeReadIsNamed) {
  const QString missing = home_.filePath(QStringLiteral("none.QRX"));
  const Outcome run = Zuntaedit({QStringLiteral("--check"), missing}, home_);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.contains(missing)) << run.err.toStdString();
  // With no project given at all, the status is also 1.
  EXPECT_EQ(Zuntaedit({QStringLiteral("--check")}, home_).status, 1);
}

TEST_F(CheckCommandTest, HelpVersionAndUnknownOptions) {
  const Outcome help = Zuntaedit({QStringLiteral("--help")}, home_);
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.contains(QStringLiteral("zuntaedit --check PROJECT.QRX")));
  EXPECT_TRUE(help.out.contains(QStringLiteral("zuntaedit --build PROJECT.QRX [--exe NAME]")));
  const Outcome version = Zuntaedit({QStringLiteral("--version")}, home_);
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^zuntaedit \\d+\\.\\d+\\.\\d+\n$"))
                  .match(version.out)
                  .hasMatch())
      << version.out.toStdString();
  const Outcome unknown = Zuntaedit({QStringLiteral("--frobnicate")}, home_);
  // An unknown option is a usage error: status 2, the option named on standard error, and nothing
  // on standard output.
  EXPECT_EQ(unknown.status, 2);
  EXPECT_TRUE(unknown.err.contains(QStringLiteral("--frobnicate")));
  EXPECT_TRUE(unknown.out.isEmpty());
}

struct RefusedProjectCase {
  const char* label;
  std::string project;  // the project file's bytes
  const char* top;      // top.txt's lines
  const char* says;     // what the check says, on standard output or error
};

class CheckRefusedProjectTest : public CheckCommandTest,
                                public testing::WithParamInterface<RefusedProjectCase> {};

// Whatever the build would refuse is an error of the check: a project that checks clean builds.
TEST_P(CheckRefusedProjectTest, IsAnError) {
  // Project writes the usual project file first; that file is then overwritten with the case's
  // bytes, leaving top.txt and bg.gif in place.
  const QString path = Project(QString::fromUtf8(GetParam().top));
  Write(path, GetParam().project);
  const Outcome run = Zuntaedit({QStringLiteral("--check"), path}, home_);
  EXPECT_EQ(run.status, 1);
  // The message may go to either stream, so both are searched together.
  EXPECT_TRUE((run.out + run.err).contains(QString::fromUtf8(GetParam().says)))
      << (run.out + run.err).toStdString();
}

// Listed names that are absolute or climb out of the folder are errors on their own line of the
// project file. TooLittleData drops bg.gif, so the data falls below the build's minimum. The name
// generator uses each label as the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckRefusedProjectTest,
    testing::Values(
        RefusedProjectCase{"RandomBytes", std::string("\x13\x9A\0\xF7\x02\x81\r\n\xEE\x05", 10),
                           "<PTO>\r\n", "はプロジェクトファイルではありません"},
        RefusedProjectCase{"EmptyFolderLine", "Novel.EXE\r\n\r\ntop.txt\r\nbg.gif\r\n", "<PTO>\r\n",
                           "2 行目にプロジェクトのフォルダがありません"},
        RefusedProjectCase{
            "ListedMissingFile", "Novel.EXE\r\n.\r\ntop.txt\r\nbg.gif\r\nmissing.gif\r\n",
            "<PTO>\r\n", "novel.QRX:5: エラー: ファイル「missing.gif」がプロジェクトのフォルダに"},
        RefusedProjectCase{"ListedAbsoluteName",
                           "Novel.EXE\r\n.\r\ntop.txt\r\nbg.gif\r\n/etc/passwd\r\n", "<PTO>\r\n",
                           "novel.QRX:5: エラー: "},
        RefusedProjectCase{"ListedClimbingName",
                           "Novel.EXE\r\n.\r\ntop.txt\r\nbg.gif\r\n../evil.EXE\r\n", "<PTO>\r\n",
                           "novel.QRX:5: エラー: "},
        RefusedProjectCase{"NameInACommentThatTheBuildPacks",
                           "Novel.EXE\r\n.\r\ntop.txt\r\nbg.gif\r\n",
                           "<PTO>\r\n// 音楽は <PlayBGM:曲の名前.mid:>\r\n",
                           "top.txt:2: エラー: ファイル「曲の名前.mid」"},
        RefusedProjectCase{"TooLittleData", "Novel.EXE\r\n.\r\ntop.txt\r\n", "<PTO>\r\n",
                           "novel.QRX:1: エラー: ファイルサイズが小さすぎます。"}),
    [](const testing::TestParamInfo<RefusedProjectCase>& info) { return info.param.label; });

}  // namespace
