/*
 * Checks StartDialog against an EditorState and the project files and settings that ProjectFixture
 * keeps under Folder(). The dialog has four radio options, each paired with a frame of its own,
 * and the tests expect one frame to be shown at a time. The buttons in the frames either load or
 * make a project into the state and accept the dialog, or show a message box and leave the dialog
 * open. Tests that meet a message box or file dialog queue a ModalScript step before the click
 * that opens it, because that click does not return until the modal window is answered.
 * WithProjectExtension, the rule that adds .QRX to a typed name, is tested on its own.
 */
#include <QFileDialog>
#include <QGroupBox>
#include <QTest>

#include "ModalScript.h"
#include "editor/project/EditorSettings.h"
#include "editor/project/ProjectFixture.h"
#include "editor/ui/ProjectFileDialogs.h"
#include "editor/ui/StartDialog.h"

namespace {

using StartDialogTest = ProjectFixture;

// Returns whichever of the four frames would be shown with the dialog, or nullptr if none would.
// isVisibleTo works before the dialog itself is shown, and a second visible frame fails the test.
QGroupBox* VisibleFrame(StartDialog& dialog) {
  QGroupBox* visible = nullptr;
  for (QGroupBox* frame : {dialog.NewNovelFrame(), dialog.ContinueFrame(), dialog.LoadFrame(),
                           dialog.EmptyNovelFrame()}) {
    if (frame->isVisibleTo(&dialog)) {
      EXPECT_EQ(visible, nullptr) << "two frames shown";
      visible = frame;
    }
  }
  return visible;
}

TEST_F(StartDialogTest, ShowsItsOptionsAndFramesWithTheirCaptions) {
  // A last project to continue: its frame is the one shown at start.
  Write(QStringLiteral("p.QRX"), "Novel.EXE\r\n" + Folder().toStdString() + "\r\n");
  WriteLastProject(Path(QStringLiteral("p.QRX")));
  EditorState state;
  StartDialog dialog(state);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ZUNTAノベルエディタII"));
  EXPECT_EQ(dialog.size(), QSize(502, 325));
  const std::pair<QRadioButton*, const char*> options[] = {
      {dialog.NewNovelOption(), "新規ノベルの作成"},
      {dialog.ContinueOption(), "前回のノベル制作の続きをする"},
      {dialog.LoadOption(), "既存のノベルを編集"},
      {dialog.EmptyNovelOption(), "空のノベルを作る"}};
  // Starting at -1 lets the first option pass at any y of 0 or more, and each later option must
  // sit lower, so the options are stacked top to bottom in the listed order.
  int lastTop = -1;
  for (const auto& [option, caption] : options) {
    EXPECT_EQ(option->text(), QString::fromUtf8(caption));
    EXPECT_GT(option->y(), lastTop) << caption;
    lastTop = option->y();
  }
  EXPECT_EQ(dialog.EmptyNovelFrame()->title(), QStringLiteral("空のノベルの作成"));
  // p.QRX exists and is the recorded last project, so the continue option is the one checked.
  EXPECT_TRUE(dialog.ContinueOption()->isChecked());
  EXPECT_EQ(VisibleFrame(dialog), dialog.ContinueFrame());
  EXPECT_TRUE(dialog.ContinueProjectBox()->isReadOnly());
  EXPECT_TRUE(dialog.TemplateOption()->isChecked());
  EXPECT_FALSE(dialog.WizardOption()->isChecked());
  // With nothing typed yet, the load, new-novel and empty-novel boxes all start from Untitled.QRX
  // in ZUNTAProjects under the home folder.
  const QString untitled = QDir::homePath() + QStringLiteral("/ZUNTAProjects/Untitled.QRX");
  EXPECT_EQ(dialog.LoadFileNameBox()->text(), untitled);
  EXPECT_EQ(dialog.NewNovelFileNameBox()->text(), untitled);
  EXPECT_EQ(dialog.FileNameToConvertBox()->text(), untitled);
}

TEST_F(StartDialogTest, SwitchingOptionsOnlyChangesTheVisibleFrame) {
  EditorState state;
  StartDialog dialog(state);
  dialog.show();
  // QPoint(8, 10) lies inside the radio button, so the click lands on the button itself.
  QTest::mouseClick(dialog.LoadOption(), Qt::LeftButton, {}, QPoint(8, 10));
  EXPECT_EQ(VisibleFrame(dialog), dialog.LoadFrame());
  dialog.LoadFileNameBox()->setText(QStringLiteral("typed.QRX"));
  QTest::mouseClick(dialog.EmptyNovelOption(), Qt::LeftButton, {}, QPoint(8, 10));
  EXPECT_EQ(VisibleFrame(dialog), dialog.EmptyNovelFrame());
  QTest::mouseClick(dialog.NewNovelOption(), Qt::LeftButton, {}, QPoint(8, 10));
  EXPECT_EQ(VisibleFrame(dialog), dialog.NewNovelFrame());
  QTest::mouseClick(dialog.LoadOption(), Qt::LeftButton, {}, QPoint(8, 10));
  // The name typed in the load box survives three switches of frame.
  EXPECT_EQ(dialog.LoadFileNameBox()->text(), QStringLiteral("typed.QRX"));
}

// On the first run the continue frame's box is empty; a project file of one line is broken.
TEST_F(StartDialogTest, ReadErrorsKeepTheDialogOpen) {
  Write(QStringLiteral("one.QRX"), "Novel.EXE\r\n");
  // Pass 0 presses continue with an empty continue box, and pass 1 presses load on the one-line
  // one.QRX; both must end in the same read-error message.
  for (int frame = 0; frame < 2; ++frame) {
    EditorState state;
    StartDialog dialog(state);
    EXPECT_TRUE(dialog.ContinueProjectBox()->text().isEmpty());
    dialog.LoadFileNameBox()->setText(Path(QStringLiteral("one.QRX")));
    dialog.show();
    // A new script is made for each pass, and the Ok answer is queued before the click, which
    // blocks while the message box is open.
    ModalScript modals;
    modals.Answer(QMessageBox::Ok);
    (frame == 0 ? dialog.ContinueButton() : dialog.LoadProjectButton())->click();
    EXPECT_EQ(modals.Texts(), QStringList{QStringLiteral("読み込みエラーです")});
    // After the message box is answered the dialog is still shown, so the user can try again.
    EXPECT_TRUE(dialog.isVisible());
  }
}

TEST_F(StartDialogTest, ContinueAndLoadOpenTheProjectAndHideTheDialog) {
  // The third line, top.txt, is the project's one file, after the exe name and the folder.
  Write(QStringLiteral("p.QRX"), "Novel.EXE\r\n" + Folder().toStdString() + "\r\ntop.txt\r\n");
  WriteLastProject(Path(QStringLiteral("p.QRX")));
  for (int frame = 0; frame < 2; ++frame) {
    EditorState state;
    StartDialog dialog(state);
    EXPECT_EQ(dialog.ContinueProjectBox()->text(), Path(QStringLiteral("p.QRX")));
    dialog.LoadFileNameBox()->setText(Path(QStringLiteral("p.QRX")));
    dialog.show();
    (frame == 0 ? dialog.ContinueButton() : dialog.LoadProjectButton())->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    // Only lines after the two header lines become ProjectFiles.
    EXPECT_EQ(state.ProjectFiles, QStringList{QStringLiteral("top.txt")});
    EXPECT_EQ(state.ProjectPath, Path(QStringLiteral("p.QRX")));
  }
}

TEST_F(StartDialogTest, EmptyNovelWritesTheTwoHeaderLines) {
  EditorState state;
  StartDialog dialog(state);
  dialog.FileNameToConvertBox()->setText(Path(QStringLiteral("Empty.QRX")));
  dialog.show();
  dialog.EmptyNovelButton()->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.isVisible());
  // The new file holds just the exe name Untitled.EXE and the folder of the .QRX, each ended by
  // CRLF, and lists no files, hence LastFileIndex of -1.
  EXPECT_EQ(Read(QStringLiteral("Empty.QRX")),
            "Untitled.EXE\r\n" + Folder().toStdString() + "\r\n");
  EXPECT_EQ(state.LastFileIndex(), -1);
  // Making the empty novel also records it as the last project, for the continue frame.
  EXPECT_EQ(ReadLastProject(), Path(QStringLiteral("Empty.QRX")));
}

