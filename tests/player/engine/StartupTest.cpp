/*
 * Tests ReadCommandLine, which parses arguments into a CommandLine, and ChooseFirstScript, which
 * turns that into a novel folder and a first script; also tests how CloseRequest ends waits. Names
 * are paths from the current folder: extra words join with blanks, and a folder means its top.txt.
 * With --root, a top.txt in that folder wins over a name unless --line is also given.
 */
#include "EngineFixture.h"
#include "player/engine/EndOfPlay.h"
#include "player/engine/Startup.h"

namespace {

using StartupTest = EngineTest;

// Chains parsing and choosing in one call.
StartupChoice Choose(const QStringList& arguments) {
  return ChooseFirstScript(ReadCommandLine(arguments));
}

TEST_F(StartupTest, APathWithAFolderNamesTheScriptAndTheNovelFolder) {
  const StartupChoice choice = Choose({NovelPath() + "/scene.txt"});
  EXPECT_EQ(choice.novelFolder, NovelPath());
  EXPECT_EQ(choice.firstScript, "scene.txt");
  // A backslash works as a folder separator and is resolved against the current folder.
  const StartupChoice windows = Choose({"story\\第一話.txt"});
  EXPECT_EQ(windows.novelFolder, QDir::current().absoluteFilePath("story"));
  EXPECT_EQ(windows.firstScript, QStringLiteral("第一話.txt"));
}

TEST_F(StartupTest, ScriptNamesArePathsFromTheCurrentFolderAndAFolderPlaysItsTopTxt) {
  const QString before = QDir::currentPath();
  // Relative names resolve against the current folder, so it is set to the novel folder here and
  // restored at the end.
  ASSERT_TRUE(QDir::setCurrent(NovelPath()));
  WriteScript("top.txt", {"x"});
  QDir(NovelPath()).mkpath("part two");
  struct Case {
    QStringList arguments;
    QString novelFolder;
    QString firstScript;
  };
  // "part" and "two/b.txt" join with a blank into "part two/b.txt". Both "." and a folder, with or
  // without a trailing slash, name that folder's top.txt.
  const Case cases[] = {
      {{"scene.txt"}, NovelPath(), "scene.txt"},
      {{"./scene.txt"}, NovelPath(), "scene.txt"},
      {{"part", "two/b.txt"}, NovelPath() + "/part two", "b.txt"},
      {{"../novel/a.txt"}, NovelPath(), "a.txt"},
      {{"."}, NovelPath(), "top.txt"},
      {{"part two/"}, NovelPath() + "/part two", "top.txt"},
      {{NovelPath()}, NovelPath(), "top.txt"},
  };
  for (const Case& c : cases) {
    const StartupChoice choice = Choose(c.arguments);
    EXPECT_EQ(choice.novelFolder, c.novelFolder) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(choice.firstScript, c.firstScript) << c.arguments.join(' ').toStdString();
  }
  ASSERT_TRUE(QDir::setCurrent(before));
}

TEST_F(StartupTest, TopTxtInTheRootFolderComesBeforeAName) {
  EXPECT_EQ(Choose({"--root", NovelPath(), "other.txt"}).firstScript, "other.txt");
  // Written in capitals, yet once it exists it is chosen as "Top.txt", ahead of other.txt.
  WriteScript("TOP.TXT", {"x"});
  const StartupChoice choice = Choose({"--root", NovelPath(), "other.txt"});
  EXPECT_EQ(choice.novelFolder, NovelPath());
  EXPECT_EQ(choice.firstScript, "Top.txt");
}

TEST_F(StartupTest, ArgumentsJoinWithBlanksAndNothingMeansTheDialog) {
  EXPECT_EQ(Choose({"--root", NovelPath(), "my", "story.txt"}).firstScript, "my story.txt");
  // With --root and no name, the first script is empty, the case that means the dialog.
  EXPECT_EQ(Choose({"--root=" + NovelPath()}).firstScript, "");
}

TEST_F(StartupTest, OptionsAreReadAndUnknownOnesRefuseTheCommandLine) {
  EXPECT_TRUE(ReadCommandLine({"--help"}).help);
  // -h counts as help even after a name.
  EXPECT_TRUE(ReadCommandLine({"a.txt", "-h"}).help);
  EXPECT_TRUE(ReadCommandLine({"--version"}).version);
  for (const QStringList& refused :
       {QStringList{"--bogus"}, QStringList{"-x", "a.txt"}, QStringList{"a.txt", "--root"}}) {
    const CommandLine line = ReadCommandLine(refused);
    EXPECT_FALSE(line.refused.isEmpty()) << refused.join(' ').toStdString();
    EXPECT_FALSE(line.help);
  }
  // The refusal text names the rejected option.
  EXPECT_TRUE(ReadCommandLine({"--bogus"}).refused.contains("--bogus"));
  // After "--", and a lone "-", are names.
  const CommandLine names = ReadCommandLine({"--", "-x.txt", "--help"});
  EXPECT_TRUE(names.refused.isEmpty());
  EXPECT_FALSE(names.help);
  EXPECT_EQ(names.words, QStringList({"-x.txt", "--help"}));
  EXPECT_EQ(ReadCommandLine({"-"}).words, QStringList({"-"}));
}

TEST_F(StartupTest, LineNamesWhereTheFirstScriptStartsAndPutsTheNamedScriptFirst) {
  struct Case {
    QStringList arguments;
    int firstLine;
    bool refused;
  };
  // --line accepts 1 through 5001. Zero, 5002, a non-number, a negative value and a missing value
  // all refuse the command line and leave firstLine at 0.
  const Case cases[] = {
      {{"a.txt"}, 0, false},
      {{"--line", "12", "a.txt"}, 12, false},
      {{"--line=1", "a.txt"}, 1, false},
      {{"a.txt", "--line", "5001"}, 5001, false},
      {{"--line", "0", "a.txt"}, 0, true},
      {{"--line", "5002", "a.txt"}, 0, true},
      {{"--line", "x", "a.txt"}, 0, true},
      {{"--line=-3"}, 0, true},
      {{"a.txt", "--line"}, 0, true},
  };
  for (const Case& c : cases) {
    const CommandLine line = ReadCommandLine(c.arguments);
    EXPECT_EQ(line.firstLine, c.firstLine) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(!line.refused.isEmpty(), c.refused) << c.arguments.join(' ').toStdString();
  }
  EXPECT_TRUE(ReadCommandLine({"--line", "x"}).refused.contains("--line"));
  // Play from a line of a named script: that script, not the folder's "top.txt".
  WriteScript("top.txt", {"x"});
  // With --line, a named script beats the folder's top.txt; without a name, top.txt is still
  // chosen.
  EXPECT_EQ(Choose({"--root", NovelPath(), "--line", "1", "--", "part/b.txt"}).firstScript,
            "part/b.txt");
  EXPECT_EQ(Choose({"--root", NovelPath(), "--line", "3"}).firstScript, "Top.txt");
}

TEST_F(StartupTest, CloseRequestEndsEveryWaitAndJumpsToTheCloseLine) {
  // The label "//9990" is at index 2.
  WriteScript("top.txt", {"//", "//", "//9990", "//"});
  LoadScriptFile("top.txt", -1);
  PlayerState& s = State();
  s.JumpAtCloseLine = 9990;
  s.ChoiceOpen = kTrue;
  s.ChoiceIndex = 0;
  // Moves play to the close line's label and ends every wait: the choice closes with index 1 and
  // target 9990, and the input, mouse and key buffers are all set.
  CloseRequest();
  EXPECT_EQ(s.CurrentLine, 2);
  EXPECT_EQ(s.ChoiceOpen, 0);
  EXPECT_EQ(s.ChoiceIndex, 1);
  EXPECT_EQ(s.ChoiceCloseTarget, 9990);
  EXPECT_EQ(s.InputArrived, 1);
  EXPECT_EQ(s.MouseBuffer, 1);
  EXPECT_EQ(s.KeyBuffer, 1);
}

}  // namespace
