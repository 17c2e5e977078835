/*
 * Tests the editor entries that make new text: the start dialog's new-novel button, the window's
 * New File action and its Font Settings action, each wired by ConnectNewNovel or
 * ConnectNewTextEntries before use. Dialogs opened modally are answered by modals_ in queue order.
 * Each test checks the editor state (ProjectPath, List1, WizardText, the editor text) together
 * with the files on disk.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editor/ui/EditorFixture.h"
#include "editor/ui/NewFileDialog.h"
#include "editor/ui/NewTextEntries.h"

namespace {

// This is the block the font dialog yields from its initial values; tests join it with \n for the
// editor's text and with \r\n for WizardText.
const QStringList kFontBlock = {
    "<SetFontItalic: 0:>",           "<SetFontBold: 0:>",        "<SetFontShadowColor : 0: 0: 0:>",
    "<SetFontColor : 0: 120: 255:>", "<SetShadowOffset: 2: 2:>", "<SetFontSize: 18:>",
};

class NewTextEntriesTest : public EditorFixture {
 protected:
  // Opens the window on a project of the names, with its entries connected.
  void OpenConnected(const QStringList& names) {
    Open(names);
    // Both connections are needed: the start dialog's new-novel button and the window's new-text
    // actions are wired separately.
    ConnectNewNovel(*start_);
    ConnectNewTextEntries(*window_);
  }
};

TEST_F(NewTextEntriesTest, StartDialogMakesANewNovelAndEnds) {
  state_.ProgramFolder = QStringLiteral(ZUNTA_BIN_DIR);
  StartDialog start(state_);
  ConnectNewNovel(start);
  start.show();
  start.NewNovelOption()->click();
  const QString path = Path(QStringLiteral("new.QRX"));

  // A plain file named taken blocks the folder taken/, so the first attempt fails with one message
  // naming that folder, trailing slash included, and the dialog stays open for a second try.
  Write(QStringLiteral("taken"), "a file");
  start.NewNovelFileNameBox()->setText(Path(QStringLiteral("taken/new.QRX")));
  modals_.Answer(QMessageBox::Ok);
  start.MakeNewNovelButton()->click();
  EXPECT_TRUE(start.isVisible());
  EXPECT_EQ(modals_.Texts(),
            QStringList(QStringLiteral("フォルダ「%1」を作れません。").arg(Path("taken/"))));

  start.NewNovelFileNameBox()->setText(path);
  start.WizardOption()->click();
  modals_.Then<QDialog>([](QDialog* font) { font->accept(); });
  modals_.Then<QDialog>([](QDialog* detail) { detail->accept(); });
  start.MakeNewNovelButton()->click();
  EXPECT_TRUE(modals_.Done());
  EXPECT_FALSE(start.isVisible());
  EXPECT_EQ(start.result(), QDialog::Accepted);
  EXPECT_EQ(state_.ProjectPath, path);
  EXPECT_TRUE(Read("top.txt").starts_with("//-------\r\n"));
  // List1 begins with the project folder marked by "+", followed by the new novel's files.
  EXPECT_EQ(state_.List1.stringList(), QStringList({"+" + Folder(), "top.txt", "black.gif"}));
}

TEST_F(NewTextEntriesTest, NewFileEntryRebuildsTheListAlsoAfterACancel) {
  OpenConnected({QStringLiteral("top.txt")});
  // The project file changed behind the list's back: the rebuild after the dialog shows it.
  WriteNovelFile(QStringLiteral("p.QRX"),
                 "Novel.EXE\r\n" + ProjectFolder().toStdString() + "\r\ntop.txt\r\nmore.txt\r\n");
  // Command2 cancels the dialog; the list must still be rebuilt from the project file that was
  // changed on disk.
  modals_.Then<QDialog>([](QDialog* dialog) {
    ASSERT_NE(dynamic_cast<NewFileDialog*>(dialog), nullptr);
    dialog->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
  });
  window_->NewFileAction()->trigger();
  EXPECT_TRUE(modals_.Done());
  EXPECT_EQ(state_.List1.stringList(), QStringList({"+" + ProjectFolder(), "top.txt", "more.txt"}));

  modals_.Then<QDialog>([](QDialog* dialog) {
    // Command1 creates the file under the new name, which is added to the end of the list after
    // more.txt.
    dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("次.txt"));
    dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  });
  window_->NewFileAction()->trigger();
  EXPECT_TRUE(modals_.Done());
  EXPECT_EQ(state_.List1.stringList(),
            QStringList({"+" + ProjectFolder(), "top.txt", "more.txt", QStringLiteral("次.txt")}));
  EXPECT_EQ(ReadNovelFile(QStringLiteral("次.txt")), "<Wait Keys>\r\n");
}

TEST_F(NewTextEntriesTest, FontSettingsInsertTheSixCommandsAboveTheCaretsLine) {
  WriteNovelFile(QStringLiteral("top.txt"), "first\r\nsecond\r\n");
  OpenConnected({QStringLiteral("top.txt")});
  DoubleClick(QStringLiteral("top.txt"));
  QTextCursor caret = window_->Text1()->textCursor();
  // The caret sits inside "second", at offset 8; the block must go above that line, not at the
  // caret.
  caret.setPosition(QStringLiteral("first\nse").size());
  window_->Text1()->setTextCursor(caret);
  state_.WizardText = QStringLiteral("kept\r\n");
  modals_.Then<QDialog>([](QDialog* font) { font->accept(); });
  window_->FontSettingsAction()->trigger();
  EXPECT_TRUE(modals_.Done());
  // The editor gets the block inserted with \n, while WizardText gets it appended with \r\n after
  // what it already held.
  EXPECT_EQ(Text(), "first\n" + kFontBlock.join(u'\n') + "\nsecond");
  EXPECT_EQ(state_.WizardText, "kept\r\n" + kFontBlock.join("\r\n") + "\r\n");
}

TEST_F(NewTextEntriesTest, CancelledFontSettingsInsertNothing) {
  WriteNovelFile(QStringLiteral("top.txt"), "first\r\n");
  OpenConnected({QStringLiteral("top.txt")});
  DoubleClick(QStringLiteral("top.txt"));
  modals_.Then<QDialog>([](QDialog* font) {
    QTest::mouseClick(font->findChild<QPushButton*>(QStringLiteral("CancelButton")),
                      Qt::LeftButton);
  });
  window_->FontSettingsAction()->trigger();
  EXPECT_TRUE(modals_.Done());
  EXPECT_EQ(Text(), QStringLiteral("first"));
  // Cancelling must leave the document unmodified, not only its text unchanged.
  EXPECT_FALSE(window_->Text1()->document()->isModified());
  EXPECT_TRUE(state_.WizardText.isEmpty());
}

// With no file open, nothing goes into the editor, but WizardText still receives the accepted
// block.
TEST_F(NewTextEntriesTest, FontSettingsWithNoFileOpenInsertNothing) {
  OpenConnected({QStringLiteral("top.txt")});
  modals_.Then<QDialog>([](QDialog* font) { font->accept(); });
  window_->FontSettingsAction()->trigger();
  EXPECT_TRUE(modals_.Done());
  EXPECT_EQ(Text(), QString());
  EXPECT_EQ(state_.WizardText, kFontBlock.join("\r\n") + "\r\n");
}

}  // namespace
