/*
 * Starts the built zunta program as a child process on scripts written into a private temporary
 * folder, then checks its exit status, standard output and error, and the save and lock files it
 * leaves behind. The fixture makes a novel folder for scripts and a windows folder, and every
 * player started through Start is pointed at that windows folder by an environment variable, so
 * saves land where the tests read them. Start launches the player without waiting, for tests that
 * must watch it while it runs and kill it. RunWith waits for the end and packs the result into an
 * Outcome, and Run narrows that to a single script. Scripts are written as CP932 with CRLF line
 * ends, and saves are read back by decoding CP932 and splitting lines.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <utility>
#include <vector>

#include "common/Cp932.h"
#include "common/Files.h"
#include "player/engine/Startup.h"

namespace {

// Runs the real player program headless on scripts written into a folder of the test's own.
class PlayerBinaryTest : public testing::Test {
 protected:
  // Each test gets a fresh temporary folder. Both subfolders must exist first, because WriteScript
  // writes straight into novel and the tests list and read windows.
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    QDir(folder_.path()).mkpath("novel");
    QDir(folder_.path()).mkpath("windows");
  }

  QString Novel() const { return folder_.path() + "/novel"; }
  QString Windows() const { return folder_.path() + "/windows"; }

  void WriteScript(const QString& name, const QStringList& lines) {
    // Lines are joined with CRLF and one more CRLF is added, then encoded as CP932, so n lines
    // make a file of n lines. The assertion treats an empty result from WriteWholeFile as success.
    ASSERT_TRUE(
        WriteWholeFile(Novel() + "/" + name, EncodeCp932(lines.join("\r\n") + "\r\n")).isEmpty());
  }

  // Starts the player without waiting for it; the caller owns the returned process and must end
  // it. An empty workingDirectory leaves the child in the test's own current folder, as QProcess
  // does for an empty path.
  std::unique_ptr<QProcess> Start(const QStringList& arguments,
                                  const QString& workingDirectory = QString()) {
    auto process = std::make_unique<QProcess>();
    // Copies the test process's environment, so variables the test set with qputenv, such as
    // XDG_RUNTIME_DIR, reach the player. The offscreen platform and dummy audio driver let it run
    // with no display or sound device, and ZUNTA_WINDOWS_DIR points its saves and temporary files
    // at this test's folder.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("ZUNTA_WINDOWS_DIR", Windows());
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(workingDirectory);
    // ZUNTA_BIN_DIR is a string literal pasted in front of "/zunta", giving the path of the built
    // player.
    process->start(ZUNTA_BIN_DIR "/zunta", arguments);
    return process;
  }

  // What a run of the player left: its exit status (-1 when it did not end in time) and output.
  struct Outcome {
    // Exit code of a normal exit. It stays -1 on a time-out or a crash.
    int status = -1;
    // Standard output, decoded with the local 8-bit codec.
    QString out;
    // Standard error, where the player reports script errors and refusals.
    QString errors;
  };

  Outcome RunWith(const QStringList& arguments, const QString& workingDirectory = QString()) {
    auto process = Start(arguments, workingDirectory);
    Outcome outcome;
    // Sixty seconds bounds a hung player. A crash (not NormalExit) is treated like a time-out, so
    // status -1 sets both apart from any real exit code. The process is killed and reaped before
    // returning, so no child outlives the test.
    if (!process->waitForFinished(60000) || process->exitStatus() != QProcess::NormalExit) {
      process->kill();
      process->waitForFinished();
      return outcome;
    }
    outcome.status = process->exitCode();
    outcome.out = QString::fromLocal8Bit(process->readAllStandardOutput());
    outcome.errors = QString::fromLocal8Bit(process->readAllStandardError());
    return outcome;
  }

  // Plays script to its end; returns the exit status, -1 when the player did not end in time.
  int Run(const QString& script, QString* errors = nullptr) {
    // Runs with the script as the only argument, in the test's own current folder, so callers pass
    // an absolute path.
    const Outcome outcome = RunWith({script});
    if (errors != nullptr) {
      *errors = outcome.errors;
    }
    return outcome.status;
  }

 private:
  // Removed with all its contents when the fixture is destroyed. This clears the scripts, saves,
  // and the runtime and temporary folders that tests create inside it.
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
  // "Part2.txt" differs in case from part2.txt on disk, so the change relies on case-blind lookup.
  // The start value 9001 names the label line "//9001", so <SetFlag:1:99:> above it never runs and
  // flag 1 ends as 1 + 1 = 2.
  WriteScript("top.txt", {"<SetFlag:1:1:>", "<File Change to:Part2.txt:9001:>"});
  WriteScript("part2.txt",
              {"<SetFlag:1:99:>", "//9001", "<CalcFlags:+:1:1:>", "<Save:chain:>", "<END>"});
  ASSERT_EQ(Run(Novel() + "/top.txt"), 0);
  const QStringList lines = SplitLines(DecodeCp932(*ReadWholeFile(Windows() + "/chain.dat")));
  EXPECT_EQ(lines[1], " 2 ");
}

TEST_F(PlayerBinaryTest, ScriptErrorStopsPlayNamingFileLineAndProblemAndExitsNonZero) {
  // The third line sets flag 100, which must be refused. The message must give the file, the line
  // counted from 1 (index 2 becomes "3 行目") and the bad number, and the save below must never run.
  WriteScript("top.txt", {"<SetFlag:1:1:>", "//", "<SetFlag:100:1:>", "<Save:never:>", "<END>"});
  QString errors;
  EXPECT_EQ(Run(Novel() + "/top.txt", &errors), 1);
  EXPECT_TRUE(errors.contains("top.txt")) << errors.toStdString();
  EXPECT_TRUE(errors.contains(QStringLiteral("3 行目"))) << errors.toStdString();
  EXPECT_TRUE(errors.contains("100")) << errors.toStdString();
  EXPECT_FALSE(QFileInfo::exists(Windows() + "/never.dat"));
}

TEST_F(PlayerBinaryTest, AMissingFirstScriptIsNamedByItsWholePathAndEndsWithStatusOne) {
  // An empty subfolder with no top.txt, to show that a folder argument is reported as its top.txt
  // even when that file is missing.
  QDir(Novel()).mkpath("empty");
  const struct {
    QStringList arguments;
    QString named;
  } cases[] = {
      {{Novel() + "/absent.txt"}, Novel() + "/absent.txt"},
      {{"absent.txt"}, Novel() + "/absent.txt"},
      {{"empty"}, Novel() + "/empty/top.txt"},
      {{"no folder/x.txt"}, Novel() + "/no folder/x.txt"},
  };
  // Every case runs inside the novel folder, so relative names resolve there. The message must
  // quote the full absolute path in corner brackets, even for a folder that does not exist.
  for (const auto& c : cases) {
    const Outcome outcome = RunWith(c.arguments, Novel());
    EXPECT_EQ(outcome.status, 1) << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(outcome.errors.contains(QStringLiteral("「%1」").arg(c.named)))
        << outcome.errors.toStdString();
  }
}

TEST_F(PlayerBinaryTest, AScriptIsAPathFromTheCurrentFolderAndAFolderPlaysItsTopTxt) {
  WriteScript("top.txt", {"<Save:top:>", "<END>"});
  WriteScript("scene.txt", {"<Save:scene:>", "<END>"});
  // The cases cover a script and a folder, each given relative to the novel folder, relative to
  // its parent, or as an absolute path from the root folder. saved is the save name the played
  // script writes.
  const struct {
    QStringList arguments;
    QString workingDirectory;
    QString saved;
  } cases[] = {
      {{"scene.txt"}, Novel(), "scene"},
      {{"novel/scene.txt"}, Novel() + "/..", "scene"},
      {{"."}, Novel(), "top"},
      {{"novel"}, Novel() + "/..", "top"},
      {{Novel()}, QDir::rootPath(), "top"},
  };
  for (const auto& c : cases) {
    // Both saves are removed before each case, so a file left by an earlier case cannot satisfy
    // this one.
    QFile::remove(Windows() + "/top.dat");
    QFile::remove(Windows() + "/scene.dat");
    const Outcome outcome = RunWith(c.arguments, c.workingDirectory);
    EXPECT_EQ(outcome.status, 0) << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(QFileInfo::exists(Windows() + "/" + c.saved + ".dat"))
        << c.arguments.join(' ').toStdString() << outcome.errors.toStdString();
  }
}

// --help and --version answer on standard output and need no display. The usage is Japanese under
// a Japanese locale and English under any other, whichever of the locale variables names it.
TEST_F(PlayerBinaryTest, HelpAndVersionPrintWithoutAWindowInTheReadersLanguage) {
  // locale lists the variables set on an environment stripped of all locale variables. The cases
  // rank LC_ALL above LC_MESSAGES above LANG; for example, LANG=ja_JP with LC_MESSAGES=en_GB gives
  // English.
  const struct {
    std::vector<std::pair<const char*, const char*>> locale;
    const char* usage;
  } cases[] = {
      {{{"LANG", "ja_JP.UTF-8"}}, "使い方: zunta"},
      {{{"LANG", "C.UTF-8"}}, "Usage: zunta"},
      {{}, "Usage: zunta"},
      {{{"LANG", "C.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, "使い方: zunta"},
      {{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, "Usage: zunta"},
      {{{"LC_MESSAGES", "C"}, {"LC_ALL", "ja_JP.UTF-8"}}, "使い方: zunta"},
  };
  for (const auto& c : cases) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With no platform variable and no display variables the player has no display to open a
    // window on, so a passing run shows that help and version need none.
    for (const char* name :
         {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      env.remove(name);
    }
    for (const auto& [name, value] : c.locale) {
      env.insert(name, value);
    }
    // This child gets no ZUNTA_WINDOWS_DIR and no working folder. Its output is read as UTF-8, so
    // the Japanese usage compares exactly.
    const auto run = [&env](const QString& option) {
      QProcess process;
      process.setProcessEnvironment(env);
      process.start(ZUNTA_BIN_DIR "/zunta", {option});
      // A time-out counts as a failure, but the lambda still returns whatever output was read.
      EXPECT_TRUE(process.waitForFinished(20000));
      EXPECT_EQ(process.exitCode(), 0) << option.toStdString();
      return QString::fromUtf8(process.readAllStandardOutput());
    };
    for (const char* option : {"--help", "-h"}) {
      const QString usage = run(option);
      EXPECT_TRUE(usage.startsWith(QString::fromUtf8(c.usage))) << usage.toStdString();
      EXPECT_TRUE(usage.contains("--root")) << usage.toStdString();
      EXPECT_TRUE(usage.contains("--line")) << usage.toStdString();
    }
    // --version must print exactly one line: the program name, a three-part numeric version and a
    // line feed.
    EXPECT_TRUE(
        QRegularExpression("^zunta \\d+\\.\\d+\\.\\d+\n$").match(run("--version")).hasMatch());
  }
}

TEST_F(PlayerBinaryTest, UnknownOptionsAreRefusedWithTheUsageNotTakenAsScripts) {
  WriteScript("top.txt", {"<Save:played:>", "<END>"});
  // Each list must be refused: an unknown long option, an unknown short option, and --root with no
  // value after it. Status 2 sets these apart from script errors, which end with 1.
  for (const QStringList& arguments :
       {QStringList{"--bogus", "top.txt"}, QStringList{"-x"}, QStringList{"top.txt", "--root"}}) {
    const Outcome outcome = RunWith(arguments, Novel());
    EXPECT_EQ(outcome.status, 2) << arguments.join(' ').toStdString();
    // The usage in the reader's language, which this test shares with the player.
    EXPECT_TRUE(outcome.errors.contains(UsageText())) << outcome.errors.toStdString();
    // The usage goes to standard error only, so standard output stays empty.
    EXPECT_TRUE(outcome.out.isEmpty());
  }
  // top.txt was never played, not even for the first list, where it follows the unknown option.
  EXPECT_FALSE(QFileInfo::exists(Windows() + "/played.dat"));
  // "--" makes the rest names.
  WriteScript("-x.txt", {"<Save:dash:>", "<END>"});
  EXPECT_EQ(RunWith({"--", "-x.txt"}, Novel()).status, 0);
  EXPECT_TRUE(QFileInfo::exists(Windows() + "/dash.dat"));
}

// --line starts play at a line of the named script: the lines above it never run, also when the
// folder has a "top.txt".
TEST_F(PlayerBinaryTest, LineStartsPlayInsideTheNamedScript) {
  WriteScript("top.txt", {"<Save:top:>", "<END>"});
  WriteScript("b.txt", {"<SetFlag:1:4:>", "<SetFlag:2:6:>", "<Save:from:>", "<END>"});
  ASSERT_EQ(RunWith({"--root", Novel(), "--line", "2", "b.txt"}).status, 0);
  EXPECT_FALSE(QFileInfo::exists(Windows() + "/top.dat"));
  const QStringList lines = SplitLines(DecodeCp932(*ReadWholeFile(Windows() + "/from.dat")));
  ASSERT_EQ(lines.size(), 200);
  EXPECT_EQ(lines.mid(1, 2), QStringList({" 0 ", " 6 "}));
}

TEST_F(PlayerBinaryTest, EndDeletesTheTemporaryFiles) {
  // Files that <END> is expected to delete; their names differ in letter case.
  for (const char* name : {"ZUNTA.Dmy", "zunta.mid", "zunta.wav"}) {
    ASSERT_TRUE(WriteWholeFile(Windows() + "/" + name, "x").isEmpty());
  }
  // ZUNTA.Dmy is made read-only for its owner yet must still be deleted; on POSIX, deleting a file
  // needs write permission on the folder, not on the file.
  QFile::setPermissions(Windows() + "/ZUNTA.Dmy", QFileDevice::ReadOwner);
  WriteScript("top.txt", {"<END>"});
  ASSERT_EQ(Run(Novel() + "/top.txt"), 0);
  // The folder must be left with no files at all, so <END> leaves none of its own either.
  EXPECT_TRUE(QDir(Windows()).entryList(QDir::Files).isEmpty());
}

TEST_F(PlayerBinaryTest, ASecondInstanceOnTheSameNovelIsRefused) {
  // started.dat appears once the first player has passed <Save> and sits in the 20-second <Hold>,
  // which is when the second start must meet it.
  WriteScript("top.txt", {"<Save:started:>", "<Hold:20000:>", "<END>"});
  auto first = Start({Novel() + "/top.txt"});
  // Polls up to 600 times at 50 ms each, about 30 seconds, for the first player to come up.
  for (int i = 0; i < 600 && !QFileInfo::exists(Windows() + "/started.dat"); ++i) {
    QThread::msleep(50);
  }
  ASSERT_TRUE(QFileInfo::exists(Windows() + "/started.dat"));
  QString errors;
  // The second player must refuse with status 1 and the refusal text instead of playing.
  EXPECT_EQ(Run(Novel() + "/top.txt", &errors), 1);
  EXPECT_TRUE(errors.contains(QStringLiteral("多重起動できません"))) << errors.toStdString();
  // Otherwise the first player would hold for 20 seconds; killing it ends the test promptly.
  first->kill();
  first->waitForFinished();
}

// The lock that keeps a novel to one running player lies in the user's runtime folder, not in the
// shared temporary folder, and one that a killed player left there stops nobody.
TEST_F(PlayerBinaryTest, TheInstanceLockIsTheUsersOwnAndOneLeftByAKilledPlayerStopsNobody) {
  // Both folders sit beside windows inside the test's temporary folder, so they vanish with it.
  const QString runtime = Windows() + "/../runtime";
  const QString temporary = Windows() + "/../temporary";
  ASSERT_TRUE(QDir().mkpath(runtime) && QDir().mkpath(temporary));
  // Owner-only access, as a user's runtime folder normally has.
  QFile::setPermissions(runtime,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // Set in the test process itself, and Start copies them into the player. The guard unsets both
  // when the test ends, even after a failed assertion.
  qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
  qputenv("TMPDIR", temporary.toLocal8Bit());
  const auto restore = qScopeGuard([] {
    qunsetenv("XDG_RUNTIME_DIR");
    qunsetenv("TMPDIR");
  });
  // Lock files lie in the zunta subfolder of the runtime folder. Hidden makes the list include
  // names that start with a dot.
  const auto locks = [&runtime] {
    return QDir(runtime + "/zunta").entryList(QDir::Files | QDir::Hidden);
  };

  WriteScript("top.txt", {"<Save:started:>", "<Hold:20000:>", "<END>"});
  auto first = Start({Novel() + "/top.txt"});
  for (int i = 0; i < 600 && !QFileInfo::exists(Windows() + "/started.dat"); ++i) {
    QThread::msleep(50);
  }
  ASSERT_TRUE(QFileInfo::exists(Windows() + "/started.dat"));
  // While the first player runs, it holds exactly one lock there and creates nothing under TMPDIR.
  EXPECT_EQ(locks().size(), 1);
  EXPECT_TRUE(
      QDir(temporary).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
  first->kill();
  first->waitForFinished();
  // QProcess::kill sends SIGKILL on Unix, so the player gets no chance to remove its lock.
  EXPECT_EQ(locks().size(), 1) << "a killed player cannot remove its lock";

  WriteScript("top.txt", {"<Save:again:>", "<END>"});
  QString errors;
  // Despite the stale lock, a new player starts and plays. After it exits normally, no lock is
  // left, not even the stale one.
  EXPECT_EQ(Run(Novel() + "/top.txt", &errors), 0) << errors.toStdString();
  EXPECT_TRUE(QFileInfo::exists(Windows() + "/again.dat"));
  EXPECT_TRUE(locks().isEmpty());
}

// The sound stack is loaded with the first sound: a novel without sound never maps it.
TEST_F(PlayerBinaryTest, ANovelWithoutSoundMapsNoneOfTheSoundLibraries) {
  // Library names of SDL, SDL_mixer and FluidSynth, matched as substrings of /proc/<pid>/maps,
  // which lists the files a process has mapped; this check needs Linux.
  const QStringList soundLibraries = {"libSDL2-2.0.so", "libSDL2_mixer-2.0.so", "libfluidsynth.so"};
  // The same script runs twice, first without and then with a sound command. The second run proves
  // the check can detect the libraries at all.
  for (const bool withSound : {false, true}) {
    QStringList lines = {"<SetFontColor:255:255:255:>", "<Save:shown:>", "はじめのページです。",
                         "<END>"};
    if (withSound) {
      // A sound effect on a missing file is expected to load the sound stack. It comes first, so
      // the loading happens before shown.dat appears.
      lines.prepend("<PlaySEASync:absent.wav:>");
    }
    WriteScript("top.txt", lines);
    // Removed so the second pass waits for its own save, not the one from the first pass.
    QFile::remove(Windows() + "/shown.dat");
    auto player = Start({Novel() + "/top.txt"});
    for (int i = 0; i < 600 && !QFileInfo::exists(Windows() + "/shown.dat"); ++i) {
      QThread::msleep(50);
    }
    ASSERT_TRUE(QFileInfo::exists(Windows() + "/shown.dat"));
    // The page waits for a click now.
    QThread::msleep(300);
    // The maps are read while the player is still running, before it is killed.
    const std::optional<std::string> maps =
        ReadWholeFile(QStringLiteral("/proc/%1/maps").arg(player->processId()));
    player->kill();
    player->waitForFinished();
    ASSERT_TRUE(maps);
    for (const QString& library : soundLibraries) {
      EXPECT_EQ(QString::fromStdString(*maps).contains(library), withSound)
          << library.toStdString() << (withSound ? " missing" : " mapped without sound");
    }
  }
}

}  // namespace
