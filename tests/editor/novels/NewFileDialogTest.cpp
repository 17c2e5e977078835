/*
 * Tests the new-file dialog against a project that SetUp saves in the fixture folder with the one
 * file top.txt. Each test checks the file the dialog writes and the project file it rewrites.
 * Message boxes and dialogs opened along the way are answered through modals_, whose answers are
 * queued before the click that opens them.
 */
#include <QTest>

#include "common/Cp932.h"
#include "editor/project/ProjectFile.h"
#include "editor/project/ProjectFixture.h"
#include "editor/ui/ModalScript.h"
#include "editor/ui/NewFileDialog.h"

namespace {

class NewFileDialogTest : public ProjectFixture {
 protected:
  void SetUp() override {
    state_.ExeName = QStringLiteral("Untitled.EXE");
    state_.ProjectFolder = Folder();
    state_.ProjectFiles = QStringList{QStringLiteral("top.txt")};
    // An empty result from SaveProject means success; this saved file is the baseline that the
    // refusal tests compare against.
    ASSERT_TRUE(SaveProject(state_, Path(QStringLiteral("novel.QRX"))).isEmpty());
    Write("top.txt", "top\r\n");
    dialog_ = std::make_unique<NewFileDialog>(state_);
    dialog_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
  }

  std::string ProjectFile(const QStringList& names) const {
    // The expected project file has the program name, the folder and the names, one per line, each
    // ending in CRLF, in CP932 so that names such as 第二章.txt compare byte for byte.
    return EncodeCp932("Untitled.EXE\r\n" + Folder() + "\r\n" + names.join("\r\n") + "\r\n");
  }

  EditorState state_;
  std::unique_ptr<NewFileDialog> dialog_;
  ModalScript modals_;
};

TEST_F(NewFileDialogTest, StartsWithItsNameAndTheTemplate) {
  EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("ファイルの新規作成"));
  EXPECT_EQ(dialog_->NameBox()->text(), QStringLiteral("Untitled.txt"));
  EXPECT_TRUE(dialog_->TemplateOption()->isChecked());
  EXPECT_TRUE(dialog_->CreateButton()->isDefault());
}

TEST_F(NewFileDialogTest, EnterMakesTheFileFromTheTemplateAndAddsItToTheProject) {
  QTest::keyClick(dialog_->NameBox(), Qt::Key_Return);
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(Read("Untitled.txt"),
            ReadWholeFile(QStringLiteral(ZUNTA_BIN_DIR "/hinagata.txt")).value_or("<none>"));
  EXPECT_EQ(Read("novel.QRX"), ProjectFile({"top.txt", "Untitled.txt"}));
  // Hidden, not destroyed: the name and choice stay for the next showing.
  dialog_->show();
  EXPECT_EQ(dialog_->NameBox()->text(), QStringLiteral("Untitled.txt"));
}

TEST_F(NewFileDialogTest, WizardWritesItsScriptIntoTheNewFile) {
  dialog_->NameBox()->setText(QStringLiteral("第二章.txt"));
  dialog_->WizardOption()->click();
  // The wizard opens a font dialog and then a detail dialog; both are accepted in turn.
  modals_.Then<QDialog>([](QDialog* font) { font->accept(); });
  modals_.Then<QDialog>([](QDialog* detail) { detail->accept(); });
  dialog_->CreateButton()->click();
  EXPECT_TRUE(modals_.Done());
  const QStringList lines = SplitLines(DecodeCp932(Read("第二章.txt")));
  // The written script ends in CRLF, so splitting yields 21 entries, the last one empty.
  ASSERT_EQ(lines.size(), 21);
  EXPECT_EQ(lines.first(), QStringLiteral("//-------"));
  EXPECT_EQ(lines[19], QStringLiteral("<PTO>"));
  EXPECT_EQ(lines[20], QString());
  EXPECT_EQ(Read("novel.QRX"), ProjectFile({"top.txt", "第二章.txt"}));
}

TEST_F(NewFileDialogTest, RefusesANameThatExistsAndStaysOpen) {
  // Both the exact name and a differently cased one are refused, so the check on existing names
  // ignores case.
  for (const char* name : {"top.txt", "TOP.TXT"}) {
    dialog_->NameBox()->setText(QString::fromLatin1(name));
    modals_.Answer(QMessageBox::Ok);
    dialog_->CreateButton()->click();
    EXPECT_TRUE(dialog_->isVisible()) << name;
  }
  EXPECT_EQ(modals_.Texts(), QStringList(2, QStringLiteral("ファイルは既にあります。")));
  EXPECT_EQ(Read("top.txt"), "top\r\n");
  EXPECT_EQ(Read("novel.QRX"), ProjectFile({"top.txt"}));
}

TEST_F(NewFileDialogTest, RefusesANameOutsideTheProjectFolder) {
  // A relative name that climbs out of the project folder is refused, with a message that names
  // the file.
  dialog_->NameBox()->setText(QStringLiteral("../outside.txt"));
  modals_.Answer(QMessageBox::Ok);
  dialog_->CreateButton()->click();
  ASSERT_EQ(modals_.Texts().size(), 1);
  EXPECT_TRUE(modals_.Texts()[0].contains(QStringLiteral("outside.txt")));
  EXPECT_TRUE(dialog_->isVisible());
  EXPECT_EQ(Read("novel.QRX"), ProjectFile({"top.txt"}));
}

TEST_F(NewFileDialogTest, CancelWritesNothing) {
  dialog_->CancelButton()->click();
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("Untitled.txt"))));
  EXPECT_EQ(Read("novel.QRX"), ProjectFile({"top.txt"}));
}

}  // namespace
