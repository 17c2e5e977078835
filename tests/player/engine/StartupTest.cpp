#include "EngineFixture.h"
#include "player/engine/EndOfPlay.h"
#include "player/engine/Startup.h"

namespace {

using StartupTest = EngineTest;

TEST_F(StartupTest, APathWithAFolderNamesTheScriptAndTheNovelFolder) {
  const StartupChoice choice = ChooseFirstScript({NovelPath() + "/scene.txt"});
  EXPECT_EQ(choice.novelFolder, NovelPath());
  EXPECT_EQ(choice.firstScript, "scene.txt");
  const StartupChoice windows = ChooseFirstScript({"story\\第一話.txt"});
  EXPECT_EQ(windows.novelFolder, "story");
  EXPECT_EQ(windows.firstScript, QStringLiteral("第一話.txt"));
}

TEST_F(StartupTest, TopTxtInTheNovelFolderComesBeforeABareName) {
  EXPECT_EQ(ChooseFirstScript({"--root", NovelPath(), "other.txt"}).firstScript, "other.txt");
  WriteScript("TOP.TXT", {"x"});
  const StartupChoice choice = ChooseFirstScript({"--root", NovelPath(), "other.txt"});
  EXPECT_EQ(choice.novelFolder, NovelPath());
  EXPECT_EQ(choice.firstScript, "Top.txt");
}

TEST_F(StartupTest, ArgumentsJoinWithBlanksAndNothingMeansTheDialog) {
  EXPECT_EQ(ChooseFirstScript({"--root", NovelPath(), "my", "story.txt"}).firstScript,
            "my story.txt");
  EXPECT_EQ(ChooseFirstScript({"--root", NovelPath()}).firstScript, "");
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
