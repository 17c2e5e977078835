/*
 * Drives the editing window through EditorFixture to check its everyday tools, mostly by key
 * presses and triggered actions as a user would reach them. The tests queue answers for message
 * boxes and dialogs through modals_ with Answer and Then before the action that shows them, and
 * read what was shown through Texts and Details. Several tests change a setting or leave unsaved
 * work, reset window_ and open again, to check what the settings store and the recovery copies
 * give back. Changes made on disk are waited for with qWaitFor, which runs the event loop until
 * the condition holds or time runs out.
 */
#include <QAbstractItemView>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>

#include "EditorFixture.h"
#include "common/CommandTable.h"
#include "editor/project/EditorSettings.h"
#include "editor/project/RecoveryCopies.h"
#include "editor/ui/ReplaceDialog.h"

namespace {

// The editing window's daily tools: replace, go to line, the line numbers, wrapping, completion,
// adding files, changes on disk and the copies of unsaved edits.
class EditingToolsTest : public EditorFixture {
 protected:
  // Opens the project with the one script a.txt holding bytes, and opens the script.
  void OpenScript(const std::string& bytes) {
    WriteNovelFile(QStringLiteral("a.txt"), bytes);
    Open({QStringLiteral("a.txt")});
    DoubleClick(QStringLiteral("a.txt"));
  }

  ScriptEdit* Edit() { return window_->Text1(); }

  // Japanese text arrives in one key event carrying it, as an input method commits it.
  void TypeJapanese(const QString& text) {
    QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(Edit(), &typed);
  }
  // blockNumber counts from 0; adding 1 gives the file line counted from 1, the way the status
  // panel counts it.
  int CaretLine() { return Edit()->textCursor().blockNumber() + 1; }

  // setPosition in its default mode moves the anchor too, so this leaves a bare caret with no
  // selection.
  void PutCaret(int position) {
    QTextCursor caret = Edit()->textCursor();
    caret.setPosition(position);
    Edit()->setTextCursor(caret);
  }

  // Where the rows of a line (from 1) of the text lie in the gutter.
  QRect RowsOf(int line) {
    // Blocks are numbered from 0, hence line - 1. toAlignedRect rounds the line's rectangle
    // outward to whole pixels.
    return Edit()->LineGeometry(Edit()->document()->findBlockByNumber(line - 1)).toAlignedRect();
  }

