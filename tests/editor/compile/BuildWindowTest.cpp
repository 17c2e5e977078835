/*
 * Drives the editing window's build commands through keys and menu actions, with dialogs answered
 * through the fixture's modals_ helper. It checks the files left in the project folder and whether
 * the built or played program really ran. Each novel's script saves a named file. ProgramStarted
 * waits for that save in the folder that ZUNTA_WINDOWS_DIR points to, so a passing wait shows that
 * the program started and reached its Save line. Each Open is followed by ConnectBuildCommands
 * before any build command is used.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "boundformat/TestPattern.h"
#include "editor/compile/Compiler.h"
#include "editor/ui/BuildCommands.h"
#include "editor/ui/EditorFixture.h"
#include "editor/ui/MakeAsDialog.h"

namespace {

// The editing window with its build commands, the real kernels among the editor's data files
// (the player, and the launcher with the run-time it carries), and the programs it starts saving
// into a Windows folder of the test's own.
class BuildWindowTest : public EditorFixture {
 protected:
  BuildWindowTest() {
    // The player and the launcher pieces are copied into the fixture's bin folder. A failed copy
    // is reported, but the test still goes on.
    for (const char* piece : {"ZUNTA.lib", "ZUNTA.launcher", "ZUNTA.runtime", "ZUNTA.soundfont"}) {
      EXPECT_TRUE(QFile::copy(QStringLiteral(ZUNTA_BIN_DIR "/") + QLatin1String(piece),
                              Path(QStringLiteral("bin/") + QLatin1String(piece))));
    }
    QDir(Folder()).mkpath(QStringLiteral("windows"));
    // The variable is set for the whole process, so it applies to every program started later in
    // the test, and ProgramStarted looks for saves under this folder.
    qputenv("ZUNTA_WINDOWS_DIR", Path(QStringLiteral("windows")).toLocal8Bit());
  }

  // A novel that saves "started" and ends; the padding its comment names makes it large enough.
  void OpenNovel(const QStringList& names) {
    // The image name sits on a comment line that the player skips, yet the file lists below show
    // pad.bin, so the scan takes names from comment lines too.
    WriteNovelFile(QStringLiteral("top.txt"),
                   "//<Image Load:pad.bin:>\r\n<Save:started:>\r\n<END>\r\n");
    // pad.bin has 11000 bytes, which is above the 10241-byte total that the dummy-file test pads
    // to.
    WriteNovelFile(QStringLiteral("pad.bin"), Pattern(11000, 1));
    Open(names);
    ConnectBuildCommands(*window_);
  }

  // Whether the started program wrote its save file within a minute.
  bool ProgramStarted(const QString& saveName = QStringLiteral("started")) {
    QElapsedTimer clock;
    clock.start();
    const QString save = Path(QStringLiteral("windows/%1.dat").arg(saveName));
    // The loop polls every 50 ms for up to 60000 ms and returns false on a timeout instead of
    // hanging.
    while (!QFileInfo::exists(save) && clock.elapsed() < 60000) {
      QTest::qWait(50);
    }
    return QFileInfo::exists(save);
  }
};

TEST_F(BuildWindowTest, F5ListsTheNamedFilesBuildsAndStartsTheProgram) {
  OpenNovel({QStringLiteral("top.txt")});
  QTest::keyClick(window_.get(), Qt::Key_F5);
  EXPECT_TRUE(QFileInfo(ProjectFolder() + QStringLiteral("Novel.EXE")).isExecutable());
  EXPECT_TRUE(ProgramStarted());
  // The first row is the project folder marked with '+', and the files follow in name order.
  EXPECT_EQ(
      state_.List1.stringList(),
      QStringList({u'+' + ProjectFolder(), QStringLiteral("pad.bin"), QStringLiteral("top.txt")}));
  // mid(2) skips the program name and "." lines, leaving the rows of listed files.
  EXPECT_EQ(SplitLines(DecodeCp932(Read(QStringLiteral("novel/p.QRX")))).mid(2),
            QStringList({"pad.bin", "top.txt"}));
  // A clean build shows no dialog at all.
  EXPECT_TRUE(modals_.Texts().isEmpty());
}

TEST_F(BuildWindowTest, F5AndAutoImportTakeTheOpenTextAsEditedNotAsLastSaved) {
  OpenNovel({QStringLiteral("top.txt")});
  WriteNovelFile(QStringLiteral("bell.wav"), Pattern(100, 2));
  DoubleClick(QStringLiteral("top.txt"));
  // The new first line names bell.wav. The edit stays unsaved, so only the text in the editor
  // holds it.
  window_->Text1()->setPlainText(QStringLiteral("<PlaySE:bell.wav:>\r\n") +
                                 window_->Text1()->toPlainText());
  window_->Text1()->document()->setModified(true);
  // Auto import saves first: the modified mark clears, the file on disk starts with the new line,
  // and bell.wav joins the list.
  window_->AutoImportAction()->trigger();
  EXPECT_TRUE(state_.ProjectFiles.contains(QStringLiteral("bell.wav")));
  EXPECT_FALSE(window_->Text1()->document()->isModified());
  EXPECT_TRUE(DecodeCp932(Read(QStringLiteral("novel/top.txt")))
                  .startsWith(QStringLiteral("<PlaySE:bell.wav:>")));

  window_->Text1()->setPlainText(window_->Text1()->toPlainText().replace(
      QStringLiteral("<Save:started:>"), QStringLiteral("<Save:edited:>")));
  window_->Text1()->document()->setModified(true);
  // F5 must save the unsaved edit, and a save named "edited" proves that the build used the edited
  // text.
  QTest::keyClick(window_.get(), Qt::Key_F5);
  EXPECT_TRUE(DecodeCp932(Read(QStringLiteral("novel/top.txt")))
                  .contains(QStringLiteral("<Save:edited:>")));
  EXPECT_TRUE(ProgramStarted(QStringLiteral("edited")));
}

TEST_F(BuildWindowTest, TheErrorMessageLetsTheUserPutAMissingFileInPlaceAndRetry) {
  OpenNovel({QStringLiteral("top.txt"), QStringLiteral("late.gif")});
  // The callback runs while the box is open: it writes the missing file and then retries, so the
  // build resumes.
  modals_.Then<QMessageBox>([this](QMessageBox* box) {
    EXPECT_EQ(box->windowTitle(), QStringLiteral("コンパイラ"));
    EXPECT_TRUE(box->text().endsWith(QStringLiteral("\nlate.gif"))) << box->text().toStdString();
    EXPECT_NE(box->button(QMessageBox::Abort), nullptr);
    EXPECT_NE(box->button(QMessageBox::Ignore), nullptr);
    WriteNovelFile(QStringLiteral("late.gif"), "GIF89a");
    box->button(QMessageBox::Retry)->click();
  });
  window_->CompileAndRunAction()->trigger();
  // Done checks that every queued answer or callback was used.
  EXPECT_TRUE(modals_.Done());
  EXPECT_TRUE(ProgramStarted());
}

// F5 abandoned at a picture that is missing leaves the project file as it was; with the line that
// named it gone, the next F5 builds without a word.
TEST_F(BuildWindowTest, AnAbandonedF5LeavesTheProjectAsItWas) {
  OpenNovel({QStringLiteral("top.txt")});
  const std::string project = ReadNovelFile(QStringLiteral("p.QRX"));
  WriteNovelFile(QStringLiteral("top.txt"),
                 "//<Image Load:pad.bin:>\r\n<Image Load:gone.gif:>\r\n<Save:started:>\r\n"
                 "<END>\r\n");
  // The answer Abort is queued for the box about the missing picture.
  modals_.Answer(QMessageBox::Abort);
  QTest::keyClick(window_.get(), Qt::Key_F5);
  EXPECT_TRUE(modals_.Done());
  ASSERT_EQ(modals_.Texts().size(), 1);
  EXPECT_TRUE(modals_.Texts()[0].endsWith(QStringLiteral("\ngone.gif")));
  // After the abandoned build the project file is unchanged byte for byte, gone.gif was never
  // added, and no program was built.
  EXPECT_EQ(ReadNovelFile(QStringLiteral("p.QRX")), project);
  EXPECT_EQ(RowOf(QStringLiteral("gone.gif")), -1);
  EXPECT_FALSE(QFileInfo::exists(ProjectFolder() + QStringLiteral("Novel.EXE")));

  WriteNovelFile(QStringLiteral("top.txt"),
                 "//<Image Load:pad.bin:>\r\n<Save:started:>\r\n<END>\r\n");
  window_->CompileAndRunAction()->trigger();
  // The count is still 1, so the second F5 showed no dialog.
  EXPECT_EQ(modals_.Texts().size(), 1);
  EXPECT_TRUE(ProgramStarted());
  EXPECT_EQ(SplitLines(DecodeCp932(Read(QStringLiteral("novel/p.QRX")))).mid(2),
            QStringList({"pad.bin", "top.txt"}));
}

TEST_F(BuildWindowTest, AFailedBuildShowsItsMessageAndStartsNothing) {
  // The project lists only a.txt, so there is no top.txt.
  WriteNovelFile(QStringLiteral("a.txt"), "<END>\r\n");
  Open({QStringLiteral("a.txt")});
  ConnectBuildCommands(*window_);
  modals_.Answer(QMessageBox::Ok);
  window_->CompileAndRunAction()->trigger();
  EXPECT_EQ(
      modals_.Texts(),
      QStringList{QStringLiteral(
          "トップファイルがありません。\n最初に読み出されるファイルはTop.txtにしてください")});
  EXPECT_FALSE(QFileInfo::exists(ProjectFolder() + QStringLiteral("Novel.EXE")));
}

// A novel below the data minimum: F5 asks once whether to add the dummy file; Yes adds it,
// builds and starts the program, No leaves the project as it was.
TEST_F(BuildWindowTest, TooLittleDataAsksOnceToAddTheDummyFile) {
  // This script has 24 bytes and no padding.
  WriteNovelFile(QStringLiteral("top.txt"), "<Save:started:>\r\n<END>\r\n");
  Open({QStringLiteral("top.txt")});
  ConnectBuildCommands(*window_);
  modals_.Answer(QMessageBox::No);
  window_->CompileAndRunAction()->trigger();
  EXPECT_EQ(modals_.Texts(), QStringList{TooLittleDataMessage()});
  EXPECT_FALSE(QFileInfo::exists(ProjectFolder() + QStringLiteral("dummy.dat")));
  modals_.Answer(QMessageBox::Yes);
  window_->CompileAndRunAction()->trigger();
  // The second run asked again, so the question comes once for each F5.
  EXPECT_EQ(modals_.Texts().size(), 2);
  // 10241 - 24 = 10217 bytes of dummy data, which together with top.txt make 10241 bytes.
  EXPECT_EQ(QFileInfo(ProjectFolder() + QStringLiteral("dummy.dat")).size(),
            10241 - 24);  // top.txt holds 24 bytes
  EXPECT_TRUE(state_.ProjectFiles.contains(QStringLiteral("dummy.dat")));
  EXPECT_TRUE(ProgramStarted());
}

TEST_F(BuildWindowTest, CompileAsTakesTheNameTypedIntoForm6) {
  OpenNovel({QStringLiteral("top.txt")});
  modals_.Then<MakeAsDialog>([](MakeAsDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("新しい実行形式ファイル名を入力してください"));
    EXPECT_EQ(dialog->NameBox()->text(), QStringLiteral("Novel.EXE"));
    EXPECT_EQ(dialog->NameBox()->geometry(), QRect(8, 8, 249, 18));
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("Command1"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), QRect(264, 8, 65, 17));
    dialog->NameBox()->clear();
    // The name is typed without an extension, and .EXE is added to it.
    QTest::keyClicks(dialog->NameBox(), QStringLiteral("game"));
    ok->click();
  });
  window_->CompileAsAction()->trigger();
  EXPECT_EQ(state_.ExeName, QStringLiteral("game.EXE"));
  EXPECT_TRUE(QFileInfo::exists(ProjectFolder() + QStringLiteral("game.EXE")));
  EXPECT_TRUE(
      DecodeCp932(Read(QStringLiteral("novel/p.QRX"))).startsWith(QStringLiteral("game.EXE\r\n")));
  EXPECT_TRUE(ProgramStarted());

  // Closed by its close box, Form6 keeps the name.
  QFile::remove(Path(QStringLiteral("windows/started.dat")));
  modals_.Then<MakeAsDialog>([](MakeAsDialog* dialog) {
    QTest::keyClicks(dialog->NameBox(), QStringLiteral("other"));
    // Closing the dialog keeps game.EXE, and the program is still built and started under that
    // name.
    dialog->reject();
  });
  window_->CompileAsAction()->trigger();
  EXPECT_EQ(state_.ExeName, QStringLiteral("game.EXE"));
  EXPECT_TRUE(ProgramStarted());
  // A name with a folder is refused and not kept.
  modals_.Then<MakeAsDialog>([](MakeAsDialog* dialog) {
    // A name with a folder is refused. The message shows it with .EXE already added, and ExeName
    // keeps the earlier name.
    dialog->NameBox()->setText(QStringLiteral("/tmp/game"));
    dialog->accept();
  });
  modals_.Answer(QMessageBox::Ok);
  window_->CompileAsAction()->trigger();
  EXPECT_EQ(state_.ExeName, QStringLiteral("game.EXE"));
  ASSERT_EQ(modals_.Texts().size(), 1);
  EXPECT_TRUE(modals_.Texts()[0].contains(QStringLiteral("/tmp/game.EXE")));
}

TEST_F(BuildWindowTest, AutoImportNeedsAnOpenFileAndAddsWhatItNamesOnce) {
  OpenNovel({QStringLiteral("top.txt")});
  // Ok answers the "open a file first" message.
  modals_.Answer(QMessageBox::Ok);
  window_->AutoImportAction()->trigger();
  EXPECT_EQ(modals_.Texts(), QStringList{QStringLiteral("ファイルを開いてから実行して下さい。")});
  EXPECT_EQ(state_.ProjectFiles, QStringList{QStringLiteral("top.txt")});

  DoubleClick(QStringLiteral("top.txt"));
  // Running auto import twice adds pad.bin once and shows no further message.
  window_->AutoImportAction()->trigger();
  window_->AutoImportAction()->trigger();
  EXPECT_EQ(state_.ProjectFiles, QStringList({"pad.bin", "top.txt"}));
  EXPECT_EQ(SplitLines(DecodeCp932(Read(QStringLiteral("novel/p.QRX")))).mid(2),
            QStringList({"pad.bin", "top.txt"}));
  EXPECT_EQ(modals_.Texts().size(), 1);
}

// F6 plays the open script from the caret's line without a build: the edits are saved first, the
// lines above the caret never run, so a variable they set is still at its start value.
TEST_F(BuildWindowTest, F6PlaysTheOpenScriptFromTheCaretLineWithoutABuild) {
  OpenNovel({QStringLiteral("top.txt")});
  modals_.Answer(QMessageBox::Ok);
  QTest::keyClick(window_.get(), Qt::Key_F6);
  EXPECT_EQ(modals_.Texts(), QStringList{QStringLiteral("ファイルを開いてから実行して下さい。")});

  QDir(ProjectFolder()).mkpath(QStringLiteral("part"));
  // An empty script in a subfolder is opened and then filled from the editor.
  WriteNovelFile(QStringLiteral("part/scene.txt"), "\r\n");
  Open({QStringLiteral("top.txt"), QStringLiteral("part/scene.txt")});
  ConnectBuildCommands(*window_);
  DoubleClick(QStringLiteral("part/scene.txt"));
  QTextCursor edit(window_->Text1()->document());
  edit.select(QTextCursor::Document);
  // The editor holds LF line ends, while the saved file must use CRLF.
  edit.insertText(
      QStringLiteral("<SetFlag:1:5:>\n<SetFlag:2:7:>\n<SetFlag:3:9:>\n<Save:caret:>\n<END>"));
  ASSERT_TRUE(window_->Text1()->document()->isModified());
  // Block 2 is the third line, SetFlag:3:9, where play begins.
  QTextCursor caret(window_->Text1()->document()->findBlockByNumber(2));
  caret.movePosition(QTextCursor::EndOfBlock);
  window_->Text1()->setTextCursor(caret);
  QTest::keyClick(window_->Text1(), Qt::Key_F6);
  EXPECT_FALSE(window_->Text1()->document()->isModified());
  EXPECT_EQ(ReadNovelFile(QStringLiteral("part/scene.txt")),
            "<SetFlag:1:5:>\r\n<SetFlag:2:7:>\r\n<SetFlag:3:9:>\r\n<Save:caret:>\r\n<END>\r\n");
  ASSERT_TRUE(ProgramStarted(QStringLiteral("caret")));
  QStringList flags;
  QElapsedTimer clock;
  clock.start();
  // Reading repeats until the save shows 200 lines, so a save read while still short is never
  // compared.
  while (flags.size() < 200 && clock.elapsed() < 60000) {
    QTest::qWait(50);
    flags = SplitLines(DecodeCp932(Read(QStringLiteral("windows/caret.dat"))));
  }
  ASSERT_EQ(flags.size(), 200);
  // Flags 1 and 2 keep their start value 0 because their lines are above the caret, while flag 3
  // is set to 9 by the caret's line.
  EXPECT_EQ(flags.mid(1, 3), QStringList({" 0 ", " 0 ", " 9 "}));
  // F6 plays without building, so no Novel.EXE appears, and only the first message was shown.
  EXPECT_FALSE(QFileInfo::exists(ProjectFolder() + QStringLiteral("Novel.EXE")));
  EXPECT_EQ(modals_.Texts().size(), 1);
}

}  // namespace
