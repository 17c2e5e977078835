/*
 * Keyboard-driven tests of the editing window and its dialogs. The fixture makes the window active
 * so that key presses reach the focused widget, and it finds menu entries by walking their
 * captions down from the menu bar. The tests cover Ctrl+L moving focus from the text to the file
 * list, going round the project's scripts with Ctrl+Tab and Ctrl+PageDown and their reverses,
 * saving when switching, the script menu, undo and redo, the Tab order in the new-file and
 * new-novel dialogs, and remembering the window's size. NeighbourScript and ProjectScripts are
 * also checked directly.
 */
#include <QMenuBar>
#include <QRadioButton>
#include <algorithm>

#include "EditorFixture.h"
#include "editor/ui/NewFileDialog.h"
#include "editor/ui/ScriptSwitching.h"

namespace {

// The editing window with the keyboard's focus in it, as an author at the keyboard has it.
class EditorKeyboardTest : public EditorFixture {
 protected:
  // Open only waits until the window is exposed, but hasFocus and the key presses below need an
  // active window, so this also activates it and waits for that.
  void OpenActive(const QStringList& names) {
    Open(names);
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  // The entry of the window's menus at a path of captions, or nullptr.
  QAction* Entry(const QStringList& path) {
    // Starts from the menu bar's top-level actions, and each caption narrows the search to the
    // matching action's submenu. Captions are compared exactly, including the & marker, as in
    // "ファイル(&F)". The first action with equal text wins, and an empty path gives nullptr.
    QList<QAction*> actions = window_->menuBar()->actions();
    QAction* found = nullptr;
    for (const QString& caption : path) {
      const auto at = std::find_if(actions.begin(), actions.end(),
                                   [&](QAction* action) { return action->text() == caption; });
      if (at == actions.end()) {
        return nullptr;
      }
      found = *at;
      // A matched action without a submenu leaves an empty list, so any caption after it makes the
      // walk return nullptr.
      actions = found->menu() != nullptr ? found->menu()->actions() : QList<QAction*>();
    }
    return found;
  }
};

TEST_F(EditorKeyboardTest, CtrlLTakesTheKeyboardFromTheTextToTheFileList) {
  WriteNovelFile(QStringLiteral("a.txt"), "a\r\n");
  OpenActive({QStringLiteral("a.txt"), QStringLiteral("bg.gif")});
  DoubleClick(QStringLiteral("a.txt"));
  ASSERT_TRUE(window_->Text1()->hasFocus());
  // Ctrl+L is sent to the text. Afterwards the list must hold the focus and the text must still
  // read "a", the file's "a\r\n" shown without its line ending, so the key typed nothing.
  QTest::keyClick(window_->Text1(), Qt::Key_L, Qt::ControlModifier);
  EXPECT_TRUE(window_->List1()->hasFocus());
  EXPECT_EQ(Text(), QStringLiteral("a"));
  // In the list the arrows and Enter open another file, and typing goes on in it.
  QTest::keyClick(window_->List1(), Qt::Key_Down);
  // Down and then Up come back to a.txt's row, which shows the arrows now act on the list that
  // took the focus.
  QTest::keyClick(window_->List1(), Qt::Key_Up);
  EXPECT_EQ(window_->List1()->currentIndex().row(), RowOf(QStringLiteral("a.txt")));
}

// One row of the parameterised table. Its name becomes the test's suffix, and visits gives the
// expected CurrentFile after each successive press.
struct SwitchCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  QStringList visits;  // the scripts open after each press, starting from "a.txt"
};

class ScriptSwitchKeyTest : public EditorKeyboardTest,
                            public testing::WithParamInterface<SwitchCase> {};

// bg.gif and music.mid sit between the scripts in the list, and the presses must pass over them.
// Each script holds its own first letter, so the final text shows which script the presses ended
// on.
TEST_P(ScriptSwitchKeyTest, KeysInTheTextGoRoundTheProjectsScripts) {
  const SwitchCase& c = GetParam();
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
    // std::string(name, 1) keeps only the first character, so "a.txt" is written as "a\r\n".
    WriteNovelFile(QString::fromLatin1(name), std::string(name, 1) + "\r\n");
  }
  OpenActive({QStringLiteral("a.txt"), QStringLiteral("bg.gif"), QStringLiteral("b.txt"),
              QStringLiteral("music.mid"), QStringLiteral("c.txt")});
  DoubleClick(QStringLiteral("a.txt"));
  for (const QString& expected : c.visits) {
    // The key goes to whatever has focus rather than straight to Text1, so each press also depends
    // on focus staying in the text after the previous switch.
    QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
    EXPECT_EQ(state_.CurrentFile, expected);
    EXPECT_TRUE(window_->Text1()->hasFocus());
  }
  // Typing goes on in the script the keys came to, and nothing of them was typed.
  QTest::keyClicks(window_->Text1(), QStringLiteral("x"));
  // The typed x lands before the script's content. For example, CtrlTab ends on a.txt, so the text
  // is "xa"; a stray Tab or letter from the switching keys would show up here.
  EXPECT_EQ(Text(), QStringLiteral("x") + c.visits.constLast().at(0));
}