  // The colour of the gutter beside the middle of a line (from 1) of the text.
  QColor GutterColourAt(int line) {
    // Samples pixel column 1 at the vertical middle of the line's rectangle, in an image grabbed
    // from the gutter, so the colour is the one actually painted.
    return Edit()->Gutter()->grab().toImage().pixelColor(1, RowsOf(line).center().y());
  }
};

TEST_F(EditingToolsTest, TheNewEntriesHaveTheirCaptionsAndShortcuts) {
  Open({});
  const struct {
    QAction* action;
    const char* caption;
    QKeySequence shortcut;
  } entries[] = {
      {window_->ReplaceAction(), "置換(&R)", QKeySequence(Qt::CTRL | Qt::Key_H)},
      {window_->GoToLineAction(), "行へ移動(&G)", QKeySequence(Qt::CTRL | Qt::Key_G)},
      {window_->LineNumbersAction(), "行番号(&L)", {}},
      {window_->WordWrapAction(), "右端で折り返す(&W)", {}},
      {window_->AddFilesAction(), "ファイルを追加...", {}},
      {window_->PlayFromCaretAction(), "ここから実行", QKeySequence(Qt::Key_F6)},
  };
  for (const auto& entry : entries) {
    EXPECT_EQ(entry.action->text(), QString::fromUtf8(entry.caption));
    // Entries without a shortcut are compared with an empty QKeySequence, so they must have none
    // at all.
    EXPECT_EQ(entry.action->shortcut(), entry.shortcut) << entry.caption;
  }
  // The file list carries the add-files action and shows its actions as its context menu.
  EXPECT_TRUE(window_->List1()->actions().contains(window_->AddFilesAction()));
  EXPECT_EQ(window_->List1()->contextMenuPolicy(), Qt::ActionsContextMenu);
}

TEST_F(EditingToolsTest, ReplaceOnceAndEverywhereMatchingCaseAsFindDoesAndUndoingAllAtOnce) {
  // The text holds "abc" twice and "ABC" once; the steps below rely on these positions.
  OpenScript("abc ABC abc\r\nxyz\r\n");
  QTest::keyClick(Edit(), Qt::Key_H, Qt::ControlModifier);
  ReplaceDialog* replace = window_->Replacer();
  ASSERT_TRUE(replace->isVisible());
  EXPECT_EQ(replace->windowTitle(), QStringLiteral("置換"));
  replace->FindBox()->setText(QStringLiteral("abc"));
  replace->ReplaceBox()->setText(QStringLiteral("Q"));
  // The first press finds, every further press replaces what it found and finds the next.
  replace->ReplaceButton()->click();
  // The first press only selects the first "abc"; the text, shown with '\n' for its line break, is
  // unchanged.
  EXPECT_EQ(Edit()->textCursor().selectedText(), QStringLiteral("abc"));
  EXPECT_EQ(Text(), QStringLiteral("abc ABC abc\nxyz"));
  replace->ReplaceButton()->click();
  EXPECT_EQ(Text(), QStringLiteral("Q ABC abc\nxyz"));
  // After the replace, the next match selected is "ABC", so the search does not tell case apart.
  EXPECT_EQ(Edit()->textCursor().selectedText(), QStringLiteral("ABC"));

  // Replace All turns both remaining matches into Q, reports a count of 2, and marks the window
  // title with '*' for unsaved changes.
  replace->ReplaceAllButton()->click();
  EXPECT_EQ(Text(), QStringLiteral("Q Q Q\nxyz"));
  EXPECT_EQ(replace->Outcome()->text(), QStringLiteral("2 件置換しました。"));
  EXPECT_TRUE(window_->windowTitle().endsWith(u'*'));
  // One undo takes back every replacement made by Replace All, which returns the text to the state
  // after the single replace.
  Edit()->undo();
  EXPECT_EQ(Text(), QStringLiteral("Q ABC abc\nxyz"));

  // For text that is not present, both Replace All and Find Next report it as not found, and the
  // text is unchanged.
  replace->FindBox()->setText(QStringLiteral("zzz"));
  replace->ReplaceAllButton()->click();
  EXPECT_EQ(replace->Outcome()->text(), QStringLiteral("「zzz」は見つかりません。"));
  replace->FindNextButton()->click();
  EXPECT_EQ(replace->Outcome()->text(), QStringLiteral("「zzz」は見つかりません。"));
  EXPECT_EQ(Text(), QStringLiteral("Q ABC abc\nxyz"));

  // Opened on a selection, the selection is what it looks for.
  replace->close();
  // In "Q ABC abc", positions 6 to 9 cover the last "abc". Opening Replace through its action
  // copies that selection into the find box, and no message box is shown.
  PutCaret(6);
  QTextCursor word = Edit()->textCursor();
  word.setPosition(9, QTextCursor::KeepAnchor);
  Edit()->setTextCursor(word);
  window_->ReplaceAction()->trigger();
  EXPECT_EQ(replace->FindBox()->text(), QStringLiteral("abc"));
  EXPECT_TRUE(modals_.Texts().isEmpty());
}

TEST_F(EditingToolsTest, GoToLineCountsFileLinesFromOneAlsoWhenLinesWrap) {
  // The first line is 400 characters long, so with wrapping on it takes more than one row, while
  // the dialog still counts three file lines.
  OpenScript(EncodeCp932(QString(400, QChar(u'あ')) + QStringLiteral("\r\n二\r\n三\r\n")));
  window_->WordWrapAction()->trigger();
  ASSERT_EQ(Edit()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  ASSERT_GT(Edit()->document()->firstBlock().layout()->lineCount(), 1);
  // The queued handler checks that the dialog offers 1 to 3, starting at 1, and then answers 2.
  modals_.Then<QInputDialog>([](QInputDialog* ask) {
    EXPECT_EQ(ask->windowTitle(), QStringLiteral("行へ移動"));
    EXPECT_EQ(ask->labelText(), QStringLiteral("行番号 (1 - 3):"));
    EXPECT_EQ(ask->intMinimum(), 1);
    EXPECT_EQ(ask->intMaximum(), 3);
    EXPECT_EQ(ask->intValue(), 1);
    ask->setIntValue(2);
    ask->accept();
  });
  QTest::keyClick(Edit(), Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(CaretLine(), 2);
  EXPECT_EQ(Edit()->textCursor().positionInBlock(), 0);
  EXPECT_EQ(window_->CaretPanel()->text(), QStringLiteral("2 行  1 列"));
  // Cancelled, the caret stays.
  modals_.Then<QInputDialog>([](QInputDialog* ask) { ask->reject(); });
  window_->GoToLineAction()->trigger();
  EXPECT_EQ(CaretLine(), 2);
  EXPECT_TRUE(modals_.Done());
}

TEST_F(EditingToolsTest, LineNumbersAreOnByDefaultMarkTheCaretLineAndTheSwitchIsRemembered) {
  OpenScript("one\r\ntwo\r\nthree\r\n");
  ScriptEdit* edit = Edit();
  EXPECT_TRUE(window_->LineNumbersAction()->isChecked());
  EXPECT_TRUE(edit->Gutter()->isVisible());
  EXPECT_GT(edit->GutterWidth(), 0);
  // The viewport starts after the frame plus the gutter's width, so the text never lies under the
  // numbers.
  EXPECT_EQ(edit->viewport()->x(), edit->frameWidth() + edit->GutterWidth());
  // The caret's line is marked, the others are not.
  const QColor plain = GutterColourAt(2);
  EXPECT_NE(GutterColourAt(1), plain);
  PutCaret(5);
  EXPECT_EQ(GutterColourAt(1), plain);
  EXPECT_NE(GutterColourAt(2), plain);

  // Turning the numbers off hides the gutter, gives the viewport back its place, and stores the
  // choice where ReadEditorView reads it.
  window_->LineNumbersAction()->trigger();
  EXPECT_FALSE(edit->Gutter()->isVisible());
  EXPECT_EQ(edit->viewport()->x(), edit->frameWidth());
  EXPECT_FALSE(ReadEditorView().lineNumbers);
  // A new window opened after the reset takes the switch from the settings rather than from the
  // default.
  window_.reset();
  Open({QStringLiteral("a.txt")});
  EXPECT_FALSE(window_->LineNumbersAction()->isChecked());
  EXPECT_FALSE(window_->Text1()->LineNumbersShown());
}

TEST_F(EditingToolsTest, WrappingIsOffByDefaultTheSwitchIsRememberedAndTheMarkCoversAWrappedLine) {
  // A first line of 300 characters takes several rows once wrapping is on.
  OpenScript(EncodeCp932(QString(300, QChar(u'長')) + QStringLiteral("\r\n短\r\n")));
  EXPECT_FALSE(window_->WordWrapAction()->isChecked());
  EXPECT_EQ(Edit()->lineWrapMode(), QPlainTextEdit::NoWrap);
  window_->WordWrapAction()->trigger();
  EXPECT_EQ(Edit()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_TRUE(ReadEditorView().wordWrap);
  // The first file line takes several rows; all of them carry its mark, as one line.
  const QRect rows = RowsOf(1);
  ASSERT_GT(Edit()->document()->firstBlock().layout()->lineCount(), 1);
  const QImage gutter = Edit()->Gutter()->grab().toImage();
  const QColor marked = gutter.pixelColor(1, rows.top() + 2);
  EXPECT_EQ(gutter.pixelColor(1, rows.bottom() - 2), marked);
  EXPECT_NE(GutterColourAt(2), marked);

  window_.reset();
  Open({QStringLiteral("a.txt")});
  EXPECT_TRUE(window_->WordWrapAction()->isChecked());
  EXPECT_EQ(window_->Text1()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

TEST_F(EditingToolsTest, CompletionOffersTheCommandTableNarrowedAsTypedAndInsertsTheColons) {
  OpenScript("\r\n");
  QCompleter* completer = Edit()->Completer();
  QTest::keyClicks(Edit(), QStringLiteral("<"));
  ASSERT_TRUE(completer->popup()->isVisible());
  // Typing '<' alone offers every command of the table.
  EXPECT_EQ(completer->completionCount(), CommandCount());
  // The narrowing ignores case: "setf" leaves the commands beginning "<SetF", in the order listed.
  QTest::keyClicks(Edit(), QStringLiteral("setf"));
  ASSERT_TRUE(completer->popup()->isVisible());
  QStringList offered;
  for (int row = 0; row < completer->completionCount(); ++row) {
    offered.append(completer->completionModel()->index(row, 0).data().toString());
  }
  EXPECT_EQ(offered, QStringList({"<SetFlag", "<SetFontBold", "<SetFontColor", "<SetFontItalic",
                                  "<SetFontShadowColor", "<SetFontSize"}));
  // Return takes "<SetFlag" and adds its colons. The caret ends at 9, just after the first colon,
  // where the first argument goes.
  QTest::keyClick(completer->popup(), Qt::Key_Return);
  EXPECT_FALSE(completer->popup()->isVisible());
  EXPECT_EQ(Text(), QStringLiteral("<SetFlag:::>"));
  EXPECT_EQ(Edit()->textCursor().positionInBlock(), 9);
  // The status bar names the arguments, the caret's one marked.
  EXPECT_EQ(window_->ArgumentPanel()->text(),
            QStringLiteral("<SetFlag:  【変数（変数 0〜99）】 : 値（数値）"));
  // Typing "3:" moves the caret into the second argument, so the mark moves to the value, and the
  // popup stays closed.
  QTest::keyClicks(Edit(), QStringLiteral("3:"));
  EXPECT_EQ(window_->ArgumentPanel()->text(),
            QStringLiteral("<SetFlag:  変数（変数 0〜99） : 【値（数値）】"));
  EXPECT_FALSE(completer->popup()->isVisible());

  // A command without arguments is inserted whole; Escape leaves what was typed.
  QTest::keyClick(Edit(), Qt::Key_End);
  QTest::keyClick(Edit(), Qt::Key_Return);
  QTest::keyClicks(Edit(), QStringLiteral("<Wait K"));
  // "<Wait K" matches two commands; Down then Tab yields "<Wait Keys>", which takes no arguments
  // and is inserted with its closing '>'.
  EXPECT_EQ(completer->completionCount(), 2);
  QTest::keyClick(completer->popup(), Qt::Key_Down);
  QTest::keyClick(completer->popup(), Qt::Key_Tab);
  EXPECT_EQ(Edit()->textCursor().block().text(), QStringLiteral("<Wait Keys>"));
  EXPECT_EQ(window_->ArgumentPanel()->text(), QStringLiteral("<Wait Keys>  引数なし"));
  QTest::keyClick(Edit(), Qt::Key_Return);
  QTest::keyClicks(Edit(), QStringLiteral("<Im"));
  ASSERT_TRUE(completer->popup()->isVisible());
  // Escape closes the popup and keeps "<Im" as typed. Since no command is complete, the argument
  // panel is empty.
  QTest::keyClick(completer->popup(), Qt::Key_Escape);
  EXPECT_FALSE(completer->popup()->isVisible());
  EXPECT_EQ(Edit()->textCursor().block().text(), QStringLiteral("<Im"));
  EXPECT_TRUE(window_->ArgumentPanel()->text().isEmpty());
  // Plain text offers nothing.
  QTest::keyClick(Edit(), Qt::Key_Return);
  // Text committed as an input method would commit it does not start a command, so no popup
  // appears.
  TypeJapanese(QStringLiteral("あいう"));
  EXPECT_EQ(Edit()->textCursor().block().text(), QStringLiteral("あいう"));
  EXPECT_FALSE(completer->popup()->isVisible());
}

TEST_F(EditingToolsTest, AddFilesTakesSeveralFilesByTheRulesOfADrop) {
  // The sources lie in the fixture's temporary folder, and a two.gif holding other bytes is
  // already in the project.
  Write(QStringLiteral("one.wav"), "RIFF");
  Write(QStringLiteral("two.gif"), "GIF");
  WriteNovelFile(QStringLiteral("two.gif"), "old");
  Open({});
  modals_.Then<QFileDialog>([this](QFileDialog* files) {
    EXPECT_EQ(files->fileMode(), QFileDialog::ExistingFiles);
    files->setDirectory(Folder());
    // Both files are chosen through the dialog's quoted list of names.
    files->selectFile(QStringLiteral("\"one.wav\" \"two.gif\""));
    static_cast<QDialog*>(files)->accept();
  });
  modals_.Answer(QMessageBox::Yes);  // add one.wav
  modals_.Answer(QMessageBox::Yes);  // add two.gif
  modals_.Answer(QMessageBox::No);   // but do not overwrite the one in the folder
  window_->AddFilesAction()->trigger();
  // There is one question per file, then the overwrite question for two.gif. Declining it keeps
  // the old bytes, so only one.wav joins the list, after the '+' entry for the project folder.
  EXPECT_EQ(modals_.Texts(),
            QStringList({"ファイルを追加してよろしいですか？", "ファイルを追加してよろしいですか？",
                         "「two.gif」は既にプロジェクトのフォルダにあります。上書きしますか？"}));
  EXPECT_EQ(ReadNovelFile(QStringLiteral("one.wav")), "RIFF");
  EXPECT_EQ(ReadNovelFile(QStringLiteral("two.gif")), "old");
  EXPECT_EQ(state_.List1.stringList(),
            (QStringList{u'+' + ProjectFolder(), QStringLiteral("one.wav")}));
  // Cancelled, nothing is asked or added.
  modals_.Then<QFileDialog>([](QFileDialog* files) { files->reject(); });
  window_->AddFilesAction()->trigger();
  // The count stays at the 3 questions from before.
  EXPECT_EQ(modals_.Texts().size(), 3);
}

TEST_F(EditingToolsTest, AChangeOnDiskIsReadAgainWithTheCaretKeptOnItsLine) {
  OpenScript("one\r\ntwo\r\nthree\r\n");
  PutCaret(9);  // line 3, column 2
  WriteNovelFile(QStringLiteral("a.txt"), "zero\r\none\r\ntwo!\r\nthree\r\n");
  ASSERT_TRUE(
      QTest::qWaitFor([this] { return Text() == QStringLiteral("zero\none\ntwo!\nthree"); }));
  EXPECT_EQ(CaretLine(), 3);
  EXPECT_EQ(Edit()->textCursor().positionInBlock(), 1);
  // A reload with no unsaved edits leaves the title without '*'.
  EXPECT_FALSE(window_->windowTitle().endsWith(u'*'));
  // Another change after that one is seen too.
  WriteNovelFile(QStringLiteral("a.txt"), "again\r\n");
  ASSERT_TRUE(QTest::qWaitFor([this] { return Text() == QStringLiteral("again"); }));
  // No question is asked for either change, as there were no unsaved edits.
  EXPECT_TRUE(modals_.Texts().isEmpty());
}

TEST_F(EditingToolsTest, AChangeOnDiskUnderUnsavedEditsAsksWhichToKeep) {
  OpenScript("one\r\n");
  QTest::keyClicks(Edit(), QStringLiteral("x"));
  // The queued No answers the question about the change on disk: the edits stay and the disk's
  // text is not loaded.
  modals_.Answer(QMessageBox::No);
  WriteNovelFile(QStringLiteral("a.txt"), "disk\r\n");
  ASSERT_TRUE(QTest::qWaitFor([this] { return modals_.Texts().size() == 1; }));
  EXPECT_TRUE(modals_.Texts()[0].startsWith(QStringLiteral("「a.txt」はほかのプログラムで変更")));
  EXPECT_EQ(Text(), QStringLiteral("xone"));
  // Kept: saving writes the edits without asking again.
  window_->SaveAction()->trigger();
  EXPECT_EQ(ReadNovelFile(QStringLiteral("a.txt")), "xone\r\n");
  EXPECT_EQ(modals_.Texts().size(), 1);

  QTest::keyClicks(Edit(), QStringLiteral("y"));
  // This time Yes loads the disk's text over the unsaved edit, and the '*' goes from the title.
  modals_.Answer(QMessageBox::Yes);
  WriteNovelFile(QStringLiteral("a.txt"), "disk\r\n");
  ASSERT_TRUE(QTest::qWaitFor([this] { return Text() == QStringLiteral("disk"); }));
  EXPECT_EQ(modals_.Texts().size(), 2);
  EXPECT_FALSE(window_->windowTitle().endsWith(u'*'));
}

TEST_F(EditingToolsTest, AScriptDeletedOnDiskIsMarkedAndSavingWritesItBack) {
  OpenScript("one\r\n");
  const QString caption = window_->windowTitle();
  ASSERT_TRUE(QFile::remove(ProjectFolder() + QStringLiteral("a.txt")));
  // DeletedOnDisk is waited for because the removal is noticed only while the event loop runs. The
  // title then gains the deleted mark, and the shown text stays.
  ASSERT_TRUE(QTest::qWaitFor([this] { return window_->DeletedOnDisk(); }));
  EXPECT_EQ(window_->windowTitle(), caption + QStringLiteral("（ディスク上で削除されています）"));
  EXPECT_EQ(Text(), QStringLiteral("one"));
  // Saving writes the file back and drops the mark from the title.
  window_->SaveAction()->trigger();
  EXPECT_EQ(ReadNovelFile(QStringLiteral("a.txt")), "one\r\n");
  EXPECT_EQ(window_->windowTitle(), caption);
  // Watched again: a change now is read.
  WriteNovelFile(QStringLiteral("a.txt"), "back\r\n");
  ASSERT_TRUE(QTest::qWaitFor([this] { return Text() == QStringLiteral("back"); }));
  EXPECT_TRUE(modals_.Texts().isEmpty());
}

TEST_F(EditingToolsTest, UnsavedEditsAreCopiedBesideTheSettingsAndOfferedAfterACrash) {
  OpenScript("saved\r\n");
  EXPECT_TRUE(window_->RecoveryTimer()->isActive());
  // The timer fires every 30000 ms, that is every 30 seconds, while a script is open.
  EXPECT_EQ(window_->RecoveryTimer()->interval(), 30000);
  const QString script = ProjectFolder() + QStringLiteral("a.txt");
  // The copy's path is derived from the script's full path and lies in the settings folder.
  const QString copy = RecoveryCopyPath(script);
  EXPECT_TRUE(copy.startsWith(SettingsFolder() + u'/'));
  // KeepRecoveryCopy is called directly instead of waiting 30 seconds for the timer.
  window_->KeepRecoveryCopy();
  EXPECT_FALSE(QFileInfo::exists(copy));  // nothing unsaved, nothing copied
  TypeJapanese(QStringLiteral("猫"));
  window_->KeepRecoveryCopy();
  ASSERT_TRUE(QFileInfo::exists(copy));
  // The copy is kept apart from the script, which still holds its saved text on disk.
  EXPECT_EQ(ReadNovelFile(QStringLiteral("a.txt")), "saved\r\n");

  // The window goes without closing, as in a crash; the next opening offers the copy.
  window_.reset();
  modals_.Answer(QMessageBox::Yes);
  Open({QStringLiteral("a.txt")});
  DoubleClick(QStringLiteral("a.txt"));
  // Answering Yes loads the copy's text and marks it unsaved. Saving then writes it in CP932 and
  // removes the copy.
  EXPECT_EQ(modals_.Texts(), QStringList{QStringLiteral("復元しますか？")});
  EXPECT_EQ(modals_.Details(), QStringList{script});
  EXPECT_EQ(Text(), QStringLiteral("猫saved"));
  EXPECT_TRUE(window_->windowTitle().endsWith(u'*'));
  window_->SaveAction()->trigger();
  EXPECT_EQ(ReadNovelFile(QStringLiteral("a.txt")), EncodeCp932(QStringLiteral("猫saved\r\n")));
  EXPECT_FALSE(QFileInfo::exists(copy));
}

TEST_F(EditingToolsTest, ACopyDeclinedOrOlderThanTheScriptIsRemoved) {
  WriteNovelFile(QStringLiteral("a.txt"), "saved\r\n");
  const QString script = ProjectFolder() + QStringLiteral("a.txt");
  const QString copy = RecoveryCopyPath(script);
  // A copy is written before the script is opened. Answering No to the question removes it, and
  // the saved text is shown.
  ASSERT_TRUE(WriteRecoveryCopy(script, QStringLiteral("edited")).isEmpty());
  modals_.Answer(QMessageBox::No);
  Open({QStringLiteral("a.txt")});
  DoubleClick(QStringLiteral("a.txt"));
  EXPECT_EQ(modals_.Texts(), QStringList{QStringLiteral("復元しますか？")});
  EXPECT_EQ(Text(), QStringLiteral("saved"));
  EXPECT_FALSE(QFileInfo::exists(copy));

  // A copy from before the script's last save is not offered.
  ASSERT_TRUE(WriteRecoveryCopy(script, QStringLiteral("old")).isEmpty());
  QFile file(copy);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  // The copy's time is set an hour back, before the script's last write. On the next opening it is
  // removed with no question, so the count stays at 1.
  ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                               QFileDevice::FileModificationTime));
  file.close();
  window_.reset();
  Open({QStringLiteral("a.txt")});
  DoubleClick(QStringLiteral("a.txt"));
  EXPECT_EQ(modals_.Texts().size(), 1);
  EXPECT_FALSE(QFileInfo::exists(copy));
}

}  // namespace
