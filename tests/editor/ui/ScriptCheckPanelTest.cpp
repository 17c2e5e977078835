/*
 * Drives the script check panel through the editor window that EditorFixture builds. Scripts are
 * written to disk, listed in a project with Open, and checked by triggering ScriptCheckAction.
 * Each row of the panel's list names a file and a line. Opening a row, whether by click, double
 * click, Enter or OpenRow, makes that file current in state_ and puts the text caret on that line.
 * The panel also tracks whether the editor's text has changed since the last check and checks
 * again after a save, and it forgets its findings when another project is opened.
 */
#include <QStatusBar>
#include <QTextBlock>

#include "EditorFixture.h"
#include "editor/ui/ScriptCheckPanel.h"

namespace {

using ScriptCheckPanelTest = EditorFixture;

// Rows are expected in the order p.QRX, sub.txt, top.txt, which is the order of their file names.
// sub.txt is not among the files given to Open, so its finding shows that a script named by File
// Change in top.txt is checked as well.
TEST_F(ScriptCheckPanelTest, ListsTheFindingsAndADoubleClickOpensTheScriptAtTheLine) {
  // The second line, <Imag>, is what the finding at top.txt:2 points to.
  WriteNovelFile(QStringLiteral("top.txt"), "<File Change to:sub.txt:-1:>\r\n<Imag>\r\n");
  WriteNovelFile(QStringLiteral("sub.txt"), "a\r\nb\r\n<Jump to:9001:>\r\n");
  // data.bin is listed in the project but adds no row, as the count of three below shows.
  WriteNovelFile(QStringLiteral("data.bin"), std::string(12000, '\0'));
  Open({QStringLiteral("top.txt"), QStringLiteral("gone.gif"), QStringLiteral("data.bin")});
  auto* panel = window_->findChild<ScriptCheckPanel*>();
  ASSERT_NE(panel, nullptr);
  // The panel exists from the start but stays hidden until the check is first run.
  EXPECT_FALSE(panel->isVisible());
  window_->ScriptCheckAction()->trigger();
  EXPECT_TRUE(panel->isVisible());
  QListWidget* list = panel->List();
  ASSERT_EQ(list->count(), 3);
  // The build would refuse the missing file listed on line 4 of the project file.
  EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral("p.QRX:4: エラー: ")));
  EXPECT_TRUE(list->item(1)->text().startsWith(QStringLiteral("sub.txt:3: エラー: ")));
  EXPECT_TRUE(list->item(2)->text().startsWith(QStringLiteral("top.txt:2: エラー: ")));

  // A real double click on the second row: sub.txt opens with the caret on its third line.
  const QRect row = list->visualItemRect(list->item(1));
  // Row 1 is sub.txt:3. The single click before the double click gives the list the sequence a
  // user's double click produces.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_EQ(state_.CurrentFile, QStringLiteral("sub.txt"));
  EXPECT_EQ(Text(), QStringLiteral("a\nb\n<Jump to:9001:>"));
  EXPECT_EQ(window_->Text1()->textCursor().blockNumber(), 2);

  // The third row is in another file: that one opens, at its line.
  panel->OpenRow(2);
  EXPECT_EQ(state_.CurrentFile, QStringLiteral("top.txt"));
  EXPECT_EQ(window_->Text1()->textCursor().blockNumber(), 1);
  // Switching files this way raised no message box, so modals_ kept no text.
  EXPECT_TRUE(modals_.Texts().isEmpty());
}

TEST_F(ScriptCheckPanelTest, ASingleClickGoesToTheLineAndEnterDoesToo) {
  WriteNovelFile(QStringLiteral("top.txt"), "<Wait Keys>\r\n<Imag>\r\n");
  WriteNovelFile(QStringLiteral("sub.txt"), "a\r\nb\r\n<Imag>\r\n");
  WriteNovelFile(QStringLiteral("data.bin"), std::string(12000, '\0'));
  Open({QStringLiteral("top.txt"), QStringLiteral("sub.txt"), QStringLiteral("data.bin")});
  window_->ScriptCheckAction()->trigger();
  QListWidget* list = window_->findChild<ScriptCheckPanel*>()->List();
  ASSERT_EQ(list->count(), 2);
  ASSERT_TRUE(list->item(0)->text().startsWith(QStringLiteral("sub.txt:3: ")));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(0)).center());
  EXPECT_EQ(state_.CurrentFile, QStringLiteral("sub.txt"));
  EXPECT_EQ(window_->Text1()->textCursor().blockNumber(), 2);
  // The single click also moves focus into the editor, so typing goes straight to the script.
  EXPECT_TRUE(window_->Text1()->hasFocus());

  // Focus is given back to the list because the click above moved it away, and Return must reach
  // the list to open row 1.
  list->setFocus();
  list->setCurrentRow(1);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(state_.CurrentFile, QStringLiteral("top.txt"));
  EXPECT_EQ(window_->Text1()->textCursor().blockNumber(), 1);
}

