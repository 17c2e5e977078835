/*
 * Tests how files are taken out of the data bound behind a program. Each test binds files into a
 * small executable, makes it the running program's bound data, asks for names, and reads back the
 * one temporary file, ZUNTA.Dmy in the Windows folder. SetUp points the novel folder and the
 * Windows folder into a temporary folder. TearDown returns the player to loose mode.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

#include "BoundTestFiles.h"
#include "boundformat/BoundWriter.h"
#include "boundformat/TestPattern.h"
#include "common/Cp932.h"
#include "common/Files.h"
#include "core/bound/Scramble.h"
#include "platform/Folders.h"
#include "player/engine/BoundExtraction.h"
#include "player/engine/BoundProgram.h"
#include "player/engine/NovelFiles.h"
#include "player/engine/PlayerState.h"
#include "player/engine/ScriptError.h"

namespace {

// A bound program in a temporary folder, its novel folder and its Windows folder.
class BoundFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QDir(dir_.path()).mkdir(QStringLiteral("novel"));
    setenv("ZUNTA_WINDOWS_DIR", qPrintable(dir_.filePath(QStringLiteral("windows"))), 1);
    SetNovelFolder(dir_.filePath(QStringLiteral("novel")));
  }

  void TearDown() override {
    // Deciding on a program that does not exist means loose mode with no bound data, so no test
    // sees another test's index.
    DecideBoundMode(QStringLiteral("/nonexistent/program"));
    unsetenv("ZUNTA_WINDOWS_DIR");
  }

  // Binds the files, with a filler that keeps the data area above its limit, behind a small
  // kernel and makes that the running program's bound data.
  void Bind(std::vector<BoundFile> files) {
    // The filler goes last, so the caller's files keep the index order they were given, which the
    // lookup cases depend on.
    files.push_back({QStringLiteral("filler.bin"), Pattern(10241, 99)});
    const BoundBuild build = BuildBoundExecutable(SmallKernel(), files);
    ASSERT_EQ(build.problem, QString());
    program_ = dir_.filePath(QStringLiteral("novel/program"));
    WriteTestFile(program_, build.executable);
    ASSERT_EQ(DecideBoundMode(program_), QString());
    // A refused index also sets BoundMode to 1, so only both checks together show the index was
    // read.
    ASSERT_EQ(State().BoundMode, 1);
  }

  // The contents that extracting name leaves in the temporary file.
  std::string Extracted(const QString& name) {
    const QString path = ExtractBoundFile(name);
    EXPECT_EQ(path, WindowsFolder() + QStringLiteral("/ZUNTA.Dmy"));
    // A missing file reads as "(no file)" and so fails any comparison of contents.
    return ReadWholeFile(path).value_or("(no file)");
  }

  QString NovelFile(const QString& name) const {
    return dir_.filePath(QStringLiteral("novel/") + name);
  }

  QTemporaryDir dir_;
  QString program_;
};

TEST_F(BoundFilesTest, EntriesOfEveryLengthComeOutExactly) {
  // The lengths lie at zero and on either side of kScrambledLength.
  const std::vector<BoundFile> files = {
      {QStringLiteral("zero.bin"), std::string()},
      {QStringLiteral("exact.bin"), Pattern(kScrambledLength, 1)},
      {QStringLiteral("longer.bin"), Pattern(kScrambledLength + 1, 2)},
      {QStringLiteral("背景.gif"), Pattern(300, 3)},
  };
  Bind(files);
  for (const BoundFile& file : files) {
    EXPECT_EQ(Extracted(file.name), file.contents) << file.name.toStdString();
    EXPECT_EQ(State().ExtractLength, static_cast<double>(file.contents.size()));
  }
}

TEST_F(BoundFilesTest, AShortFileAfterALongOneLeavesOnlyItsOwnBytes) {
  const std::string picture = Pattern(50000, 1);
  const std::string script = Pattern(100, 2);
  Bind({{QStringLiteral("bg.gif"), picture}, {QStringLiteral("Top.txt"), script}});
  EXPECT_EQ(Extracted(QStringLiteral("bg.gif")), picture);
  EXPECT_EQ(Extracted(QStringLiteral("Top.txt")), script);
  // The file's size of 100 shows that the second extraction cut the file short rather than writing
  // over the start of the first file's 50000 bytes.
  EXPECT_EQ(QFileInfo(WindowsFolder() + QStringLiteral("/ZUNTA.Dmy")).size(), 100);
}

TEST_F(BoundFilesTest, FindsTheEntryOfThatNameBeforeOneThatContainsIt) {
  // Lookup ignores letter case. An equal entry beats an earlier one that only contains the request
  // (ba.gif, a.gif). Of two equal entries the first wins (a.gif, A.GIF). With none equal, the
  // first entry that contains the request is taken (SUB_TOP.TXT).
  const struct {
    std::vector<QString> index;
    QString request;
    QString found;
  } cases[] = {
      {{QStringLiteral("Top.txt")}, QStringLiteral("TOP.txt"), QStringLiteral("Top.txt")},
      {{QStringLiteral("ba.gif"), QStringLiteral("a.gif")},
       QStringLiteral("a.gif"),
       QStringLiteral("a.gif")},
      {{QStringLiteral("stop.txt"), QStringLiteral("Top.txt")},
       QStringLiteral("TOP.txt"),
       QStringLiteral("Top.txt")},
      {{QStringLiteral("a.gif"), QStringLiteral("A.GIF")},
       QStringLiteral("A.gif"),
       QStringLiteral("a.gif")},
      {{QStringLiteral("SUB_TOP.TXT"), QStringLiteral("TOP.txt.bak")},
       QStringLiteral("TOP.txt"),
       QStringLiteral("SUB_TOP.TXT")},
      {{QStringLiteral("背景.gif")}, QStringLiteral("背景.GIF"), QStringLiteral("背景.gif")},
  };
  for (const auto& c : cases) {
    std::vector<BoundFile> files;
    for (const QString& name : c.index) {
      // Each entry holds its own name in CP932, so the extracted bytes show which entry was found.
      files.push_back({name, EncodeCp932(name)});
    }
    Bind(files);
    EXPECT_EQ(Extracted(c.request), EncodeCp932(c.found)) << c.request.toStdString();
    // Clears the bound data before the next case binds again.
    DecideBoundMode(QStringLiteral("/nonexistent/program"));
  }
}

TEST_F(BoundFilesTest, ANameTheIndexLacksIsAScriptErrorThatKeepsTheTemporaryFile) {
  Bind({{QStringLiteral("bg.gif"), "picture"}, {QStringLiteral("TOP.txt"), "script"}});
  ASSERT_EQ(Extracted(QStringLiteral("bg.gif")), "picture");
  // None of these names is in the index, including the prefix in other letter case than UnBinded#.
  for (const QString& name :
       {QStringLiteral("missing.gif"), QStringLiteral("img\\bg.gif"), QStringLiteral("img/bg.gif"),
        QString(), QStringLiteral("unbinded#bg.gif")}) {
    try {
      ExtractBoundFile(name);
      ADD_FAILURE() << "found " << name.toStdString();
    } catch (const ScriptError& error) {
      EXPECT_TRUE(error.problem().contains(name)) << error.problem().toStdString();
    }
    // A failed lookup leaves the last extracted file as it was.
    EXPECT_EQ(ReadWholeFile(WindowsFolder() + QStringLiteral("/ZUNTA.Dmy")), "picture");
  }
}

TEST_F(BoundFilesTest, UnboundPrefixTakesTheFileFromTheNovelFolder) {
  Bind({{QStringLiteral("bg.gif"), "bound picture"}});
  // The file is written as BG.gif and asked for as bg.gif, so the novel folder is searched
  // regardless of letter case.
  WriteTestFile(NovelFile(QStringLiteral("BG.gif")), "loose picture");
  EXPECT_EQ(Extracted(QStringLiteral("UnBinded#bg.gif")), "loose picture");
  EXPECT_EQ(Extracted(QStringLiteral("bg.gif")), "bound picture");
  // Names that are missing, climb out of the folder, are absolute or are empty after the prefix
  // all raise a ScriptError.
  for (const QString& name :
       {QStringLiteral("UnBinded#missing.gif"), QStringLiteral("UnBinded#../novel/BG.gif"),
        QStringLiteral("UnBinded#/etc/passwd"), QStringLiteral("UnBinded#")}) {
    EXPECT_THROW(ExtractBoundFile(name), ScriptError) << name.toStdString();
  }
}

TEST_F(BoundFilesTest, NovelFilesComeFromTheBoundDataOnlyInBoundMode) {
  // In loose mode the path is the novel folder's, with the prefix kept as part of the name.
  EXPECT_EQ(NovelFilePath(QStringLiteral("UnBinded#bg.gif")),
            NovelFile(QStringLiteral("UnBinded#bg.gif")));
  Bind({{QStringLiteral("bg.gif"), "bound picture"}});
  const QString path = NovelFilePath(QStringLiteral("BG.GIF"));
  EXPECT_EQ(path, WindowsFolder() + QStringLiteral("/ZUNTA.Dmy"));
  EXPECT_EQ(ReadWholeFile(path), "bound picture");
}

TEST_F(BoundFilesTest, ExtractionReplacesATemporaryFileOfAnotherLetterCase) {
  Bind({{QStringLiteral("bg.gif"), "bound picture"}});
  // A leftover file whose name differs only in letter case is reused: its name is returned and no
  // second file appears.
  WriteTestFile(WindowsFolder() + QStringLiteral("/zunta.dmy"), "left over");
  EXPECT_EQ(ExtractBoundFile(QStringLiteral("bg.gif")),
            WindowsFolder() + QStringLiteral("/zunta.dmy"));
  EXPECT_EQ(QDir(WindowsFolder()).entryList(QDir::Files), QStringList{QStringLiteral("zunta.dmy")});
}

}  // namespace
