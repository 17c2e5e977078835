/*
 * Tests CheckScripts, which reads the scripts of a project folder and reports findings by file and
 * line. Each test writes small CP932 scripts into a temporary folder and compares the kinds and
 * lines it gets back. The fixture keeps one folder for a whole test, so each case of the fault
 * table overwrites top.txt, while bg.gif, music.mid and se.wav stay in place as the files scripts
 * may name. KindsOf reduces findings to line and kind pairs and fails on any finding in an
 * unexpected file. The last two tests run the checker over the shipped demo and the template for
 * new texts, and expect nothing.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/Cp932.h"
#include "editor/check/ScriptChecker.h"

namespace {

// A project folder in a temporary folder, with a few files that scripts name.
class ScriptCheckerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    // Each file holds one byte because the tests only need the names to exist; case checks such as
    // BG.GIF and the clean lines of CorrectLinesAreClean compare against these exact names.
    for (const char* name : {"bg.gif", "music.mid", "se.wav"}) {
      WriteBytes(name, "x");
    }
  }

  void WriteBytes(const QString& name, const std::string& bytes) {
    QFile file(folder_.filePath(name));
    // ASSERT_TRUE inside a void helper returns only from the helper, so the calling test carries
    // on after a failed open, and the failure shows up as missing or stale content.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

  void WriteScript(const QString& name, const QStringList& lines) {
    // Lines are joined with CRLF and end with one more CRLF before CP932 encoding, so item n of
    // the list is the line n that findings report; {"a","b"} becomes the bytes of "a\r\nb\r\n".
    WriteBytes(name, EncodeCp932(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
  }

  std::vector<Finding> Check(const QStringList& files = {QStringLiteral("top.txt")}) {
    // No file of this name is written. Findings about the listed rows themselves carry this name,
    // as ProjectRowsThatNameNoScript checks.
    return CheckScripts(folder_.path(), QStringLiteral("novel.QRX"), files);
  }

  // QTemporaryDir removes the folder and every script written into it when the fixture is
  // destroyed.
  QTemporaryDir folder_;
};

// Finding kinds with their lines, for comparing what the checker reports with what is expected.
std::vector<std::pair<int, FindingKind>> KindsOf(const std::vector<Finding>& findings,
                                                 const QString& file) {
  std::vector<std::pair<int, FindingKind>> kinds;
  for (const Finding& f : findings) {
    // Every finding must name the given file, so a finding in another file fails here with its
    // formatted text even when the kinds match.
    EXPECT_EQ(f.file, file) << FormatFinding(f).toStdString();
    kinds.emplace_back(f.line, f.kind);
  }
  return kinds;
}

struct FaultyLines {
  const char* what;
  QStringList lines;
  std::vector<std::pair<int, FindingKind>> expected;  // line and kind of each finding
};

using K = FindingKind;

// Each row expects exactly its listed findings, so it also fails on any extra report. Several rows
// mirror clean lines in CorrectLinesAreClean: "<PutText:12:30:>" has an extra argument while
// "<PutText:12^30:>" passes, and "//9001 " with a trailing blank does not define label 9001.
const FaultyLines kFaultyLines[] = {
    {"misspelt command", {"<Imag Load:bg.gif:>"}, {{1, K::UnknownCommand}}},
    {"wrong letter case", {"<image load:bg.gif:>"}, {{1, K::WrongCase}}},
    {"wrong case, no arguments", {"<pto>"}, {{1, K::WrongCase}}},
    {"colon before the close", {";", "<PTO:>"}, {{2, K::ArgumentlessNotClosed}}},
    {"text line with <", {"彼は<笑った>"}, {{1, K::TextWithAngle}}},
    {"label missing", {"<Jump to:9001:>", "//9002"}, {{1, K::MissingLabel}}},
    {"label with a blank after it", {"<Jump to:9001:>", "//9001 "}, {{1, K::MissingLabel}}},
    {"line below -1", {"<Jump to:-2:>"}, {{1, K::JumpOutOfRange}}},
    {"not a number", {"<SetFlag:1:abc:>"}, {{1, K::NotANumber}}},
    {"digits and letters", {"<Hold:10ms:>"}, {{1, K::NotANumber}}},
    {"empty number", {"<Image Update::>"}, {{1, K::NotANumber}}},
    {"variable 100", {"<SetFlag:100:1:>"}, {{1, K::VariableOutOfRange}}},
    {"variable -1", {"<LetKeyBuffer:-1:>"}, {{1, K::VariableOutOfRange}}},
    {"string variable 100", {"<AutoSetStr:100:a:>"}, {{1, K::VariableOutOfRange}}},
    {"integer too large", {"<ChangeWindowSize:40000:480:>"}, {{1, K::IntegerOutOfRange}}},
    {"missing argument", {"<SetFlag:1:>"}, {{1, K::MissingArgument}}},
    {"colon inside a text", {"<PutText:12:30:>"}, {{1, K::ExtraArgument}}},
    {"choice count 0", {"<Select:0:a:9001:>", "//9001"}, {{1, K::ChoiceCountOutOfRange}}},
    {"choice count 6", {"<SelectEX:6:a:9001:>", "//9001"}, {{1, K::ChoiceCountOutOfRange}}},
    {"fewer choices than the count",
     {"<Select:3:a:9001:b:9001:>", "//9001"},
     {{1, K::TooFewChoices}}},
    {"choice to a missing label", {"<SelectEX:1:a:9001:>"}, {{1, K::MissingLabel}}},
    {"loop without end", {"<BeginLoop:1:3:01:>"}, {{1, K::LoopWithoutEnd}}},
    {"end without loop", {"<EndLoop:01:>"}, {{1, K::EndWithoutLoop}}},
    {"loop head with one digit", {"<BeginLoop:1:3:1:>", "<EndLoop:1:>"}, {{2, K::EndWithoutLoop}}},
    {"picture missing", {"<Image Load:none.gif:>"}, {{1, K::MissingFile}}},
    {"picture in another case", {"<Image Show:BG.GIF:0:>"}, {{1, K::FileNameCase}}},
    {"music missing", {"<PlayBGM:none.mid:>"}, {{1, K::MissingFile}}},
    {"sound missing", {"<PlaySEASync:none.wav:>"}, {{1, K::MissingFile}}},
    {"empty sound name", {"<PlaySE::>"}, {{1, K::MissingFile}}},
    {"name climbing out", {"<Splite Load:../bg.gif:>"}, {{1, K::FileOutsideFolder}}},
    {"absolute name", {"<Image Load:/etc/hosts:>"}, {{1, K::FileOutsideFolder}}},
    {"script missing", {"<File Change to:none.txt:0:>"}, {{1, K::MissingFile}}},
    {"save name with a folder", {"<Save:../x:>"}, {{1, K::BadSaveName}}},
    {"words before a command", {"あいう<PTO>"}, {{1, K::TextBeforeCommand}}},
    {"two commands on a line", {"<PTO><END>"}, {{1, K::SecondCommand}}},
    {"included script missing", {"<Include:none.txt:>"}, {{1, K::MissingFile}}},
    {"include without a name", {"<Include::>"}, {{1, K::MissingFile}}},
    {"include climbing out", {"<Include:../x.txt:>"}, {{1, K::FileOutsideFolder}}},
};

TEST_F(ScriptCheckerTest, EachFaultyLineGivesItsFinding) {
  // All rows share one fixture and each rewrites only top.txt. SCOPED_TRACE attaches the row's
  // description to any failure raised inside the loop.
  for (const FaultyLines& c : kFaultyLines) {
    SCOPED_TRACE(c.what);
    WriteScript(QStringLiteral("top.txt"), c.lines);
    EXPECT_EQ(KindsOf(Check(), QStringLiteral("top.txt")), c.expected);
  }
}

TEST_F(ScriptCheckerTest, CorrectLinesAreClean) {
  // These lines are the accepted forms of cases the fault table rejects: blanks around numbers and
  // a fraction, %Flag% variables as numbers, two-digit loop names, a -1 jump, an empty save name,
  // STOP for the music, and labels defined only by exact "//" lines.
  WriteScript(QStringLiteral("top.txt"),
              {"//はじめ",
               ";",
               "文の行。",
               "<SetCaption:題名:>",
               "<PlayBGM:music.mid:>",
               "<PlayBGM:STOP:>",
               "<PlaySE:se.wav:>",
               "<Image Load:bg.gif:>",
               "<Select:2:文字は一行ごとに:9996:文字は一文字ごとに(多少遅いです):9997:>",
               "//9996",
               "<SetFlag:9:0:>",
               "<Jump to:9998:>",
               "//9997",
               "<SetFlag:9:1:>",
               "//9998",
               "<StepText:%Flag09%:>",
               "<Hold:%Flag01%:>",
               "<SetFlag: 1 : 2.5 :>",
               "<BeginLoop:1:3:01:>",
               "<EndLoop:01:>",
               "<Jump to :-1:>",
               "<Save::>",
               "<PutText:12^30:>",
               "<Jump to:19996:>",
               "<END>"});
  const std::vector<Finding> findings = Check();
  // Each finding is a failure of its own, printed through FormatFinding so the message shows file,
  // line and text.
  for (const Finding& f : findings) {
    ADD_FAILURE() << FormatFinding(f).toStdString();
  }
}

TEST_F(ScriptCheckerTest, FollowsScriptChangesAndLooksForTheirStartLines) {
  // sub.txt is the target of four changes with different start arguments, and the last change has
  // no start argument at all.
  WriteScript(
      QStringLiteral("top.txt"),
      {"<File Change to:sub.txt:9001:>", "<File Change to:sub.txt:2:>",
       "<File Change to:sub.txt:1:>", "<File Change to:sub.txt:-1:>", "<File Change to:sub.txt:>"});
  WriteScript(QStringLiteral("sub.txt"), {"<Imag Load:bg.gif:>", "//9002"});
  const std::vector<Finding> findings = Check();
  // Four findings in all: sub.txt's unknown command is reported once although four lines change to
  // it, and it sorts first because "sub.txt" comes before "top.txt".
  ASSERT_EQ(findings.size(), 4u);
  EXPECT_EQ(findings[0].file, QStringLiteral("sub.txt"));
  EXPECT_EQ(findings[0].kind, K::UnknownCommand);
  EXPECT_EQ(KindsOf({findings.begin() + 1, findings.end()}, QStringLiteral("top.txt")),
            (std::vector<std::pair<int, FindingKind>>{
                {1, K::MissingLabel}, {2, K::StartPastEnd}, {5, K::MissingArgument}}));
}

// "<Include" is the build's directive, not a command the player lacks: the script it names is
// packed, so it is checked like a script that play changes to.
TEST_F(ScriptCheckerTest, IncludedScriptsAreCheckedAndTheDirectiveIsNoFault) {
  // The second include names its script through a string variable. Because only extra.txt's line
  // is expected, it must give no finding.
  WriteScript(QStringLiteral("top.txt"), {"<Include:extra.txt:>", "<Include:%StrFlag01%.txt:>"});
  WriteScript(QStringLiteral("extra.txt"), {"<Imag Load:bg.gif:>"});
  // Any finding located in top.txt fails KindsOf here, so neither include line may be reported.
  EXPECT_EQ(KindsOf(Check(), QStringLiteral("extra.txt")),
            (std::vector<std::pair<int, FindingKind>>{{1, K::UnknownCommand}}));
}

TEST_F(ScriptCheckerTest, ScriptsThatChangeToEachOtherAreCheckedOnce) {
  WriteScript(QStringLiteral("top.txt"), {"<File Change to:sub.txt:-1:>", "<Imag>"});
  WriteScript(QStringLiteral("sub.txt"), {"<File Change to:top.txt:-1:>"});
  EXPECT_EQ(KindsOf(Check({"top.txt", "sub.txt"}), QStringLiteral("top.txt")),
            (std::vector<std::pair<int, FindingKind>>{{2, K::UnknownCommand}}));
}

TEST_F(ScriptCheckerTest, ScriptsInSubfoldersAndWithBackslashes) {
  ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("story")));
  // The change names its script with a Windows backslash, and it must reach story/one.txt.
  WriteScript(QStringLiteral("top.txt"), {"<File Change to:story\\one.txt:-1:>"});
  WriteScript(QStringLiteral("story/one.txt"), {"<Image Load:bg.gif:>", "<Imag>"});
  const std::vector<Finding> findings = Check();
  ASSERT_EQ(findings.size(), 1u);
  // "story/one.txt" has 13 characters, ":2: " has 4 and "エラー" has 3, so 20 characters stop just
  // before the message text and show that the path is printed with a forward slash.
  EXPECT_EQ(FormatFinding(findings[0]).left(20), QStringLiteral("story/one.txt:2: エラー"));
}

TEST_F(ScriptCheckerTest, ScriptLongerThanThePlayerReads) {
  QStringList lines;
  // There are 5001 empty comment lines; only the last one is reported, and 5000 lines pass.
  for (int i = 0; i < 5001; ++i) {
    lines << QStringLiteral("//");
  }
  WriteScript(QStringLiteral("top.txt"), lines);
  EXPECT_EQ(KindsOf(Check(), QStringLiteral("top.txt")),
            (std::vector<std::pair<int, FindingKind>>{{5001, K::TooManyLines}}));
  lines.removeLast();
  WriteScript(QStringLiteral("top.txt"), lines);
  EXPECT_TRUE(Check().empty());
}

TEST_F(ScriptCheckerTest, FilesNotInCp932) {
  // Bytes that CP932 has no character for, and UTF-8 cut in a character behind its
  // byte-order mark: the player shows them as replacement characters.
  WriteBytes(QStringLiteral("top.txt"), "a\r\nb\xA0\xA0\r\n");
  EXPECT_EQ(KindsOf(Check(), QStringLiteral("top.txt")),
            (std::vector<std::pair<int, FindingKind>>{{2, K::UnreadableCharacter}}));
  WriteBytes(QStringLiteral("top.txt"), "\xEF\xBB\xBF<PTO>\r\nok\r\n\xE3\x82\r\n");
  EXPECT_EQ(KindsOf(Check(), QStringLiteral("top.txt")),
            (std::vector<std::pair<int, FindingKind>>{{3, K::UnreadableCharacter}}));
  // "ようこそ" saved as UTF-8, with and without a byte-order mark, and as UTF-16: the player
  // reads each, so each is a warning at the first line beyond ASCII.
  for (const std::string& bytes :
       {std::string("<PTO>\r\n\xE3\x82\x88\xE3\x81\x86\xE3\x81\x93\xE3\x81\x9D\r\n"),
        std::string("\xEF\xBB\xBF<PTO>\r\n\xE3\x82\x88\r\n"),
        std::string("\xFF\xFE<\0P\0T\0O\0>\0\r\0\n\0\x88\x30\r\0\n\0", 22)}) {
    // The third string is built with an explicit length of 22 because its zero bytes would end a
    // plain C string.
    WriteBytes(QStringLiteral("top.txt"), bytes);
    const std::vector<Finding> findings = Check();
    EXPECT_EQ(KindsOf(findings, QStringLiteral("top.txt")),
              (std::vector<std::pair<int, FindingKind>>{{2, K::NotCp932}}));
    // NotCp932 is a warning, so HasErrors stays false.
    EXPECT_FALSE(HasErrors(findings));
  }
}

TEST_F(ScriptCheckerTest, ProjectRowsThatNameNoScript) {
  WriteScript(QStringLiteral("top.txt"), {"<PTO>"});
  const std::vector<Finding> findings =
      Check({"top.txt", "bg.gif", "gone.txt", "../out.txt", "TOP.TXT"});
  EXPECT_EQ(
      KindsOf(findings, QStringLiteral("novel.QRX")),
      (std::vector<std::pair<int, FindingKind>>{{5, K::MissingFile}, {6, K::FileOutsideFolder}}));
}

TEST_F(ScriptCheckerTest, OutputIsSortedAndMarksWarnings) {
  WriteScript(QStringLiteral("top.txt"), {"<Imag>", "<Image Load:BG.gif:>"});
  WriteScript(QStringLiteral("a.txt"), {"", "<Imag>"});
  std::vector<Finding> findings = Check({"top.txt", "a.txt"});
  QStringList lines;
  for (const Finding& f : findings) {
    lines << FormatFinding(f);
  }
  // Findings are sorted by file name and then by line, so a.txt comes before both lines of
  // top.txt.
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0], QStringLiteral("a.txt:2: エラー: 「<Imag」という命令はありません。"));
  EXPECT_EQ(lines[1], QStringLiteral("top.txt:1: エラー: 「<Imag」という命令はありません。"));
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("top.txt:2: 警告: "))) << lines[2].toStdString();
  EXPECT_TRUE(HasErrors(findings));
  // Dropping the two errors leaves only the case warning, which does not count as an error.
  findings.erase(findings.begin(), findings.begin() + 2);
  EXPECT_FALSE(HasErrors(findings));
}

TEST(SampleNovelCheck, EveryScriptOfTheDemoIsClean) {
  const QDir demo(QStringLiteral(ZUNTA_SOURCE_DIR "/samples/demo"));
  // Every file of the demo becomes a project row in name order, pictures and sounds included.
  const QStringList files = demo.entryList(QDir::Files, QDir::Name);
  ASSERT_TRUE(files.contains(QStringLiteral("top.txt")));
  for (const Finding& f : CheckScripts(demo.path(), QStringLiteral("demo.QRX"), files)) {
    ADD_FAILURE() << FormatFinding(f).toStdString();
  }
}

TEST(SampleNovelCheck, TheTemplateOfNewTextsIsClean) {
  const QDir assets(QStringLiteral(ZUNTA_SOURCE_DIR "/assets/editor"));
  ASSERT_TRUE(assets.exists(QStringLiteral("hinagata.txt")));
  // Only the template and black.gif are listed as rows; the other files of the assets folder are
  // not checked.
  const QStringList files = {QStringLiteral("hinagata.txt"), QStringLiteral("black.gif")};
  for (const Finding& f : CheckScripts(assets.path(), QStringLiteral("new.QRX"), files)) {
    ADD_FAILURE() << FormatFinding(f).toStdString();
  }
}

}  // namespace
