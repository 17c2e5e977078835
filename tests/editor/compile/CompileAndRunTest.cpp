#include <gtest/gtest.h>

#include <QStandardPaths>

#include "boundformat/TestPattern.h"
#include "common/Cp932.h"
#include "editor/compile/CompileAndRun.h"
#include "editor/compile/Compiler.h"
#include "editor/compile/ProjectFolder.h"
#include "editor/compile/ScriptedDialogue.h"
#include "editor/project/ProjectFile.h"

namespace {

// An open project in a folder of its own, whose editor program folder holds a small kernel.
class CompileAndRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QStandardPaths::setTestModeEnabled(true);
    project_.Write(QStringLiteral("ZUNTA.lib"),
                   "\x7F"
                   "ELF kernel");
    state_.ProgramFolder = project_.Path();
  }

  // Writes the project file with these names and opens it as the editor does.
  void Open(const QStringList& names, const QString& exeName = QStringLiteral("Untitled.EXE")) {
    project_.Write(
        QStringLiteral("novel.QRX"),
        EncodeCp932(QStringList({exeName, project_.Path()}).join(QStringLiteral("\r\n")) +
                    QStringLiteral("\r\n") + names.join(QStringLiteral("\r\n")) +
                    (names.isEmpty() ? QString() : QStringLiteral("\r\n"))));
    ASSERT_TRUE(LoadProject(state_, project_.Path() + QStringLiteral("novel.QRX")));
    RebuildFileList(state_);
  }

  // The names of the project file as it now is on disk.
  QStringList SavedNames() const {
    return SplitLines(DecodeCp932(project_.Read(QStringLiteral("novel.QRX")))).mid(2);
  }

  ProjectFolder project_;
  EditorState state_;
  ScriptedDialogue dialogue_;
};

TEST(WithExeExtension, AppendsTheExtensionUnlessItIsThereInAnyLetterCase) {
  const struct {
    const char* name;
    const char* result;
  } cases[] = {{"game", "game.EXE"},
               {"GAME.exe", "GAME.exe"},
               {"Untitled.EXE", "Untitled.EXE"},
               {"novel.exe.txt", "novel.exe.txt.EXE"},
               {"", ".EXE"}};
  for (const auto& c : cases) {
    EXPECT_EQ(WithExeExtension(QString::fromUtf8(c.name)), QString::fromUtf8(c.result));
  }
}

TEST_F(CompileAndRunTest, ListsAndSavesTheNamedFilesAndBuildsUnderTheExecutableName) {
  project_.WriteScript(QStringLiteral("top.txt"), {QStringLiteral("<Image Load:bg.gif:>"),
                                                   QStringLiteral("<File Change to:b.txt:>")});
  project_.WriteScript(QStringLiteral("b.txt"), {QStringLiteral("<PlaySE:se.wav:>")});
  project_.Write(QStringLiteral("bg.gif"), Pattern(12000, 1));
  project_.Write(QStringLiteral("se.wav"), Pattern(100, 2));
  Open({QStringLiteral("top.txt")}, QStringLiteral("game"));

  const CompileAndRunOutcome outcome = CompileAndRun(state_, dialogue_, ProgramKind::Lean);

  EXPECT_TRUE(outcome.succeeded);
  EXPECT_TRUE(dialogue_.told.isEmpty()) << dialogue_.told.join(u'\n').toStdString();
  EXPECT_EQ(outcome.program, project_.Path() + QStringLiteral("game.EXE"));
  EXPECT_TRUE(project_.Exists(QStringLiteral("game.EXE")));
  const QStringList names({"se.wav", "b.txt", "bg.gif", "top.txt"});
  EXPECT_EQ(SavedNames(), names);
  EXPECT_EQ(state_.ProjectFiles, names);
  // The folder row is back, and the compiler's reordering is undone.
  EXPECT_EQ(state_.List1.stringList(), QStringList(u'+' + project_.Path()) + names);
}

// A build abandoned at a missing file leaves the project file as it was, so that the name does
// not stop every later build once the script no longer names it.
TEST_F(CompileAndRunTest, AnAbandonedBuildLeavesTheProjectAsItWas) {
  project_.WriteScript(QStringLiteral("top.txt"), {QStringLiteral("<Include:missing.txt:>"),
                                                   QStringLiteral("<Image Load:bg.gif:>")});
  Open({QStringLiteral("top.txt")});
  const std::string before = project_.Read(QStringLiteral("novel.QRX"));

  const CompileAndRunOutcome outcome = CompileAndRun(state_, dialogue_, ProgramKind::Lean);

  EXPECT_FALSE(outcome.succeeded);
  EXPECT_EQ(project_.Read(QStringLiteral("novel.QRX")), before);
  EXPECT_EQ(state_.List1.stringList(), QStringList({u'+' + project_.Path(), "top.txt"}));
  // The script that cannot be opened is told once, then the compiler's error message names the
  // first file it cannot measure, and Abort ends the build.
  ASSERT_EQ(dialogue_.told.size(), 1);
  EXPECT_TRUE(dialogue_.told[0].contains(QStringLiteral("missing.txt")));
  EXPECT_EQ(dialogue_.asked, QStringList{"bg.gif"});
  EXPECT_FALSE(project_.Exists(QStringLiteral("Untitled.EXE")));
}