// Ctrl+Tab wraps from c.txt back to a.txt. Shift+Tab reaches Qt as Key_Backtab, and going
// backwards from a.txt wraps first to c.txt.
INSTANTIATE_TEST_SUITE_P(
    Keys, ScriptSwitchKeyTest,
    testing::Values(
        SwitchCase{"CtrlTab", Qt::Key_Tab, Qt::ControlModifier, {"b.txt", "c.txt", "a.txt"}},
        SwitchCase{"CtrlPageDown", Qt::Key_PageDown, Qt::ControlModifier, {"b.txt", "c.txt"}},
        SwitchCase{"CtrlShiftTab",
                   Qt::Key_Backtab,
                   Qt::ControlModifier | Qt::ShiftModifier,
                   {"c.txt", "b.txt", "a.txt"}},
        SwitchCase{"CtrlPageUp", Qt::Key_PageUp, Qt::ControlModifier, {"c.txt", "b.txt"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorKeyboardTest, SwitchingSavesTheEditsOfTheScriptLeft) {
  WriteNovelFile(QStringLiteral("a.txt"), "a\r\n");
  WriteNovelFile(QStringLiteral("b.txt"), "b\r\n");
  OpenActive({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
  DoubleClick(QStringLiteral("a.txt"));
  // The cursor is moved to the end so that z follows the a; the saved file gets its CRLF line
  // ending back, giving "az\r\n".
  window_->Text1()->moveCursor(QTextCursor::End);
  QTest::keyClicks(window_->Text1(), QStringLiteral("z"));
  QTest::keyClick(window_->Text1(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(state_.CurrentFile, QStringLiteral("b.txt"));
  EXPECT_EQ(ReadNovelFile(QStringLiteral("a.txt")), "az\r\n");
}

TEST_F(EditorKeyboardTest, TheScriptMenuListsTheScriptsAndOpensTheOneChosen) {
  WriteNovelFile(QStringLiteral("a.txt"), "a\r\n");
  // The Japanese file name tests that non-ASCII names survive the list and the menu; its content
  // is written in CP932 like the project file's names.
  WriteNovelFile(QStringLiteral("第二章.txt"), EncodeCp932(QStringLiteral("二\r\n")));
  OpenActive({QStringLiteral("a.txt"), QStringLiteral("bg.gif"), QStringLiteral("第二章.txt")});
  DoubleClick(QStringLiteral("a.txt"));
  QAction* scripts =
      Entry({QStringLiteral("ファイル(&F)"), QStringLiteral("スクリプトを開く(&O)")});
  ASSERT_NE(scripts, nullptr);
  ASSERT_NE(scripts->menu(), nullptr);
  // The submenu is filled when it is about to show, so emitting the signal by hand fills it
  // without opening a popup.
  emit scripts->menu()->aboutToShow();
  QStringList listed;
  for (QAction* entry : scripts->menu()->actions()) {
    listed.append(entry->text());
  }
  EXPECT_EQ(listed, (QStringList{QStringLiteral("a.txt"), QStringLiteral("第二章.txt")}));
  // The entry for the open script, a.txt, is the checked one; bg.gif is not listed at all.
  EXPECT_TRUE(scripts->menu()->actions()[0]->isChecked());
  scripts->menu()->actions()[1]->trigger();
  EXPECT_EQ(state_.CurrentFile, QStringLiteral("第二章.txt"));
  EXPECT_EQ(Text(), QStringLiteral("二"));
  // The title joins the product name, the project file's path and the open script's name.
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("ZUNTAノベルエディタ ") + ProjectPath() +
                                        QStringLiteral(" - 第二章.txt"));
}

// Stepping +1 from the last script wraps to the first, and -1 from the first wraps to the last.
// With no script open, +1 starts at the first and -1 at the last, while an empty list gives an
// empty string. ProjectScripts keeps "A.TXT", so an upper-case extension still counts, and drops
// the other entries.
TEST(NeighbourScriptTest, GoesRoundAndStartsAtAnEndWhenNoneIsOpen) {
  const QStringList scripts{QStringLiteral("a.txt"), QStringLiteral("b.txt")};
  EXPECT_EQ(NeighbourScript(scripts, QStringLiteral("b.txt"), 1), QStringLiteral("a.txt"));
  EXPECT_EQ(NeighbourScript(scripts, QStringLiteral("a.txt"), -1), QStringLiteral("b.txt"));
  EXPECT_EQ(NeighbourScript(scripts, QString(), 1), QStringLiteral("a.txt"));
  EXPECT_EQ(NeighbourScript(scripts, QString(), -1), QStringLiteral("b.txt"));
  EXPECT_EQ(NeighbourScript({}, QString(), 1), QString());
  EXPECT_EQ(ProjectScripts(
                {QStringLiteral("+/novel/"), QStringLiteral("A.TXT"), QStringLiteral("b.gif")}),
            QStringList{QStringLiteral("A.TXT")});
}

TEST_F(EditorKeyboardTest, RedoBringsBackWhatUndoTookInTheTextAndFromTheMenu) {
  WriteNovelFile(QStringLiteral("a.txt"), "a\r\n");
  OpenActive({QStringLiteral("a.txt")});
  DoubleClick(QStringLiteral("a.txt"));
  window_->Text1()->moveCursor(QTextCursor::End);
  QTest::keyClicks(window_->Text1(), QStringLiteral("bc"));
  QAction* undo = Entry({QStringLiteral("編集(&E)"), QStringLiteral("元に戻す")});
  QAction* redo = Entry({QStringLiteral("編集(&E)"), QStringLiteral("やり直す")});
  ASSERT_NE(undo, nullptr);
  ASSERT_NE(redo, nullptr);
  // Redo is bound to Ctrl+Y, which the next press in the text relies on.
  EXPECT_EQ(redo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
  undo->trigger();
  ASSERT_EQ(Text(), QStringLiteral("a"));
  QTest::keyClick(window_->Text1(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Text(), QStringLiteral("abc"));
  undo->trigger();
  // The focus is moved to the list before redo is triggered from the menu: redo must still act on
  // the text and give the focus back to it.
  window_->List1()->setFocus();
  redo->trigger();
  EXPECT_EQ(Text(), QStringLiteral("abc"));
  EXPECT_TRUE(window_->Text1()->hasFocus());
}

// Both ways of starting a text are reached with Tab from the name, and the arrows choose.
TEST_F(EditorKeyboardTest, TheNewFileDialogsChoicesAreInTheTabOrder) {
  Open({QStringLiteral("top.txt")});
  NewFileDialog dialog(state_);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  dialog.NameBox()->setFocus();
  QList<QWidget*> reached;
  // Six Tab presses from the name box, recording each widget reached. Only the presence of both
  // options is required, not their place in the order.
  for (int i = 0; i < 6; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reached.append(QApplication::focusWidget());
  }
  EXPECT_TRUE(reached.contains(dialog.TemplateOption()));
  EXPECT_TRUE(reached.contains(dialog.WizardOption()));
  dialog.TemplateOption()->setFocus();
  // Down on a radio button moves the check to the next button in its group.
  QTest::keyClick(dialog.TemplateOption(), Qt::Key_Down);
  EXPECT_TRUE(dialog.WizardOption()->isChecked());
}

// In the new-novel frame Tab goes as the eye does: the name, its browse button, the two ways of
// starting the script, then OK.
TEST_F(EditorKeyboardTest, TheNewNovelChoicesComeBetweenTheNameAndOk) {
  StartDialog start(state_);
  start.show();
  start.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&start));
  // Choosing the new-novel option comes first, before the frame's fields are used.
  start.NewNovelOption()->click();
  start.NewNovelFileNameBox()->setFocus();
  QList<QWidget*> reached;
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reached.append(QApplication::focusWidget());
  }
  // Unlike the new-file dialog, the exact order of the widgets is checked here.
  EXPECT_EQ(reached, (QList<QWidget*>{start.BrowseSaveButton(), start.TemplateOption(),
                                      start.WizardOption(), start.MakeNewNovelButton()}));
}

TEST_F(EditorKeyboardTest, TheWindowsSizeIsRememberedForTheNextStart) {
  Open({});
  // A window built on the same state, before it is even shown, already has the size from when the
  // last one closed.
  window_->resize(700, 520);
  window_->close();
  window_ = std::make_unique<EditingWindow>(state_, start_.get());
  EXPECT_EQ(window_->size(), QSize(700, 520));
  window_->show();
  // Maximising the window is remembered as a state, separately from the size.
  window_->setWindowState(Qt::WindowMaximized);
  window_->close();
  window_ = std::make_unique<EditingWindow>(state_, start_.get());
  EXPECT_TRUE(window_->windowState() & Qt::WindowMaximized);
  window_->show();
  EXPECT_TRUE(window_->isMaximized());
  // Out of its maximised state it comes back to the size it had before.
  window_->showNormal();
  // Leaving the maximised state restores 700×520, the size it had before it was maximised.
  EXPECT_EQ(window_->size(), QSize(700, 520));
}

}  // namespace