// Findings about a script that has been edited since say so; once the edits are saved (or undone)
// the scripts are checked again.
TEST_F(ScriptCheckPanelTest, EditsMarkTheFindingsStaleAndSavingChecksAgain) {
  WriteNovelFile(QStringLiteral("top.txt"), "<Imag>\r\n<Wait Keys>\r\n");
  WriteNovelFile(QStringLiteral("data.bin"), std::string(12000, '\0'));
  Open({QStringLiteral("top.txt"), QStringLiteral("data.bin")});
  DoubleClick(QStringLiteral("top.txt"));
  window_->ScriptCheckAction()->trigger();
  auto* panel = window_->findChild<ScriptCheckPanel*>();
  ASSERT_EQ(panel->List()->count(), 1);
  ASSERT_TRUE(panel->List()->item(0)->text().startsWith(QStringLiteral("top.txt:1: ")));
  EXPECT_EQ(panel->windowTitle(), QStringLiteral("スクリプトチェック"));

  // The faulty line is mended by typing: the findings are marked as older than the text.
  QTextCursor caret(window_->Text1()->document()->firstBlock());
  // Worked through: the end of block 0 is after the '>' of <Imag>, and one step left sits between
  // 'g' and '>'. Typing there turns the line into <Image Update:3:>, as asserted below.
  caret.movePosition(QTextCursor::EndOfBlock);
  caret.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, 1);
  window_->Text1()->setTextCursor(caret);
  QTest::keyClicks(window_->Text1(), QStringLiteral("e Update:3:"));
  ASSERT_EQ(window_->Text1()->document()->firstBlock().text(), QStringLiteral("<Image Update:3:>"));
  // Typing alone marks the findings stale and changes the title, but the old row stays in the list
  // until a check runs again.
  EXPECT_TRUE(panel->Stale());
  EXPECT_NE(panel->windowTitle(), QStringLiteral("スクリプトチェック"));
  EXPECT_EQ(panel->List()->count(), 1);

  window_->SaveAction()->trigger();
  // The wait lets events queued by the save run before the panel is examined.
  QTest::qWait(20);
  EXPECT_FALSE(panel->Stale());
  EXPECT_EQ(panel->windowTitle(), QStringLiteral("スクリプトチェック"));
  ASSERT_EQ(panel->List()->count(), 1);
  // With the line mended the new check finds nothing, so the list holds a single message row in
  // place of findings.
  EXPECT_EQ(panel->List()->item(0)->text(),
            QStringLiteral("スクリプトに問題は見つかりませんでした。"));

  // Undone back to the saved text: nothing is stale.
  QTest::keyClicks(window_->Text1(), QStringLiteral("x"));
  EXPECT_TRUE(panel->Stale());
  // Undoing the typed x brings the text back to what was saved, and the panel stops being stale
  // without another save.
  window_->Text1()->undo();
  QTest::qWait(20);
  EXPECT_FALSE(panel->Stale());
  EXPECT_TRUE(modals_.Texts().isEmpty());
}

// The check action saves unsaved edits before checking, so the file on disk is the one that gets
// checked.
TEST_F(ScriptCheckPanelTest, UnsavedEditsAreSavedAndCheckedAndACleanProjectSaysSo) {
  WriteNovelFile(QStringLiteral("top.txt"), "<Imag>\r\n");
  WriteNovelFile(QStringLiteral("data.bin"), std::string(12000, '\0'));
  Open({QStringLiteral("top.txt"), QStringLiteral("data.bin")});
  DoubleClick(QStringLiteral("top.txt"));
  window_->Text1()->setPlainText(QStringLiteral("<PTO>"));
  // Marks the replaced text as an unsaved edit for the window to save.
  window_->Text1()->document()->setModified(true);
  window_->ScriptCheckAction()->trigger();
  // The text is saved with a CRLF ending, as the scripts on disk are written.
  EXPECT_EQ(ReadNovelFile(QStringLiteral("top.txt")), "<PTO>\r\n");
  QListWidget* list = window_->findChild<ScriptCheckPanel*>()->List();
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("スクリプトに問題は見つかりませんでした。"));
  // Even the no-problems row opens a script, here top.txt, the one shown in the editor.
  window_->findChild<ScriptCheckPanel*>()->OpenRow(0);
  EXPECT_EQ(state_.CurrentFile, QStringLiteral("top.txt"));
}