TEST_F(StartDialogTest, EmptyNovelInAMissingFolderMakesTheFolder) {
  EditorState state;
  StartDialog dialog(state);
  const QString path = Path(QStringLiteral("missing/deeper/Empty.QRX"));
  dialog.FileNameToConvertBox()->setText(path);
  dialog.show();
  dialog.EmptyNovelButton()->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // Both missing levels are made, and the second header line is the folder of the new file:
  // Folder() plus missing/deeper/.
  EXPECT_EQ(Read(QStringLiteral("missing/deeper/Empty.QRX")),
            "Untitled.EXE\r\n" + Folder().toStdString() + "missing/deeper/\r\n");
}

// plain is a file, so the folder plain/ cannot be made. The message names that folder with its
// trailing slash, the file is left untouched and the dialog stays open.
TEST_F(StartDialogTest, EmptyNovelWhereNoFolderCanBeMadeNamesIt) {
  Write(QStringLiteral("plain"), "a file, not a folder");
  EditorState state;
  StartDialog dialog(state);
  dialog.FileNameToConvertBox()->setText(Path(QStringLiteral("plain/Empty.QRX")));
  dialog.show();
  ModalScript modals;
  modals.Answer(QMessageBox::Ok);
  dialog.EmptyNovelButton()->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(modals.Texts(),
            QStringList{QStringLiteral("フォルダ「%1」を作れません。").arg(Folder() + "plain/")});
  EXPECT_EQ(Read(QStringLiteral("plain")), "a file, not a folder");
}