// A file the author told the build to leave out (Ignore) is not written into the project: the
// program is built, and the names whose files are there are kept.
TEST_F(CompileAndRunTest, AFileLeftOutOfAFinishedBuildStaysOutOfTheProject) {
  project_.WriteScript(QStringLiteral("top.txt"), {QStringLiteral("<Image Load:gone.gif:>"),
                                                   QStringLiteral("<Image Load:bg.gif:>")});
  project_.Write(QStringLiteral("bg.gif"), Pattern(12000, 1));
  Open({QStringLiteral("top.txt")});
  dialogue_.answer = ErrorChoice::Ignore;

  EXPECT_TRUE(CompileAndRun(state_, dialogue_, ProgramKind::Lean).succeeded);
  EXPECT_EQ(dialogue_.asked, QStringList{"gone.gif"});
  EXPECT_EQ(SavedNames(), QStringList({"bg.gif", "top.txt"}));

  // The line gone, the next build asks nothing.
  project_.WriteScript(QStringLiteral("top.txt"), {QStringLiteral("<Image Load:bg.gif:>")});
  EXPECT_TRUE(CompileAndRun(state_, dialogue_, ProgramKind::Lean).succeeded);
  EXPECT_EQ(dialogue_.asked.size(), 1);
}

TEST_F(CompileAndRunTest, AutoImportAddsWhatTheOpenScriptNamesOnce) {
  project_.WriteScript(QStringLiteral("top.txt"), {QStringLiteral("<Image Load:bg.gif:>")});
  Open({QStringLiteral("top.txt")});
  state_.CurrentFile = QStringLiteral("top.txt");

  EXPECT_TRUE(AutoImport(state_).isEmpty());
  EXPECT_EQ(SavedNames(), QStringList({"bg.gif", "top.txt"}));
  EXPECT_TRUE(AutoImport(state_).isEmpty());
  EXPECT_EQ(SavedNames(), QStringList({"bg.gif", "top.txt"}));
  EXPECT_EQ(
      state_.List1.stringList(),
      QStringList({u'+' + project_.Path(), QStringLiteral("bg.gif"), QStringLiteral("top.txt")}));
}

// A scan that finds more names than a project can hold saves nothing, so the project can still
// be opened, and says why with the compiler's message.
TEST_F(CompileAndRunTest, AScanPastTheProjectLimitSavesNothing) {
  QString top;
  for (int i = 0; i <= EditorState::kMaxProjectFiles; ++i) {
    top += QStringLiteral("<Image Load:%1.gif:>\r\n").arg(i);
  }
  project_.Write(QStringLiteral("top.txt"), top.toStdString());
  Open({QStringLiteral("top.txt")});
  const std::string before = project_.Read(QStringLiteral("novel.QRX"));
  EXPECT_FALSE(CompileAndRun(state_, dialogue_, ProgramKind::Lean).succeeded);
  EXPECT_EQ(dialogue_.told, QStringList{TooManyFilesMessage()});
  EXPECT_EQ(project_.Read(QStringLiteral("novel.QRX")), before);
  state_.CurrentFile = QStringLiteral("top.txt");
  EXPECT_EQ(AutoImport(state_), QStringList{TooManyFilesMessage()});
  EXPECT_EQ(project_.Read(QStringLiteral("novel.QRX")), before);
  EXPECT_TRUE(LoadProject(state_, project_.Path() + QStringLiteral("novel.QRX")));
}

// Too little data: the dialogue is offered a dummy file of exactly the bytes missing; accepted,
// it is written, listed, and the program is built.
TEST_F(CompileAndRunTest, TooLittleDataIsPaddedWithADummyFileWhenAccepted) {
  project_.WriteScript(QStringLiteral("top.txt"), {QStringLiteral("<END>")});
  project_.Write(QStringLiteral("dummy.dat"), "an author's own file");
  Open({QStringLiteral("top.txt")});
  dialogue_.pad = true;
  const CompileAndRunOutcome outcome = CompileAndRun(state_, dialogue_, ProgramKind::Lean);
  EXPECT_TRUE(outcome.succeeded) << dialogue_.told.join(u'\n').toStdString();
  const uint64_t missing = 10241 - 7;  // "<END>\r\n"
  EXPECT_EQ(dialogue_.offeredPadding, std::vector<uint64_t>{missing});
  EXPECT_EQ(dialogue_.told, QStringList{TooLittleDataMessage()});
  EXPECT_EQ(project_.Read(QStringLiteral("dummy.dat")), "an author's own file");
  EXPECT_TRUE(project_.Read(QStringLiteral("dummy2.dat")) == std::string(missing, '\0'));
  EXPECT_TRUE(SavedNames().contains(QStringLiteral("dummy2.dat")));
  EXPECT_TRUE(project_.Exists(QStringLiteral("Untitled.EXE")));
}

TEST_F(CompileAndRunTest, TooLittleDataDeclinedChangesNothing) {
  project_.WriteScript(QStringLiteral("top.txt"), {QStringLiteral("<END>")});
  Open({QStringLiteral("top.txt")});
  EXPECT_FALSE(CompileAndRun(state_, dialogue_, ProgramKind::Lean).succeeded);
  EXPECT_EQ(dialogue_.offeredPadding.size(), 1u);
  EXPECT_FALSE(project_.Exists(QStringLiteral("dummy.dat")));
  EXPECT_EQ(SavedNames(), QStringList{QStringLiteral("top.txt")});
  EXPECT_FALSE(project_.Exists(QStringLiteral("Untitled.EXE")));
}

}  // namespace
