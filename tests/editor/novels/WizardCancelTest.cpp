/*
 * Tests that leaving either step of the new-novel wizard without OK, by its Cancel button, Escape
 * or the close box, makes nothing and reports nothing. The parameter sets which step is left and
 * how. ThenLeaveTheWizard queues the dialog answers: it confirms the font dialog with its OK
 * button when the case leaves the detail step. The same cases are run twice, once through
 * MakeNewNovel and once through the Create button of the new file dialog. In both runs no message
 * may appear and no file may change.
 */
#include <QPushButton>
#include <QTest>

#include "common/Cp932.h"
#include "editor/project/ProjectFile.h"
#include "editor/project/ProjectFixture.h"
#include "editor/ui/FontSettingsDialog.h"
#include "editor/ui/ModalScript.h"
#include "editor/ui/NewFileDialog.h"
#include "editor/ui/NewTexts.h"
#include "editor/ui/WizardDetailDialog.h"

namespace {

// How the author leaves a step of the wizard without OK.
enum class Leave { CancelButton, Escape, CloseBox };

struct CancelCase {
  const char* name;
  bool atDetail;  // the font step is confirmed, the detail step is left
  Leave leave;
};

class WizardCancelTest : public ProjectFixture, public testing::WithParamInterface<CancelCase> {
 protected:
  // Queues the answers to the wizard's dialogs: the first step confirmed with its OK button when
  // the case leaves the second, and the step the case leaves, left its way.
  void ThenLeaveTheWizard() {
    // With atDetail set the font dialog is passed with a real click on its OK button, so the
    // cancel tested is the detail dialog's own; otherwise the font dialog is the one left.
    const CancelCase c = GetParam();
    if (c.atDetail) {
      modals_.Then<FontSettingsDialog>([](FontSettingsDialog* font) {
        QTest::mouseClick(font->findChild<QPushButton*>(QStringLiteral("OkButton")),
                          Qt::LeftButton);
      });
      modals_.Then<WizardDetailDialog>([c](WizardDetailDialog* detail) { LeaveDialog(detail, c); });
    } else {
      modals_.Then<FontSettingsDialog>([c](FontSettingsDialog* font) { LeaveDialog(font, c); });
    }
  }

  static void LeaveDialog(QDialog* dialog, const CancelCase& c) {
    switch (c.leave) {
      case Leave::CancelButton:
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("CancelButton")),
                          Qt::LeftButton);
        break;
      case Leave::Escape:
        // Escape goes to the focused child when there is one, as a real key press would; the
        // dialog itself takes it only when nothing inside has focus.
        QTest::keyClick(dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog,
                        Qt::Key_Escape);
        break;
      case Leave::CloseBox:
        // close() stands for the title bar's close box and produces a close event rather than a
        // click on a button.
        dialog->close();
        break;
    }
  }

  QStringList FolderEntries() const {
    return QDir(Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  }

  EditorState state_;
  ModalScript modals_;
};

TEST_P(WizardCancelTest, ANewNovelIsNotMade) {
  // The data files are present in ZUNTA_BIN_DIR, so the only reason left for no novel is the
  // cancel.
  state_.ProgramFolder = QStringLiteral(ZUNTA_BIN_DIR);
  ThenLeaveTheWizard();
  EXPECT_FALSE(
      MakeNewNovel(state_, nullptr, Path(QStringLiteral("novel.QRX")), NewTextKind::Wizard));
  EXPECT_TRUE(modals_.Done());
  EXPECT_TRUE(modals_.Texts().isEmpty());  // a cancel is no failure to report
  // The wizard is left before any file is written, so the project folder stays empty.
  EXPECT_TRUE(FolderEntries().isEmpty());
  EXPECT_TRUE(state_.ProjectPath.isEmpty());
}

TEST_P(WizardCancelTest, ANewFileIsNotMadeAndTheDialogStaysOpen) {
  state_.ProgramFolder = QStringLiteral(ZUNTA_BIN_DIR);
  state_.ExeName = QStringLiteral("Untitled.EXE");
  state_.ProjectFolder = Folder();
  state_.ProjectFiles = QStringList{QStringLiteral("top.txt")};
  // A saved project gives the new file dialog a project to add to; its bytes are kept to show a
  // cancel does not rewrite it.
  ASSERT_TRUE(SaveProject(state_, Path(QStringLiteral("novel.QRX"))).isEmpty());
  const std::string project = Read(QStringLiteral("novel.QRX"));
  NewFileDialog dialog(state_);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // The wizard option makes Create run the font and detail dialogs queued below.
  dialog.WizardOption()->click();
  ThenLeaveTheWizard();
  QTest::mouseClick(dialog.CreateButton(), Qt::LeftButton);
  EXPECT_TRUE(modals_.Done());
  EXPECT_TRUE(modals_.Texts().isEmpty());
  // A cancel keeps the new file dialog open, and there is neither a new Untitled.txt nor a changed
  // project file.
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("Untitled.txt"))));
  EXPECT_EQ(Read(QStringLiteral("novel.QRX")), project);
}

INSTANTIATE_TEST_SUITE_P(Ways, WizardCancelTest,
                         testing::Values(CancelCase{"FontCancelButton", false, Leave::CancelButton},
                                         CancelCase{"FontEscape", false, Leave::Escape},
                                         CancelCase{"FontCloseBox", false, Leave::CloseBox},
                                         CancelCase{"DetailCancelButton", true,
                                                    Leave::CancelButton},
                                         CancelCase{"DetailEscape", true, Leave::Escape},
                                         CancelCase{"DetailCloseBox", true, Leave::CloseBox}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
