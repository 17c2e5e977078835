#include "EngineFixture.h"
#include "player/engine/EndOfPlay.h"
#include "player/engine/Startup.h"

namespace {

using StartupTest = EngineTest;

StartupChoice Choose(const QStringList& arguments) {
  return ChooseFirstScript(ReadCommandLine(arguments));
}

TEST_F(StartupTest, APathWithAFolderNamesTheScriptAndTheNovelFolder) {
  const StartupChoice choice = Choose({NovelPath() + "/scene.txt"});
  EXPECT_EQ(choice.novelFolder, NovelPath());
  EXPECT_EQ(choice.firstScript, "scene.txt");
  const StartupChoice windows = Choose({"story\\第一話.txt"});
  EXPECT_EQ(windows.novelFolder, QDir::current().absoluteFilePath("story"));
  EXPECT_EQ(windows.firstScript, QStringLiteral("第一話.txt"));
}

TEST_F(StartupTest, ScriptNamesArePathsFromTheCurrentFolderAndAFolderPlaysItsTopTxt) {
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(NovelPath()));
  WriteScript("top.txt", {"x"});
  QDir(NovelPath()).mkpath("part two");
  struct Case {
    QStringList arguments;
    QString novelFolder;
    QString firstScript;
  };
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
  WriteScript("TOP.TXT", {"x"});
  const StartupChoice choice = Choose({"--root", NovelPath(), "other.txt"});
  EXPECT_EQ(choice.novelFolder, NovelPath());
  EXPECT_EQ(choice.firstScript, "Top.txt");
}

TEST_F(StartupTest, ArgumentsJoinWithBlanksAndNothingMeansTheDialog) {
  EXPECT_EQ(Choose({"--root", NovelPath(), "my", "story.txt"}).firstScript, "my story.txt");
  EXPECT_EQ(Choose({"--root=" + NovelPath()}).firstScript, "");
}

TEST_F(StartupTest, OptionsAreReadAndUnknownOnesRefuseTheCommandLine) {
  EXPECT_TRUE(ReadCommandLine({"--help"}).help);
  EXPECT_TRUE(ReadCommandLine({"a.txt", "-h"}).help);
  EXPECT_TRUE(ReadCommandLine({"--version"}).version);
  for (const QStringList& refused :
       {QStringList{"--bogus"}, QStringList{"-x", "a.txt"}, QStringList{"a.txt", "--root"}}) {
    const CommandLine line = ReadCommandLine(refused);
    EXPECT_FALSE(line.refused.isEmpty()) << refused.join(' ').toStdString();
    EXPECT_FALSE(line.help);
  }
  EXPECT_TRUE(ReadCommandLine({"--bogus"}).refused.contains("--bogus"));
  // After "--", and a lone "-", are names.
  const CommandLine names = ReadCommandLine({"--", "-x.txt", "--help"});
  EXPECT_TRUE(names.refused.isEmpty());
  EXPECT_FALSE(names.help);
  EXPECT_EQ(names.words, QStringList({"-x.txt", "--help"}));
  EXPECT_EQ(ReadCommandLine({"-"}).words, QStringList({"-"}));
}

TEST_F(StartupTest, CloseRequestEndsEveryWaitAndJumpsToTheCloseLine) {
  WriteScript("top.txt", {"//", "//", "//9990", "//"});
  LoadScriptFile("top.txt", -1);
  PlayerState& s = State();
  s.JumpAtCloseLine = 9990;
  s.ChoiceOpen = kTrue;
  s.ChoiceIndex = 0;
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