TEST_F(StartDialogTest, EmptyNovelOverAnotherProjectKeepsItOnEnter) {
  const std::string project =
      "Novel.EXE\r\n" + Folder().toStdString() + "\r\ntop.txt\r\nbg.jpg\r\n";
  Write(QStringLiteral("Novel.QRX"), project);
  EditorState state;
  StartDialog dialog(state);
  dialog.FileNameToConvertBox()->setText(Path(QStringLiteral("Novel.QRX")));
  dialog.show();
  ModalScript modals;
  modals.PressEnter();
  dialog.EmptyNovelButton()->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(modals.Texts(), QStringList{QStringLiteral("%1 は既にあります。置き換えますか？")
                                            .arg(Path(QStringLiteral("Novel.QRX")))});
  EXPECT_EQ(Read(QStringLiteral("Novel.QRX")), project);
}

struct ExtensionCase {
  const char* typed;
  const char* returned;
};

class ProjectExtensionTest : public testing::TestWithParam<ExtensionCase> {};

// The match is case-sensitive: only a name ending in upper-case .QRX is returned as it is, so
// novel.qrx becomes novel.qrx.QRX.
TEST_P(ProjectExtensionTest, AppendsQrxUnlessTheNameEndsInItExactly) {
  EXPECT_EQ(WithProjectExtension(QString::fromUtf8(GetParam().typed)),
            QString::fromUtf8(GetParam().returned));
}

INSTANTIATE_TEST_SUITE_P(Cases, ProjectExtensionTest,
                         testing::Values(ExtensionCase{"/a/novel.QRX", "/a/novel.QRX"},
                                         ExtensionCase{"/a/novel", "/a/novel.QRX"},
                                         ExtensionCase{"/a/novel.qrx", "/a/novel.qrx.QRX"},
                                         ExtensionCase{"/a/novel.Qrx", "/a/novel.Qrx.QRX"},
                                         ExtensionCase{"/a/novel.txt", "/a/novel.txt.QRX"}));

