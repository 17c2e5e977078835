/*
 * Checks how LoadScriptFile fills PlayerState::ScriptLines and how play moves between script
 * files. A loaded file of n lines takes indices 0 to n−1, followed by an empty line, an
 * end-of-text line and <END>. A file over 5000 lines is refused before anything changes. Names are
 * found whatever their letter case, backslash works as a separator, and a name must stay inside
 * the novel folder, even through symbolic links. The parameterised FileChangeTest pins down where
 * play resumes after <File Change to>.
 */
#include <QFile>

#include "EngineFixture.h"

namespace {

using ScriptFileTest = EngineTest;

// Makes count filler lines "//0", "//1" and so on, used only to fill indices.
QStringList Numbered(int count) {
  QStringList lines;
  for (int i = 0; i < count; ++i) {
    lines.append(QStringLiteral("//%1").arg(i));
  }
  return lines;
}

TEST_F(ScriptFileTest, LoadedLinesAreFollowedByAnEmptyCellTheEndTextAndTheEndCommand) {
  // Index 5001 lies past the loaded lines, so it shows that a load leaves the rest of the array
  // alone.
  State().ScriptLines[5001] = QStringLiteral("kept");
  WriteScript("a.txt", {"one", "二"});
  LoadScriptFile("a.txt", 1);
  const PlayerState& s = State();
  EXPECT_EQ(s.ScriptLines[0], "one");
  EXPECT_EQ(s.ScriptLines[1], QStringLiteral("二"));
  EXPECT_EQ(s.ScriptLines[2], "");
  EXPECT_EQ(s.ScriptLines[3], QStringLiteral("テキストの終端です"));
  EXPECT_EQ(s.ScriptLines[4], "<END>");
  EXPECT_EQ(s.ScriptLines[5], "");
  EXPECT_EQ(s.ScriptLines[5001], "kept");
  EXPECT_EQ(s.CurrentLine, 1);
}

TEST_F(ScriptFileTest, AFileOf4999LinesShowsTheEndTextAtIndex5000AndGoesIdle) {
  // 4999 lines fill indices 0 to 4998, leaving the empty line at 4999, the end text at 5000 and
  // <END> at 5001.
  WriteScript("top.txt", Numbered(4999));
  LoadScriptFile("top.txt", 1);
  EXPECT_EQ(State().ScriptLines[5000], QStringLiteral("テキストの終端です"));
  EXPECT_EQ(State().ScriptLines[5001], "<END>");
  State().SkipKeyHeld = 1;  // the end text's wait for a click or key passes at once
  MainLoop();               // returns: the end command lies beyond the loop
  EXPECT_EQ(State().CurrentLine, 5000);
}

TEST_F(ScriptFileTest, AFileOf5000LinesGoesIdleWithoutTheEndText) {
  // With 5000 lines the end text moves to 5001, past the last index play reaches, so MainLoop
  // returns without showing it or waiting.
  WriteScript("top.txt", Numbered(5000));
  LoadScriptFile("top.txt", 1);
  EXPECT_EQ(State().ScriptLines[5000], "");
  EXPECT_EQ(State().ScriptLines[5001], QStringLiteral("テキストの終端です"));
  MainLoop();
}

TEST_F(ScriptFileTest, AFileOfMoreThan5000LinesIsRefusedAndNothingChanges) {
  // One line too many: the load throws, and ScriptLines keeps its old contents.
  WriteScript("big.txt", Numbered(5001));
  State().ScriptLines[0] = QStringLiteral("old");
  EXPECT_THROW(LoadScriptFile("big.txt", 1), ScriptError);
  EXPECT_EQ(State().ScriptLines[0], "old");
}

TEST_F(ScriptFileTest, AMissingFileIsAScriptErrorNamingIt) {
  try {
    LoadScriptFile("nothere.txt", 1);
    // Reached only if no ScriptError was thrown.
    FAIL();
  } catch (const ScriptError& e) {
    EXPECT_TRUE(e.problem().contains("nothere.txt"));
  }
}

TEST_F(ScriptFileTest, NamesAreFoundWhateverTheirLetterCaseAndBackslashSeparatesFolders) {
  QDir(NovelPath()).mkpath("Scenes");
  // The file on disk has mixed case, and the script asks for it in lower case with a backslash.
  // Jump to 5000 ends play once flag 3 is set.
  WriteScript("Scenes/Start.TXT", {"<SetFlag:3:7:>", "<Jump to:5000:>"});
  WriteScript("top.txt", {"//", "<File Change to:scenes\\start.txt:-1:>"});
  LoadScriptFile("TOP.TXT", 1);
  MainLoop();
  EXPECT_EQ(State().Flags[3], 7);
}

TEST_F(ScriptFileTest, NamesOutsideTheNovelFolderAreRefused) {
  // A parent reference and an absolute path both leave the novel folder.
  EXPECT_THROW(LoadScriptFile("../windows/x.txt", 1), ScriptError);
  EXPECT_THROW(LoadScriptFile("/etc/passwd", 1), ScriptError);
}

TEST_F(ScriptFileTest, SymbolicLinksLeadingOutOfTheNovelFolderAreRefused) {
  // windows/ stands for any folder outside the novel folder.
  WriteScript("../windows/secret.txt", {"<SetFlag:3:7:>"});
  WriteScript("real.txt", {"<SetFlag:3:8:>"});
  const QString novel = NovelPath() + u'/';
  // link.txt points at a file outside the novel folder, outside at the outside folder, and
  // dangling.txt at an outside file that does not exist. alias.txt points at a file inside, and
  // only that one may load.
  ASSERT_TRUE(QFile::link(WindowsPath() + "/secret.txt", novel + "link.txt"));
  ASSERT_TRUE(QFile::link(WindowsPath(), novel + "outside"));
  ASSERT_TRUE(QFile::link(WindowsPath() + "/gone.txt", novel + "dangling.txt"));
  ASSERT_TRUE(QFile::link(novel + "real.txt", novel + "alias.txt"));
  // Every name leads out of the novel folder, including a missing file through the linked folder
  // and a backslash path. Each must fail with the outside-folder message.
  for (const char* name : {"link.txt", "LINK.TXT", "outside/secret.txt", "outside/new.txt",
                           "outside\\x\\y.txt", "dangling.txt"}) {
    try {
      LoadScriptFile(name, 1);
      ADD_FAILURE() << name;
    } catch (const ScriptError& e) {
      EXPECT_TRUE(e.problem().contains("フォルダの外")) << name;
    }
  }
  LoadScriptFile("alias.txt", 1);
  EXPECT_EQ(State().ScriptLines[0], "<SetFlag:3:8:>");
}

TEST_F(ScriptFileTest, ANameWithANulCharacterNamesNoFile) {
  // A file named x exists, so a name cut at the NUL would find it. The load must fail as
  // unopenable instead and leave ScriptLines untouched.
  WriteScript("x", {"<SetFlag:3:7:>"});
  const QString name = QStringLiteral("x") + QChar(0) + QStringLiteral("y");
  try {
    LoadScriptFile(name, 1);
    FAIL();
  } catch (const ScriptError& e) {
    EXPECT_TRUE(e.problem().contains("を開けません"));
  }
  EXPECT_TRUE(State().ScriptLines[0].isEmpty());
}

TEST_F(ScriptFileTest, Utf8WithByteOrderMarkAndBareLineFeedsAreRead) {
  QFile file(NovelPath() + "/u.txt");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // A UTF-8 byte order mark, then lines ending in bare line feeds.
  file.write("\xEF\xBB\xBF<AutoSetStr:1:\xE3\x81\x82:>\n<Jump to:5000:>\n");
  file.close();
  LoadScriptFile("u.txt", 1);
  MainLoop();
  EXPECT_EQ(Trace(), QStringLiteral("あ"));
}

TEST_F(ScriptFileTest, Utf16WithByteOrderMarkAndUtf8WithoutOnePlayAsWritten) {
  const QString text = QStringLiteral("<AutoSetStr:1:あ:>\r\n<Jump to:5000:>\r\n");
  QByteArray utf16("\xFF\xFE");
  // The FF FE byte order mark, followed by the string's UTF-16 code units in memory order.
  utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  for (const QByteArray& bytes : {utf16, text.toUtf8()}) {
    QFile file(NovelPath() + "/w.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    State().StrFlags[1].clear();
    LoadScriptFile("w.txt", 1);
    MainLoop();
    EXPECT_EQ(State().StrFlags[1], QStringLiteral("あ"));
    // Indices 2 and 3 show the file split into exactly two lines, with no extra line from the
    // final line break.
    EXPECT_EQ(State().ScriptLines[2], "");
    EXPECT_EQ(State().ScriptLines[3], QStringLiteral("テキストの終端です"));
  }
}

// One resume case: the old file has `at` filler lines before the change line.
struct FileChangeCase {
  int at;             // index of the <File Change to> line in the old file
  int startLine;      // its start line
  const char* trace;  // letters of the new file's lines 0..3 that ran
};

class FileChangeTest : public EngineTest, public testing::WithParamInterface<FileChangeCase> {};

TEST_P(FileChangeTest, ContinuesWhereTheJumpProtocolSays) {
  WriteScript("next.txt", {Mark("0"), Mark("1"), Mark("2"), Mark("3"), "<Jump to:5000:>"});
  QStringList old;
  for (int i = 0; i < GetParam().at; ++i) {
    old.append("//");
  }
  old.append(QStringLiteral("<File Change to:next.txt:%1:>").arg(GetParam().startLine));
  Play(old);
  EXPECT_EQ(Trace().toStdString(), GetParam().trace);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileChangeTest,
                         testing::Values(FileChangeCase{5, 0, "123"}, FileChangeCase{1, 0, "23"},
                                         FileChangeCase{3, -1, "0123"},
                                         FileChangeCase{0, -1, "123"}, FileChangeCase{4, 2, "3"}));

TEST_F(ScriptFileTest, VariablesSurviveAFileChange) {
  WriteScript("next.txt", {"<CalcFlags:+:1:1:>", "<Jump to:5000:>"});
  Play({"<SetFlag:1:2.5:>", "<AutoSetStr:5:keep:>", "<File Change to:next.txt:-1:>"});
  // 2.5 + 1 = 3.5 shows flag 1 carried over into the new file.
  EXPECT_EQ(State().Flags[1], 3.5);
  EXPECT_EQ(State().StrFlags[5], "keep");
}

TEST_F(ScriptFileTest, TheFirstScriptStartsAtIndexZeroWhateverItsStartLine) {
  // Both marks run, so index 0 is not skipped.
  Play({Mark("a"), Mark("b")});
  EXPECT_EQ(Trace(), "ab");
}

TEST(ScriptErrorTextTest, NamesTheScriptTheLineAndTheProblem) {
  const QString text = ScriptErrorText("top.txt", 12, QStringLiteral("問題"));
  EXPECT_TRUE(text.contains("top.txt"));
  EXPECT_TRUE(text.contains("12"));
  EXPECT_TRUE(text.contains(QStringLiteral("問題")));
}

}  // namespace