// Opening a finding in another script also moves the selection in the project list to that
// script's row.
TEST_F(ScriptCheckPanelTest, TheListFollowsTheScriptAFindingOpens) {
  WriteNovelFile(QStringLiteral("top.txt"), "<Imag>\r\n");
  WriteNovelFile(QStringLiteral("sub.txt"), "<Imag>\r\n");
  WriteNovelFile(QStringLiteral("data.bin"), std::string(12000, '\0'));
  Open({QStringLiteral("top.txt"), QStringLiteral("sub.txt"), QStringLiteral("data.bin")});
  DoubleClick(QStringLiteral("top.txt"));
  window_->ScriptCheckAction()->trigger();
  QListWidget* list = window_->findChild<ScriptCheckPanel*>()->List();
  ASSERT_EQ(list->count(), 2);
  ASSERT_TRUE(list->item(0)->text().startsWith(QStringLiteral("sub.txt:1: ")));
  // Row 0 is sub.txt:1, while top.txt is the script open in the editor.
  const QRect row = list->visualItemRect(list->item(0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_EQ(state_.CurrentFile, QStringLiteral("sub.txt"));
  EXPECT_EQ(window_->List1()->currentIndex().row(), RowOf(QStringLiteral("sub.txt")));
}

TEST_F(ScriptCheckPanelTest, FindingsShowTheirWholeMessage) {
  const QString name = QStringLiteral("a_script_with_a_rather_long_name_of_its_own.txt");
  WriteNovelFile(name, "<Imag>\r\n<File Change to:a_file_that_is_not_there_at_all.txt:1:>\r\n");
  WriteNovelFile(QStringLiteral("data.bin"), std::string(12000, '\0'));
  Open({name, QStringLiteral("data.bin")});
  // The window is narrowed so that each finding, with its long file name, is wider than the list,
  // and rows must wrap rather than run off to the right.
  window_->resize(500, 400);
  window_->ScriptCheckAction()->trigger();
  // The wait lets the list lay out its rows at the new width.
  QTest::qWait(20);
  QListWidget* list = window_->findChild<ScriptCheckPanel*>()->List();
  ASSERT_GE(list->count(), 1);
  const int lineHeight = list->fontMetrics().height();
  for (int row = 0; row < list->count(); ++row) {
    const QString text = list->item(row)->text();
    // This guards the test itself, since a row that fits on one line would prove nothing about
    // wrapping.
    ASSERT_GT(list->fontMetrics().horizontalAdvance(text), list->viewport()->width()) << row;
    const QRect rect = list->visualItemRect(list->item(row));
    EXPECT_LE(rect.right(), list->viewport()->width()) << row;
    // With a 16-pixel line, for example, the row must be taller than 24 pixels, which a single
    // line cannot be.
    EXPECT_GT(rect.height(), lineHeight * 3 / 2) << row;  // wrapped onto further lines
  }
}

// Going back to the start dialog and accepting it resets the panel: it has no rows, it is hidden,
// and the status bar message is cleared.
TEST_F(ScriptCheckPanelTest, OpeningAnotherProjectForgetsTheFindings) {
  WriteNovelFile(QStringLiteral("top.txt"), "<Imag>\r\n");
  Open({QStringLiteral("top.txt")});
  window_->ScriptCheckAction()->trigger();
  auto* panel = window_->findChild<ScriptCheckPanel*>();
  ASSERT_GT(panel->List()->count(), 0);
  // The step is queued before the trigger because the start dialog runs modally inside it, and
  // Done then shows that the dialog did appear and was accepted.
  modals_.Then<StartDialog>([](StartDialog* start) { start->accept(); });
  window_->BackToStartAction()->trigger();
  EXPECT_TRUE(modals_.Done());
  EXPECT_EQ(panel->List()->count(), 0);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(window_->statusBar()->currentMessage().isEmpty());
}

}  // namespace