// Each browse button opens a QFileDialog that the script answers; the test checks the dialog's
// mode and filter, then the box it fills.
TEST_F(StartDialogTest, BrowseFillsTheBoxWithTheQrxNameAndCancelKeepsIt) {
  EditorState state;
  StartDialog dialog(state);
  dialog.show();
  ModalScript modals;
  modals.Then<QFileDialog>([&](QFileDialog* files) {
    EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(files->nameFilters(), QStringList{QStringLiteral("ZUNTAノベルプロジェクト (*.QRX)")});
    files->selectFile(Path(QStringLiteral("mynovel.qrx")));
    static_cast<QDialog*>(files)->accept();
  });
  dialog.BrowseSaveButton()->click();
  // The chosen mynovel.qrx does not end in .QRX exactly, so .QRX is appended, as
  // WithProjectExtension does.
  EXPECT_EQ(dialog.NewNovelFileNameBox()->text(), Path(QStringLiteral("mynovel.qrx.QRX")));

  // Cancelling the convert browse leaves that box on its default name.
  modals.Then<QFileDialog>([](QFileDialog* files) { files->reject(); });
  dialog.BrowseToConvertButton()->click();
  EXPECT_EQ(dialog.FileNameToConvertBox()->text(),
            QDir::homePath() + QStringLiteral("/ZUNTAProjects/Untitled.QRX"));

  // The load browse asks for an existing file, so one is written before it is selected.
  Write(QStringLiteral("there.QRX"), "x\r\ny\r\n");
  modals.Then<QFileDialog>([&](QFileDialog* files) {
    EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(files->fileMode(), QFileDialog::ExistingFile);
    files->selectFile(Path(QStringLiteral("there.QRX")));
    static_cast<QDialog*>(files)->accept();
  });
  dialog.BrowseLoadButton()->click();
  EXPECT_EQ(dialog.LoadFileNameBox()->text(), Path(QStringLiteral("there.QRX")));
  // Done confirms that all three file dialogs appeared and each took its step.
  EXPECT_TRUE(modals.Done());
}

// With no last project, or one whose file is gone, the dialog starts on the new-novel frame, so
// that Enter makes a novel instead of failing to continue nothing.
TEST_F(StartDialogTest, WithoutALastProjectTheNewNovelFrameComesFirst) {
  // In pass false no last project is recorded, and in pass true one is recorded whose file was
  // never written.
  for (const bool recorded : {false, true}) {
    if (recorded) {
      WriteLastProject(Path(QStringLiteral("gone.QRX")));
    }
    EditorState state;
    StartDialog dialog(state);
    EXPECT_TRUE(dialog.NewNovelOption()->isChecked()) << recorded;
    EXPECT_EQ(VisibleFrame(dialog), dialog.NewNovelFrame()) << recorded;
    // The make button is the default, so Enter in this frame makes a novel.
    EXPECT_TRUE(dialog.MakeNewNovelButton()->isDefault()) << recorded;
  }
}

// Shown again later in the session, the continue frame offers the project opened last.
TEST_F(StartDialogTest, TheContinueFrameOffersTheProjectOpenedThisSession) {
  Write(QStringLiteral("old.QRX"), "Old.EXE\r\n" + Folder().toStdString() + "\r\n");
  Write(QStringLiteral("new.QRX"), "New.EXE\r\n" + Folder().toStdString() + "\r\n");
  WriteLastProject(Path(QStringLiteral("old.QRX")));
  EditorState state;
  StartDialog dialog(state);
  // The load option is clicked before the first showing, and after the load is accepted the
  // continue option is chosen for the second showing.
  dialog.LoadOption()->click();
  dialog.LoadFileNameBox()->setText(Path(QStringLiteral("new.QRX")));
  dialog.show();
  dialog.LoadProjectButton()->click();
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  dialog.ContinueOption()->click();
  dialog.show();
  // The box now names new.QRX rather than old.QRX from the settings, and continuing loads it, as
  // the exe name New.EXE from its first line shows.
  EXPECT_EQ(dialog.ContinueProjectBox()->text(), Path(QStringLiteral("new.QRX")));
  dialog.ContinueButton()->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(state.ExeName, QStringLiteral("New.EXE"));
}

TEST_F(StartDialogTest, ClosingTheDialogRejectsIt) {
  EditorState state;
  StartDialog dialog(state);
  // The zero-delay timer fires once exec's event loop is running, so close reaches a dialog that
  // is really shown modally.
  QTimer::singleShot(0, &dialog, &QDialog::close);
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}

TEST_F(StartDialogTest, EnterPressesTheOkOfTheFrameInView) {
  // p.QRX is written but not recorded as the last project, so the load option has to be chosen by
  // hand.
  Write(QStringLiteral("p.QRX"), "Novel.EXE\r\n" + Folder().toStdString() + "\r\n");
  EditorState state;
  StartDialog dialog(state);
  dialog.show();
  dialog.activateWindow();
  // The key press is sent only once the dialog is the active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QTest::mouseClick(dialog.LoadOption(), Qt::LeftButton, {}, QPoint(8, 10));
  dialog.LoadFileNameBox()->setText(Path(QStringLiteral("p.QRX")));
  dialog.LoadFileNameBox()->setFocus();
  // Return in the load box presses the load frame's button, not a button of a hidden frame.
  QTest::keyClick(dialog.LoadFileNameBox(), Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(state.ProjectPath, Path(QStringLiteral("p.QRX")));
}

TEST_F(StartDialogTest, ANameTypedWithoutExtensionGetsQrx) {
  EditorState state;
  StartDialog dialog(state);
  dialog.show();
  QTest::mouseClick(dialog.EmptyNovelOption(), Qt::LeftButton, {}, QPoint(8, 10));
  dialog.FileNameToConvertBox()->setText(Path(QStringLiteral("typed")));
  QTest::mouseClick(dialog.EmptyNovelButton(), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // After the click the box is rewritten with .QRX, and the file is made under that name.
  EXPECT_EQ(dialog.FileNameToConvertBox()->text(), Path(QStringLiteral("typed.QRX")));
  EXPECT_EQ(Read(QStringLiteral("typed.QRX")),
            "Untitled.EXE\r\n" + Folder().toStdString() + "\r\n");

  dialog.NewNovelFileNameBox()->setText(Path(QStringLiteral("novel")));
  // NewNovelPath gives the path the new-novel frame would use without making anything: novel
  // becomes novel.QRX, while novel.qrx is kept as typed.
  EXPECT_EQ(dialog.NewNovelPath(), Path(QStringLiteral("novel.QRX")));
  dialog.NewNovelFileNameBox()->setText(Path(QStringLiteral("novel.qrx")));
  EXPECT_EQ(dialog.NewNovelPath(), Path(QStringLiteral("novel.qrx")));
}

TEST_F(StartDialogTest, BrowseOpensInTheFolderOfThePathInTheBox) {
  QDir(Folder()).mkpath(QStringLiteral("sub"));
  EditorState state;
  StartDialog dialog(state);
  dialog.show();
  QStringList folders;
  ModalScript modals;
  // Notes the folder each file dialog opened in, then rejects it.
  const auto note = [&](QFileDialog* files) {
    folders.append(files->directory().absolutePath());
    files->reject();
  };
  dialog.LoadFileNameBox()->setText(Path(QStringLiteral("sub/x.QRX")));
  modals.Then<QFileDialog>(note);
  QTest::mouseClick(dialog.BrowseLoadButton(), Qt::LeftButton);
  // A folder that does not exist yet: the dialog opens in the nearest one above it that does.
  dialog.NewNovelFileNameBox()->setText(Path(QStringLiteral("sub/new/deeper/x.QRX")));
  modals.Then<QFileDialog>(note);
  // For sub/new/deeper/x.QRX neither new nor deeper exists, so the dialog climbs two levels to
  // sub.
  QTest::mouseClick(dialog.BrowseSaveButton(), Qt::LeftButton);
  // Both file dialogs opened in sub.
  EXPECT_EQ(folders, QStringList(2, Path(QStringLiteral("sub"))));
  // Rejecting the dialog leaves the typed path in the box.
  EXPECT_EQ(dialog.NewNovelFileNameBox()->text(), Path(QStringLiteral("sub/new/deeper/x.QRX")));
}

}  // namespace
