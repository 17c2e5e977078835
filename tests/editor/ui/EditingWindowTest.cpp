/*
 * Tests for the editing window, run through EditorFixture. Open builds a project with the given
 * rows and shows window_. DoubleClick, Select and RowOf act on the list model state_.List1, and
 * ReadNovelFile and p.QRX show what reached disk. modals_ queues answers for message boxes
 * (Answer) and handlers for dialogs (Then<T>), records each box's text and detail, and Done
 * reports whether everything queued was used. Answers and handlers must be queued before the step
 * that raises the box, in the order the boxes appear. The tests check the caption, the text box,
 * the list, the status panels and the files written.
 */
#include <sys/stat.h>

#include <QFontDialog>
#include <QInputDialog>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QUrl>

#include "EditorFixture.h"
#include "FullDisk.h"
#include "editor/project/EditorSettings.h"
#include "editor/ui/NewFileDialog.h"
#include "editor/ui/NewTextEntries.h"

namespace {

using EditingWindowTest = EditorFixture;

// The menu entry at a path of captions, or nullptr.
QAction* Entry(QMenuBar* bar, const QStringList& path) {
  // The search starts from the top-level menus, and each caption narrows it to the submenu of the
  // action it matched.
  QList<QAction*> actions = bar->actions();
  QAction* found = nullptr;
  for (const QString& caption : path) {
    // Reset at each level, so a caption missing at that level gives nullptr rather than the action
    // matched one level up.
    found = nullptr;
    for (QAction* action : actions) {
      if (action->text() == caption) {
        found = action;
        break;
      }
    }
    if (found == nullptr) {
      return nullptr;
    }
    // An action with no submenu leaves an empty list, so any further caption fails; for example
    // {"ファイル(&F)", "新規作成(&N)", "x"} returns nullptr.
    actions = found->menu() != nullptr ? found->menu()->actions() : QList<QAction*>();
  }
  // An empty path never enters the loop and returns nullptr.
  return found;
}

TEST_F(EditingWindowTest, LoadStepShowsTheListAndNoOpenFile) {
  // top.txt is listed twice. The list shows the folder row "+folder" first, then each name once,
  // in first-seen order.
  Open({QStringLiteral("top.txt"), QStringLiteral("black.gif"), QStringLiteral("top.txt")});
  // With no file open the caption has a space inside the name ("ZUNTA ノベルエディタ"). With a file open
  // it takes the other form, "ZUNTAノベルエディタ " + path + " - " + file.
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("ZUNTA ノベルエディタ"));
  EXPECT_FALSE(window_->Text1()->isEnabled());
  EXPECT_EQ(state_.List1.stringList(),
            (QStringList{u'+' + ProjectFolder(), QStringLiteral("top.txt"),
                         QStringLiteral("black.gif")}));
  EXPECT_EQ(window_->CapsPanel()->text(), QStringLiteral("CAPS"));
  EXPECT_EQ(window_->DatePanel()->text(),
            QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
  // The preview box is painted with this background before any picture is shown.
  EXPECT_EQ(window_->Picture1()->palette().color(QPalette::Window), QColor(192, 192, 255));
}

TEST_F(EditingWindowTest, EveryMenuEntryHasItsCaptionAndShortcut) {
  Open({});
  QMenuBar* bar = window_->menuBar();
  // An empty shortcut in this table means the entry must have no shortcut at all.
  const struct {
    QStringList path;
    QKeySequence shortcut;
  } entries[] = {
      {{"ファイル(&F)", "新規作成(&N)"}, {}},
      {{"ファイル(&F)", "保存(&S)"}, QKeySequence(Qt::CTRL | Qt::Key_S)},
      {{"ファイル(&F)", "保存前に復帰(&R)"}, {}},
      {{"ファイル(&F)", "終了(&X)"}, {}},
      {{"編集(&E)", "元に戻す"}, {}},
      {{"編集(&E)", "コピー"}, {}},
      {{"編集(&E)", "切り取り"}, {}},
      {{"編集(&E)", "張り付け"}, {}},
      {{"編集(&E)", "検索(&F)"}, QKeySequence(Qt::CTRL | Qt::Key_F)},
      {{"編集(&E)", "次を検索(&N)"}, QKeySequence(Qt::Key_F3)},
      {{"プロジェクト(&P)", "起動画面に戻る(&N)"}, QKeySequence(Qt::CTRL | Qt::Key_P)},
      {{"プロジェクト(&P)", "プロジェクトを上書き保存"}, {}},
      {{"実行(&R)", "コンパイル後実行"}, QKeySequence(Qt::Key_F5)},
      {{"実行(&R)", "別名コンパイル"}, {}},
      {{"ツール(&T)", "オートインポート"}, {}},
      {{"ツール(&T)", "フォントオプション(&O)"}, {}},
      {{"ツール(&T)", "スクリプトチェック"}, {}},
      {{"コマンド(&C)", "一般(&G)", "フォント設定(&F)"}, {}},
  };
  for (const auto& entry : entries) {
    QAction* action = Entry(bar, entry.path);
    // ASSERT ends the test at the first missing entry, and the message names the path joined with
    // '/'.
    ASSERT_NE(action, nullptr) << entry.path.join(u'/').toStdString();
    EXPECT_EQ(action->shortcut(), entry.shortcut) << entry.path.join(u'/').toStdString();
  }
  const QStringList menus{QStringLiteral("ファイル(&F)"),     QStringLiteral("編集(&E)"),
                          QStringLiteral("プロジェクト(&P)"), QStringLiteral("実行(&R)"),
                          QStringLiteral("ツール(&T)"),       QStringLiteral("コマンド(&C)")};
  QStringList shown;
  for (QAction* action : bar->actions()) {
    shown.append(action->text());
  }
  // The menu bar holds exactly these six menus, in this order.
  EXPECT_EQ(shown, menus);
  // The accessors return the very QAction objects in the menus, so tests that trigger an accessor
  // also cover the menu entry.
  EXPECT_EQ(window_->NewFileAction(), Entry(bar, {"ファイル(&F)", "新規作成(&N)"}));
  EXPECT_EQ(window_->CompileAndRunAction(), Entry(bar, {"実行(&R)", "コンパイル後実行"}));
  EXPECT_EQ(window_->CompileAsAction(), Entry(bar, {"実行(&R)", "別名コンパイル"}));
  EXPECT_EQ(window_->AutoImportAction(), Entry(bar, {"ツール(&T)", "オートインポート"}));
  EXPECT_EQ(window_->ScriptCheckAction(), Entry(bar, {"ツール(&T)", "スクリプトチェック"}));
  EXPECT_EQ(window_->FontSettingsAction(),
            Entry(bar, {"コマンド(&C)", "一般(&G)", "フォント設定(&F)"}));
}

// The name and size are written to the font records before Open. The written pair is what the
// records hold after Open has read them back.
struct FontCase {
  const char* name;
  const char* size;
  const char* writtenName;
  const char* writtenSize;
};

class EditorFontTest : public EditorFixture, public testing::WithParamInterface<FontCase> {};

TEST_P(EditorFontTest, LoadStepReadsAndWritesBackTheFontRecords) {
  WriteEditorFont({QString::fromUtf8(GetParam().name), QString::fromUtf8(GetParam().size)});
  Open({});
  EXPECT_EQ(ReadEditorFont().name, QString::fromUtf8(GetParam().writtenName));
  EXPECT_EQ(ReadEditorFont().size, QString::fromUtf8(GetParam().writtenSize));
}

// An empty name falls back to ＭＳ ゴシック. An empty, zero, non-numeric or negative size falls back to
// " 12". " 15" is kept as it is, and "13" comes back as " 12.75". Every written size has a leading
// space.
INSTANTIATE_TEST_SUITE_P(Cases, EditorFontTest,
                         testing::Values(FontCase{"", "", "ＭＳ ゴシック", " 12"},
                                         FontCase{"", "0", "ＭＳ ゴシック", " 12"},
                                         FontCase{"IPAGothic", "abc", "IPAGothic", " 12"},
                                         FontCase{"IPAGothic", " 15", "IPAGothic", " 15"},
                                         FontCase{"IPAGothic", "13", "IPAGothic", " 12.75"},
                                         FontCase{"IPAGothic", "-4", "IPAGothic", " 12"}));

TEST_F(EditingWindowTest, TheEditorFontStandsInForTheWindowsFace) {
  Open({});
  // QFontInfo reports the face actually resolved. The stored face is not expected to resolve here,
  // so either of two available families passes.
  const QFontInfo font(window_->Text1()->font());
  EXPECT_TRUE(font.family() == QStringLiteral("IPAGothic") ||
              font.family() == QStringLiteral("Ume Gothic"))
      << font.family().toStdString();
  // 16 px matches the 12 pt default at 4/3 px per point. The chooser test below sees 15 pt become
  // 20 px at the same ratio.
  EXPECT_EQ(font.pixelSize(), 16);
}

TEST_F(EditingWindowTest, FontChooserSetsTheEditorFontAndCancelKeepsIt) {
  Open({});
  // The handler runs when the font chooser opens. Accepting it writes the chosen face and size to
  // the records and applies them to the text box.
  modals_.Then<QFontDialog>([](QFontDialog* chooser) {
    QFont font(QStringLiteral("IPAGothic"));
    font.setPointSizeF(15);
    chooser->setCurrentFont(font);
    chooser->accept();
  });
  window_->EditorFontAction()->trigger();
  EXPECT_EQ(ReadEditorFont().name, QStringLiteral("IPAGothic"));
  EXPECT_EQ(ReadEditorFont().size, QStringLiteral(" 15"));
  EXPECT_EQ(QFontInfo(window_->Text1()->font()).pixelSize(), 20);

  // The second opening must start from the 15 pt chosen before. Rejecting it must leave the
  // records untouched.
  modals_.Then<QFontDialog>([](QFontDialog* chooser) {
    EXPECT_EQ(chooser->currentFont().pointSizeF(), 15);
    chooser->reject();
  });
  window_->EditorFontAction()->trigger();
  // Done confirms that both queued chooser handlers ran.
  EXPECT_TRUE(modals_.Done());
  EXPECT_EQ(ReadEditorFont().size, QStringLiteral(" 15"));
}

TEST_F(EditingWindowTest, DoubleClickOpensATextAndSetsTheCaption) {
  // The file is stored as CP932 with CRLF endings. The text box shows it with LF and without the
  // final line break.
  WriteNovelFile(QStringLiteral("top.txt"),
                 EncodeCp932(QStringLiteral("一行目\r\n<Wait Keys>\r\n")));
  Open({QStringLiteral("top.txt")});
  DoubleClick(QStringLiteral("top.txt"));
  EXPECT_TRUE(window_->Text1()->isEnabled());
  EXPECT_EQ(Text(), QStringLiteral("一行目\n<Wait Keys>"));
  EXPECT_EQ(state_.CurrentFile, QStringLiteral("top.txt"));
  EXPECT_EQ(window_->windowTitle(),
            QStringLiteral("ZUNTAノベルエディタ ") + ProjectPath() + QStringLiteral(" - top.txt"));
  // A successful open shows no box.
  EXPECT_TRUE(modals_.Texts().isEmpty());
}

TEST_F(EditingWindowTest, ARealDoubleClickOnTheListOpensTheRow) {
  WriteNovelFile(QStringLiteral("top.txt"), "x\r\n");
  Open({QStringLiteral("top.txt")});
  QListView* list = window_->List1();
  // Row 1 is the first file, because row 0 is always the folder row. A single click comes first so
  // that the double click lands on a selected row.
  const QRect row = list->visualRect(state_.List1.index(1));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_EQ(Text(), QStringLiteral("x"));
}

TEST_F(EditingWindowTest, DoubleClickOnTheFolderRowOnlyRebuilds) {
  Open({QStringLiteral("a.txt")});
  // p.QRX is rewritten behind the window's back. Its lines are an executable name, the folder,
  // then one file name per line.
  WriteNovelFile(QStringLiteral("p.QRX"),
                 "Novel.EXE\r\n" + ProjectFolder().toStdString() + "\r\na.txt\r\nb.gif\r\n");
  // Double-clicking the folder row rereads p.QRX, so b.gif appears at row 2 and no file is opened.
  DoubleClick(u'+' + ProjectFolder());
  EXPECT_EQ(RowOf(QStringLiteral("b.gif")), 2);
  // Row -1 changes nothing: the caption and the disabled text box stay as they were.
  window_->DoubleClickRow(-1);
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("ZUNTA ノベルエディタ"));
  EXPECT_FALSE(window_->Text1()->isEnabled());
}

TEST_F(EditingWindowTest, MissingTextIsMadeFromTheTemplate) {
  Open({QStringLiteral("new.txt")});
  // One Ok is queued for the notice that the file is missing. The new file takes the template's
  // content, "<Wait Keys>\r\n".
  modals_.Answer(QMessageBox::Ok);
  DoubleClick(QStringLiteral("new.txt"));
  EXPECT_EQ(modals_.Texts(), QStringList{QStringLiteral("ファイルがありません。作成します。")});
  EXPECT_EQ(ReadNovelFile(QStringLiteral("new.txt")), "<Wait Keys>\r\n");
  EXPECT_EQ(Text(), QStringLiteral("<Wait Keys>"));
}

TEST_F(EditingWindowTest, MissingTemplateIsReportedAndNothingChanges) {
  // Without bin/hinagata.txt there are two boxes: the missing-file notice, then an error naming
  // the template.
  QFile::remove(Path(QStringLiteral("bin/hinagata.txt")));
  Open({QStringLiteral("new.txt")});
  modals_.Answer(QMessageBox::Ok);
  modals_.Answer(QMessageBox::Ok);
  DoubleClick(QStringLiteral("new.txt"));
  ASSERT_EQ(modals_.Texts().size(), 2);
  EXPECT_TRUE(modals_.Texts()[1].contains(QStringLiteral("hinagata.txt")));
  // A failed template copy leaves no file behind and the window still with nothing open.
  EXPECT_FALSE(QFileInfo::exists(ProjectFolder() + QStringLiteral("new.txt")));
  EXPECT_FALSE(window_->Text1()->isEnabled());
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("ZUNTA ノベルエディタ"));
}

TEST_F(EditingWindowTest, SwitchingFilesSavesTheEditsFirst) {
  WriteNovelFile(QStringLiteral("a.txt"), "a\r\n");
  WriteNovelFile(QStringLiteral("b.txt"), "b\r\n");
  Open({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
  DoubleClick(QStringLiteral("a.txt"));
  window_->Text1()->moveCursor(QTextCursor::End);
  // Text is typed at the end of "a". Switching rows must write "abc\r\n", with CRLF restored,
  // before b.txt loads, and nothing is asked.
  QTest::keyClicks(window_->Text1(), QStringLiteral("bc"));
  DoubleClick(QStringLiteral("b.txt"));
  EXPECT_EQ(ReadNovelFile(QStringLiteral("a.txt")), "abc\r\n");
  EXPECT_EQ(Text(), QStringLiteral("b"));
  DoubleClick(QStringLiteral("a.txt"));
  EXPECT_EQ(Text(), QStringLiteral("abc"));
}

TEST_F(EditingWindowTest, OtherRowsOnlyChangeTheCaption) {
  WriteNovelFile(QStringLiteral("a.txt"), "a\r\n");
  Open({QStringLiteral("bgm.mid"), QStringLiteral("bg.gif")});
  // A .mid row only sets the caption, and its file part is left empty.
  DoubleClick(QStringLiteral("bgm.mid"));
  EXPECT_EQ(window_->windowTitle(),
            QStringLiteral("ZUNTAノベルエディタ ") + ProjectPath() + QStringLiteral(" - "));
  DoubleClick(QStringLiteral("bg.gif"));  // no text open: nothing is asked
  EXPECT_TRUE(modals_.Texts().isEmpty());
  EXPECT_FALSE(window_->Text1()->isEnabled());
}

TEST_F(EditingWindowTest, PictureRowInsertsTheLoadAndDrawLinesAboveTheCaretLine) {
  WriteNovelFile(QStringLiteral("a.txt"), "first\r\nsecond\r\n");
  Open({QStringLiteral("a.txt"), QStringLiteral("bg.gif")});
  DoubleClick(QStringLiteral("a.txt"));
  // Position 6 is the start of "second", because "first\n" is 6 characters. Columns 0, 1 and 3
  // must all put the two lines above the caret's line, not at the caret.
  for (int column : {0, 1, 3}) {
    QTextCursor cursor = window_->Text1()->textCursor();
    cursor.setPosition(6 + column);  // in "second"
    window_->Text1()->setTextCursor(cursor);
    modals_.Answer(QMessageBox::Yes);
    DoubleClick(QStringLiteral("bg.gif"));
    EXPECT_EQ(modals_.Texts().last(),
              QStringLiteral("テキストのカーソル位置に読み込み命令と描画命令を挿入しますか？"));
    EXPECT_EQ(Text(),
              QStringLiteral("first\n<Image Load:bg.gif:>\n<Image Draw:0:0:640:480:0:0:>\nsecond"))
        << column;
    // Undo restores "first\nsecond" before the next column is tried.
    window_->Text1()->undo();
  }
  // No leaves the text unchanged.
  modals_.Answer(QMessageBox::No);
  DoubleClick(QStringLiteral("bg.gif"));
  EXPECT_EQ(Text(), QStringLiteral("first\nsecond"));
}

TEST_F(EditingWindowTest, NamesOutsideTheFolderAreNeverOpenedOrDeleted) {
  Write(QStringLiteral("outside.txt"), "secret\r\n");
  // The first name climbs out of the folder and the second is absolute; neither may be opened or
  // deleted.
  Open({QStringLiteral("../outside.txt"), Path(QStringLiteral("outside.txt"))});
  for (const QString& name :
       {QStringLiteral("../outside.txt"), Path(QStringLiteral("outside.txt"))}) {
    // Each name gives four boxes: one refusing the open (Ok), then two delete questions (Yes, Yes)
    // and a closing notice (Ok). The row goes away, but the file is kept.
    modals_.Answer(QMessageBox::Ok);
    DoubleClick(name);
    EXPECT_FALSE(window_->Text1()->isEnabled()) << name.toStdString();
    modals_.Answer(QMessageBox::Yes);
    modals_.Answer(QMessageBox::Yes);
    modals_.Answer(QMessageBox::Ok);
    window_->DeleteRow(RowOf(name));
    EXPECT_EQ(RowOf(name), -1);
  }
  // 4 boxes for each of 2 names makes 8. Box 0 is the first name's refusal and box 4 is the
  // second's, and each explains its own reason.
  EXPECT_EQ(modals_.Texts().size(), 8);
  EXPECT_TRUE(modals_.Texts()[0].contains(QStringLiteral("フォルダの外")))
      << modals_.Texts()[0].toStdString();
  EXPECT_TRUE(modals_.Texts()[4].contains(QStringLiteral("絶対パス")))
      << modals_.Texts()[4].toStdString();
  // The file outside the folder keeps its content even though both delete questions were answered
  // Yes.
  EXPECT_EQ(Read(QStringLiteral("outside.txt")), "secret\r\n");
}

TEST_F(EditingWindowTest, ModifiedTextIsMarkedInTheCaption) {
  WriteNovelFile(QStringLiteral("a.txt"), "a\r\n");
  Open({QStringLiteral("a.txt")});
  DoubleClick(QStringLiteral("a.txt"));
  const QString caption = window_->windowTitle();
  // Typing marks the caption with '*', and a successful save removes the mark and writes CRLF
  // endings.
  QTest::keyClicks(window_->Text1(), QStringLiteral("x"));
  EXPECT_EQ(window_->windowTitle(), caption + u'*');
  window_->SaveAction()->trigger();
  EXPECT_EQ(window_->windowTitle(), caption);
  EXPECT_EQ(ReadNovelFile(QStringLiteral("a.txt")), "xa\r\n");
}

TEST_F(EditingWindowTest, FailedSaveKeepsTheTextMarkedAsModified) {
  WriteNovelFile(QStringLiteral("a.txt"), "a\r\n");
  Open({QStringLiteral("a.txt")});
  DoubleClick(QStringLiteral("a.txt"));
  QTest::keyClicks(window_->Text1(), QStringLiteral("x"));
  QFile::remove(ProjectFolder() + QStringLiteral("a.txt"));
  // A folder with the file's name makes the write fail.
  QDir(ProjectFolder()).mkdir(QStringLiteral("a.txt"));  // a folder in the file's place
  modals_.Answer(QMessageBox::Ok);
  window_->SaveAction()->trigger();
  // The failure is reported once, naming the full path. The text and the '*' mark are both kept.
  ASSERT_EQ(modals_.Texts().size(), 1);
  EXPECT_TRUE(modals_.Texts()[0].contains(ProjectFolder() + QStringLiteral("a.txt")));
  EXPECT_EQ(Text(), QStringLiteral("xa"));
  EXPECT_TRUE(window_->windowTitle().endsWith(u'*'));
}

TEST_F(EditingWindowTest, AFullDiskKeepsTheFileAndTheTextMarkedAsModified) {
  FullDisk disk(ProjectFolder());
  WriteNovelFile(QStringLiteral("a.txt"), "a\r\n");
  Open({QStringLiteral("a.txt")});
  DoubleClick(QStringLiteral("a.txt"));
  // Fill leaves too little space, and TooMuch is more text than can then be written.
  disk.Fill();
  window_->Text1()->insertPlainText(QString::fromStdString(FullDisk::TooMuch()));
  modals_.Answer(QMessageBox::Ok);
  window_->SaveAction()->trigger();
  ASSERT_EQ(modals_.Texts().size(), 1);
  // The box ends with the disk's own reason.
  EXPECT_TRUE(modals_.Texts()[0].endsWith(disk.Reason())) << modals_.Texts()[0].toStdString();
  // The file on disk keeps its old content, so a failed save does not leave it truncated.
  EXPECT_EQ(ReadNovelFile(QStringLiteral("a.txt")), "a\r\n");
  EXPECT_TRUE(window_->windowTitle().endsWith(u'*'));
}

// Another program changed the open file: saving asks first, and No keeps its change.
TEST_F(EditingWindowTest, SavingOverAChangeOnDiskAsksFirst) {
  WriteNovelFile(QStringLiteral("a.txt"), "a\r\n");
  Open({QStringLiteral("a.txt")});
  DoubleClick(QStringLiteral("a.txt"));
  QTest::keyClicks(window_->Text1(), QStringLiteral("x"));
  // This write after opening makes the file on disk differ from what the window last read or
  // wrote.
  WriteNovelFile(QStringLiteral("a.txt"), "a\r\nadded elsewhere\r\n");
  // No must leave the other program's change in place and keep the '*' mark.
  modals_.Answer(QMessageBox::No);
  window_->SaveAction()->trigger();
  ASSERT_EQ(modals_.Texts().size(), 1);
  EXPECT_TRUE(modals_.Texts()[0].startsWith(QStringLiteral("「a.txt」はほかのプログラムで変更")));
  EXPECT_EQ(ReadNovelFile(QStringLiteral("a.txt")), "a\r\nadded elsewhere\r\n");
  EXPECT_TRUE(window_->windowTitle().endsWith(u'*'));
  // Yes overwrites the change with the window's text.
  modals_.Answer(QMessageBox::Yes);
  window_->SaveAction()->trigger();
  EXPECT_EQ(ReadNovelFile(QStringLiteral("a.txt")), "xa\r\n");
  EXPECT_FALSE(window_->windowTitle().endsWith(u'*'));
  // Saved by this window, the file is its own again: no question.
  QTest::keyClicks(window_->Text1(), QStringLiteral("y"));
  window_->SaveAction()->trigger();
  // Still two boxes, so the save after the window's own write asks nothing.
  EXPECT_EQ(modals_.Texts().size(), 2);
  EXPECT_EQ(ReadNovelFile(QStringLiteral("a.txt")), "xya\r\n");
}

// The three paths that leave the open text: closing the window, "終了(&X)" and
// "起動画面に戻る(&N)".
enum class Leave { Close, Exit, BackToStart };

// One way of leaving the text, and the answer given to the save question.
struct LeaveCase {
  Leave how;
  QMessageBox::StandardButton answer;
};

class UnsavedTextTest : public EditorFixture, public testing::WithParamInterface<LeaveCase> {};

TEST_P(UnsavedTextTest, AsksBeforeTheTextIsLeft) {
  WriteNovelFile(QStringLiteral("a.txt"), "a\r\n");
  Open({QStringLiteral("a.txt")});
  DoubleClick(QStringLiteral("a.txt"));
  QTest::keyClicks(window_->Text1(), QStringLiteral("x"));
  modals_.Answer(GetParam().answer);
  // Only BackToStart brings up the start dialog after the question, and only when the question was
  // not cancelled. The handler rejects it.
  if (GetParam().answer != QMessageBox::Cancel && GetParam().how == Leave::BackToStart) {
    modals_.Then<StartDialog>([](StartDialog* start) { start->reject(); });
  }
  switch (GetParam().how) {
    case Leave::Close:
      window_->close();
      break;
    case Leave::Exit:
      window_->ExitAction()->trigger();
      break;
    case Leave::BackToStart:
      window_->BackToStartAction()->trigger();
      break;
  }
  // Every case asks the same single question, and Done confirms that any queued start-dialog
  // handler ran.
  EXPECT_EQ(modals_.Texts(), QStringList{QStringLiteral("変更を保存しますか？")});
  EXPECT_TRUE(modals_.Done());
  const bool saved = GetParam().answer == QMessageBox::Yes;
  EXPECT_EQ(ReadNovelFile(QStringLiteral("a.txt")), saved ? "xa\r\n" : "a\r\n");
  // The window stays shown only after Cancel. The BackToStart cases here reject the start dialog.
  EXPECT_EQ(window_->isVisible(), GetParam().answer == QMessageBox::Cancel);
  if (GetParam().answer == QMessageBox::Cancel) {
    EXPECT_EQ(Text(), QStringLiteral("xa"));
  }
}

// Eight cases: Close and BackToStart with Yes, No and Cancel, and Exit with Yes and Cancel.
INSTANTIATE_TEST_SUITE_P(Cases, UnsavedTextTest,
                         testing::Values(LeaveCase{Leave::Close, QMessageBox::Yes},
                                         LeaveCase{Leave::Close, QMessageBox::No},
                                         LeaveCase{Leave::Close, QMessageBox::Cancel},
                                         LeaveCase{Leave::Exit, QMessageBox::Yes},
                                         LeaveCase{Leave::Exit, QMessageBox::Cancel},
                                         LeaveCase{Leave::BackToStart, QMessageBox::Yes},
                                         LeaveCase{Leave::BackToStart, QMessageBox::No},
                                         LeaveCase{Leave::BackToStart, QMessageBox::Cancel}));

// The caption named the project and file left behind until another file was opened; then it
// lost the project altogether. It names the project now open, and its "top.txt".
TEST_F(EditingWindowTest, BackToStartCaptionNamesTheProjectNowOpen) {
  WriteNovelFile(QStringLiteral("a.txt"), "a\r\n");
  Open({QStringLiteral("a.txt")});
  DoubleClick(QStringLiteral("a.txt"));
  // A file is open, so the caption is in its file form before leaving.
  ASSERT_NE(window_->windowTitle(), QStringLiteral("ZUNTA ノベルエディタ"));
  // Accepting the start dialog without choosing anything keeps the project, and the caption names
  // its path with an empty file part.
  modals_.Then<StartDialog>([](StartDialog* start) { start->accept(); });
  window_->BackToStartAction()->trigger();
  EXPECT_TRUE(modals_.Done());
  EXPECT_EQ(window_->windowTitle(),
            QStringLiteral("ZUNTAノベルエディタ ") + ProjectPath() + QStringLiteral(" - "));

  QDir(Folder()).mkpath(QStringLiteral("other"));
  Write(QStringLiteral("other/top.txt"), "top\r\n");
  // The folder line "." resolves beside the .QRX file, so this project's folder is other/, as the
  // next test checks.
  Write(QStringLiteral("other/o.QRX"), "O.EXE\r\n.\r\ntop.txt\r\n");
  modals_.Then<StartDialog>([&](StartDialog* start) {
    start->LoadOption()->click();
    start->LoadFileNameBox()->setText(Path(QStringLiteral("other/o.QRX")));
    start->LoadProjectButton()->click();
  });
  // The Ctrl+P shortcut only reaches the window once it is active, so the test waits for that
  // before sending the key.
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  QTest::keyClick(window_->Text1(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(modals_.Done());
  // After the load the caption names the new .QRX path and the top.txt it opened.
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("ZUNTAノベルエディタ ") +
                                        Path(QStringLiteral("other/o.QRX")) +
                                        QStringLiteral(" - top.txt"));
}

// Esc on the start dialog brought up over a project goes back to that project, with its open text
// and edits; nothing is asked, saved or closed. A first start has no project to go back to: there
// Esc ends the dialog as its close box does.
TEST_F(EditingWindowTest, EscOnTheStartDialogReturnsToTheOpenProject) {
  WriteNovelFile(QStringLiteral("a.txt"), "a\r\n");
  Open({QStringLiteral("a.txt")});
  DoubleClick(QStringLiteral("a.txt"));
  // The project file is kept so the test can prove Esc left it byte for byte unchanged.
  const std::string project = ReadNovelFile(QStringLiteral("p.QRX"));
  bool shown = false;
  modals_.Then<StartDialog>([&shown](StartDialog* start) {
    shown = true;
    // Choosing an option before Esc must not change the project or the text.
    start->NewNovelOption()->click();  // a frame chosen, then left with Esc
    QTest::keyClick(start, Qt::Key_Escape);
  });
  window_->BackToStartAction()->trigger();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(modals_.Texts().isEmpty());
  EXPECT_TRUE(window_->isVisible());
  EXPECT_FALSE(start_->isVisible());
  EXPECT_EQ(state_.ProjectPath, ProjectPath());
  EXPECT_EQ(state_.CurrentFile, QStringLiteral("a.txt"));
  EXPECT_TRUE(window_->Text1()->isEnabled());
  EXPECT_EQ(Text(), QStringLiteral("a"));
  EXPECT_EQ(ReadNovelFile(QStringLiteral("p.QRX")), project);

  // A fresh state stands for a first start, with no project to return to.
  EditorState fresh;
  StartDialog first(fresh);
  // The zero-delay timer fires once exec's event loop runs, so Esc reaches the dialog while it is
  // shown.
  QTimer::singleShot(0, &first, [&first] { QTest::keyClick(&first, Qt::Key_Escape); });
  EXPECT_EQ(first.exec(), QDialog::Rejected);
}

TEST_F(EditingWindowTest, ClosingSavesTheProjectFileWithoutAskingWhenNothingChanged) {
  // a.txt is passed twice. After closing, p.QRX lists it once, and nothing is asked since no text
  // was changed.
  Open({QStringLiteral("a.txt"), QStringLiteral("a.txt")});
  window_->close();
  EXPECT_TRUE(modals_.Texts().isEmpty());
  EXPECT_EQ(ReadNovelFile(QStringLiteral("p.QRX")),
            "Novel.EXE\r\n" + ProjectFolder().toStdString() + "\r\na.txt\r\n");
}

// A build in a terminal added rows while the window was open: closing keeps them.
TEST_F(EditingWindowTest, ClosingKeepsRowsAnotherProgramAddedMeanwhile) {
  Open({QStringLiteral("a.txt")});
  // Another program writes bg.jpg before a.txt.
  WriteNovelFile(QStringLiteral("p.QRX"),
                 "Novel.EXE\r\n" + ProjectFolder().toStdString() + "\r\nbg.jpg\r\na.txt\r\n");
  window_->close();
  EXPECT_TRUE(modals_.Texts().isEmpty());
  // The rows are merged, not overwritten: the window's own a.txt comes first, then bg.jpg, which
  // was added on disk.
  EXPECT_EQ(ReadNovelFile(QStringLiteral("p.QRX")),
            "Novel.EXE\r\n" + ProjectFolder().toStdString() + "\r\na.txt\r\nbg.jpg\r\n");
}

TEST_F(EditingWindowTest, BackToStartOpensTopOfTheChosenProjectOrNothing) {
  WriteNovelFile(QStringLiteral("a.txt"), "a\r\n");
  Open({QStringLiteral("a.txt")});
  DoubleClick(QStringLiteral("a.txt"));
  QDir(Folder()).mkpath(QStringLiteral("other"));
  Write(QStringLiteral("other/top.txt"), "top\r\n");
  Write(QStringLiteral("other/o.QRX"), "O.EXE\r\n.\r\ntop.txt\r\n");
  modals_.Then<StartDialog>([&](StartDialog* start) {
    start->LoadOption()->click();
    start->LoadFileNameBox()->setText(Path(QStringLiteral("other/o.QRX")));
    start->LoadProjectButton()->click();
  });
  window_->BackToStartAction()->trigger();
  // The "." folder line in o.QRX resolves to other/, and its top.txt opens at row 1.
  EXPECT_EQ(state_.ProjectFolder, Folder() + QStringLiteral("other/"));
  EXPECT_EQ(Text(), QStringLiteral("top"));
  EXPECT_EQ(state_.CurrentFile, QStringLiteral("top.txt"));
  EXPECT_EQ(RowOf(QStringLiteral("top.txt")), 1);

  // This project has only the executable and folder lines, so it has no rows to open.
  Write(QStringLiteral("Empty.QRX"), "U.EXE\r\n" + Folder().toStdString() + "\r\n");
  modals_.Then<StartDialog>([&](StartDialog* start) {
    start->LoadFileNameBox()->setText(Path(QStringLiteral("Empty.QRX")));
    start->LoadProjectButton()->click();
  });
  window_->BackToStartAction()->trigger();
  // Loading a project with no top.txt leaves nothing open: the text box is empty and disabled, and
  // the current file is cleared.
  EXPECT_FALSE(window_->Text1()->isEnabled());
  EXPECT_TRUE(state_.CurrentFile.isEmpty());
  EXPECT_TRUE(Text().isEmpty());
}

TEST_F(EditingWindowTest, RevertReadsTheSavedTextBack) {
  WriteNovelFile(QStringLiteral("a.txt"), "a\r\n");
  Open({QStringLiteral("a.txt")});
  // Revert asks even with no file open. Yes then leaves the box empty and disabled.
  modals_.Answer(QMessageBox::Yes);
  window_->RevertAction()->trigger();  // no file open: the box stays empty and disabled
  EXPECT_FALSE(window_->Text1()->isEnabled());
  DoubleClick(QStringLiteral("a.txt"));
  QTest::keyClicks(window_->Text1(), QStringLiteral("x"));
  // No keeps the edits, and Yes rereads the saved "a". All three answers go to the same question.
  modals_.Answer(QMessageBox::No);
  window_->RevertAction()->trigger();
  EXPECT_EQ(Text(), QStringLiteral("xa"));
  modals_.Answer(QMessageBox::Yes);
  window_->RevertAction()->trigger();
  EXPECT_EQ(Text(), QStringLiteral("a"));
  EXPECT_EQ(modals_.Texts(), QStringList(3, QStringLiteral("本当によろしいですか？")));
}

TEST_F(EditingWindowTest, DeleteRemovesTheRowFromTheProjectAndOnYesTheFile) {
  WriteNovelFile(QStringLiteral("a.txt"), "a\r\n");
  WriteNovelFile(QStringLiteral("b.gif"), "b");
  Open({QStringLiteral("a.txt"), QStringLiteral("b.gif")});
  Select(RowOf(QStringLiteral("a.txt")));
  // The first question removes the row from the list. The second, answered No, keeps the file on
  // disk.
  modals_.Answer(QMessageBox::Yes);
  modals_.Answer(QMessageBox::No);
  QTest::keyClick(window_->List1(), Qt::Key_Delete);
  EXPECT_EQ(modals_.Texts(),
            (QStringList{QStringLiteral("ファイルリストから削除してよろしいですか？"),
                         QStringLiteral("ファイルも削除しますか？")}));
  EXPECT_EQ(RowOf(QStringLiteral("a.txt")), -1);
  EXPECT_EQ(ReadNovelFile(QStringLiteral("a.txt")), "a\r\n");
  // RebuildList does not bring the row back, so removing it also took it out of the project
  // record.
  window_->RebuildList();
  EXPECT_EQ(RowOf(QStringLiteral("a.txt")), -1) << "the row does not come back";

  Select(RowOf(QStringLiteral("b.gif")));
  modals_.Answer(QMessageBox::Yes);
  modals_.Answer(QMessageBox::Yes);
  QTest::keyClick(window_->List1(), Qt::Key_Delete);
  // Two Yes answers delete the file as well. p.QRX is then left with only its executable and
  // folder lines.
  EXPECT_FALSE(QFileInfo::exists(ProjectFolder() + QStringLiteral("b.gif")));
  EXPECT_EQ(ReadNovelFile(QStringLiteral("p.QRX")),
            "Novel.EXE\r\n" + ProjectFolder().toStdString() + "\r\n");

  Select(0);
  // Delete on the folder row asks nothing, so the count stays at the 4 boxes before it.
  QTest::keyClick(window_->List1(), Qt::Key_Delete);  // the folder row: nothing is asked
  EXPECT_EQ(modals_.Texts().size(), 4);
}

TEST_F(EditingWindowTest, DroppedFilesAreCopiedAndAdded) {
  Write(QStringLiteral("elsewhere.wav"), "RIFF");
  WriteNovelFile(QStringLiteral("inside.gif"), "GIF");
  Write(QStringLiteral("refused.mid"), "MThd");
  Open({});
  // Answers follow URL order: yes to the outside file, yes to the file already inside, no to
  // refused.mid.
  modals_.Answer(QMessageBox::Yes);
  modals_.Answer(QMessageBox::Yes);
  modals_.Answer(QMessageBox::No);
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(Path(QStringLiteral("elsewhere.wav"))),
                QUrl::fromLocalFile(ProjectFolder() + QStringLiteral("inside.gif")),
                QUrl::fromLocalFile(Path(QStringLiteral("refused.mid")))});
  QWidget* viewport = window_->List1()->viewport();
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(viewport, &enter);
  // The enter event must be accepted, or no drop would follow.
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(viewport, &drop);
  EXPECT_EQ(modals_.Texts(), QStringList(3, QStringLiteral("ファイルを追加してよろしいですか？")));
  // The outside file is copied into the folder. The file already inside keeps its content, and the
  // refused one is never copied.
  EXPECT_EQ(ReadNovelFile(QStringLiteral("elsewhere.wav")), "RIFF");
  EXPECT_EQ(ReadNovelFile(QStringLiteral("inside.gif")), "GIF");
  EXPECT_FALSE(QFileInfo::exists(ProjectFolder() + QStringLiteral("refused.mid")));
  // The accepted files are added as rows and to p.QRX in drop order.
  EXPECT_EQ(state_.List1.stringList(),
            (QStringList{u'+' + ProjectFolder(), QStringLiteral("elsewhere.wav"),
                         QStringLiteral("inside.gif")}));
  EXPECT_EQ(
      ReadNovelFile(QStringLiteral("p.QRX")),
      "Novel.EXE\r\n" + ProjectFolder().toStdString() + "\r\nelsewhere.wav\r\ninside.gif\r\n");
}

TEST_F(EditingWindowTest, PreviewScalesThePictureIntoTheBox) {
  QImage wide(200, 100, QImage::Format_RGB32);
  wide.fill(Qt::red);
  ASSERT_TRUE(wide.save(ProjectFolder() + QStringLiteral("wide.bmp")));
  QImage tall(50, 100, QImage::Format_RGB32);
  tall.fill(Qt::blue);
  // The upper-case .JPG extension is accepted as a picture.
  ASSERT_TRUE(tall.save(ProjectFolder() + QStringLiteral("tall.JPG")));
  WriteNovelFile(QStringLiteral("broken.jpg"), "not a picture");
  // A FIFO in a picture's place is not opened: it would block the window for ever.
  ASSERT_EQ(
      ::mkfifo(QFile::encodeName(ProjectFolder() + QStringLiteral("fifo.gif")).constData(), 0600),
      0);
  Open({QStringLiteral("wide.bmp"), QStringLiteral("tall.JPG"), QStringLiteral("broken.jpg"),
        QStringLiteral("missing.gif"), QStringLiteral("fifo.gif")});
  const QSize box = window_->Picture1()->size();
  window_->PreviewRow(RowOf(QStringLiteral("wide.bmp")));
  // A 2:1 picture fills the box width at half that height and is centred vertically. In a 129×97
  // box that gives a height of 64 and y = |48 − 32| = 16.
  EXPECT_EQ(window_->Image1()->geometry(),
            QRect(0, std::abs(box.height() / 2 - box.width() / 4), box.width(), box.width() / 2));
  window_->PreviewRow(RowOf(QStringLiteral("tall.JPG")));
  // A 1:2 picture fills the height and is centred horizontally. In a 129×97 box that gives a width
  // of 48 and x = |64 − 24| = 40.
  EXPECT_EQ(window_->Image1()->geometry(),
            QRect(std::abs(box.width() / 2 - box.height() / 4), 0, box.height() / 2, box.height()));
  for (const QString& name :
       {QStringLiteral("broken.jpg"), QStringLiteral("missing.gif"), QStringLiteral("fifo.gif")}) {
    // A broken, missing or FIFO picture clears the pixmap and names the file in the label instead.
    window_->PreviewRow(RowOf(name));
    EXPECT_TRUE(window_->Image1()->pixmap().isNull()) << name.toStdString();
    EXPECT_TRUE(window_->Image1()->text().contains(name));
  }
}

TEST_F(EditingWindowTest, ResizeFollowsTheWindowAndKeepsATooSmallLayout) {
  Open({});
  window_->resize(800, 600);
  // The short wait lets the resize reach the layout before geometries are read.
  QTest::qWait(20);
  QPlainTextEdit* text = window_->Text1();
  QListView* list = window_->List1();
  const int clientWidth = window_->centralWidget()->width();
  EXPECT_EQ(list->width(), 129);
  // The text box starts at y = 1, takes the width left of the 129-wide list, and is 1 px shorter
  // than the client area.
  EXPECT_EQ(text->geometry(),
            QRect(0, 1, clientWidth - 129, window_->centralWidget()->height() - 1));
  EXPECT_EQ(list->x(), text->width());
  // The 129×97 preview sits directly under the list.
  EXPECT_EQ(window_->Picture1()->geometry(), QRect(list->x(), list->y() + list->height(), 129, 97));
  const QRect before = text->geometry();
  // A window too small for this layout leaves the text box's geometry as it was.
  window_->resize(200, 150);
  QTest::qWait(20);
  EXPECT_EQ(text->geometry(), before);
}

TEST_F(EditingWindowTest, StatusBarShowsTheCaretLineAndColumn) {
  WriteNovelFile(QStringLiteral("a.txt"), "abc\r\ndefg\r\n");
  Open({QStringLiteral("a.txt")});
  DoubleClick(QStringLiteral("a.txt"));
  QTextCursor cursor = window_->Text1()->textCursor();
  cursor.setPosition(7);
  window_->Text1()->setTextCursor(cursor);
  EXPECT_EQ(window_->CaretPanel()->text(), QStringLiteral("2 行  4 列"));
}

TEST_F(EditingWindowTest, FindLooksOnFromTheCaretAndWraps) {
  WriteNovelFile(QStringLiteral("a.txt"), EncodeCp932(QStringLiteral("猫\r\n犬\r\n猫\r\n")));
  Open({QStringLiteral("a.txt")});
  DoubleClick(QStringLiteral("a.txt"));
  // Searching starts from the caret. The matches sit at 0 and 4 in "猫\n犬\n猫", and the third search
  // wraps back to 0.
  EXPECT_TRUE(window_->FindText(QStringLiteral("猫")));
  EXPECT_EQ(window_->Text1()->textCursor().selectionStart(), 0);
  EXPECT_TRUE(window_->FindText(QStringLiteral("猫")));
  EXPECT_EQ(window_->Text1()->textCursor().selectionStart(), 4);
  EXPECT_TRUE(window_->FindText(QStringLiteral("猫")));
  EXPECT_EQ(window_->Text1()->textCursor().selectionStart(), 0);
  // An absent word returns false.
  EXPECT_FALSE(window_->FindText(QStringLiteral("鳥")));

  // Find takes its word from an input dialog. Find Next then repeats that word, wraps, and lands
  // on the only match again with no box.
  modals_.Then<QInputDialog>([](QInputDialog* ask) {
    ask->setTextValue(QStringLiteral("犬"));
    ask->accept();
  });
  window_->FindAction()->trigger();
  EXPECT_EQ(window_->Text1()->textCursor().selectedText(), QStringLiteral("犬"));
  window_->FindNextAction()->trigger();
  EXPECT_EQ(window_->Text1()->textCursor().selectedText(), QStringLiteral("犬"));
  EXPECT_TRUE(modals_.Texts().isEmpty());
}

TEST_F(EditingWindowTest, OpeningAScriptPutsTheKeyboardInItsText) {
  WriteNovelFile(QStringLiteral("a.txt"), "a\r\n");
  WriteNovelFile(QStringLiteral("b.txt"), "b\r\n");
  Open({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  QListView* list = window_->List1();
  const QRect row = list->visualRect(state_.List1.index(RowOf(QStringLiteral("a.txt"))));
  // A click then a double click on the a.txt row opens it by mouse. Keyboard focus must then move
  // into the text.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
  ASSERT_EQ(QApplication::focusWidget(), window_->Text1());
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
  EXPECT_EQ(Text(), QStringLiteral("xa"));

  // Enter on a row does what a double click does: the edits are saved, b.txt opens.
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down);
  ASSERT_EQ(list->currentIndex().row(), RowOf(QStringLiteral("b.txt")));
  // Return on a row acts like a double click. The typed edit is saved without a question, b.txt
  // opens, and focus moves back to the text.
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(Text(), QStringLiteral("b"));
  EXPECT_EQ(ReadNovelFile(QStringLiteral("a.txt")), "xa\r\n");
  EXPECT_EQ(window_->windowTitle(),
            QStringLiteral("ZUNTAノベルエディタ ") + ProjectPath() + QStringLiteral(" - b.txt"));
  EXPECT_EQ(QApplication::focusWidget(), window_->Text1());
  EXPECT_TRUE(modals_.Texts().isEmpty());
}

TEST_F(EditingWindowTest, QuestionsNameTheFileTheyAreAbout) {
  WriteNovelFile(QStringLiteral("a.txt"), "a\r\n");
  Write(QStringLiteral("one.wav"), "RIFF");
  Write(QStringLiteral("two.mid"), "MThd");
  Open({QStringLiteral("a.txt")});
  Select(RowOf(QStringLiteral("a.txt")));
  modals_.Answer(QMessageBox::Yes);
  modals_.Answer(QMessageBox::No);
  QTest::keyClick(window_->List1(), Qt::Key_Delete);
  // Details carries the file each question concerns: a.txt for both delete questions.
  EXPECT_EQ(modals_.Details(), (QStringList{QStringLiteral("a.txt"), QStringLiteral("a.txt")}));

  // A drop of two files asks about each by name; only the one answered Yes is added.
  modals_.Answer(QMessageBox::No);
  modals_.Answer(QMessageBox::Yes);
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(Path(QStringLiteral("one.wav"))),
                QUrl::fromLocalFile(Path(QStringLiteral("two.mid")))});
  QWidget* viewport = window_->List1()->viewport();
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(viewport, &enter);
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(viewport, &drop);
  // The first two entries belong to the delete above, so mid(2) keeps only the drop's questions.
  // Their details are the full source paths.
  EXPECT_EQ(modals_.Texts().mid(2),
            QStringList(2, QStringLiteral("ファイルを追加してよろしいですか？")));
  EXPECT_EQ(modals_.Details().mid(2),
            (QStringList{Path(QStringLiteral("one.wav")), Path(QStringLiteral("two.mid"))}));
  // Only two.mid was answered Yes, so it is the only row added.
  EXPECT_EQ(state_.List1.stringList(),
            (QStringList{u'+' + ProjectFolder(), QStringLiteral("two.mid")}));
}

TEST_F(EditingWindowTest, ANewFileOpensInTheWindowWithItsRowChosen) {
  WriteNovelFile(QStringLiteral("a.txt"), "a\r\n");
  Open({QStringLiteral("a.txt")});
  ConnectNewTextEntries(*window_);
  // The dialog's Create button makes new.txt. The window then opens it with the template's text
  // and selects its row.
  modals_.Then<NewFileDialog>([](NewFileDialog* dialog) {
    dialog->NameBox()->setText(QStringLiteral("new.txt"));
    QTest::mouseClick(dialog->CreateButton(), Qt::LeftButton);
  });
  window_->NewFileAction()->trigger();
  EXPECT_TRUE(modals_.Done());
  EXPECT_EQ(state_.CurrentFile, QStringLiteral("new.txt"));
  EXPECT_EQ(Text(), QStringLiteral("<Wait Keys>"));
  EXPECT_EQ(window_->windowTitle(),
            QStringLiteral("ZUNTAノベルエディタ ") + ProjectPath() + QStringLiteral(" - new.txt"));
  EXPECT_EQ(window_->List1()->currentIndex().row(), RowOf(QStringLiteral("new.txt")));

  // Cancel opens nothing.
  modals_.Then<NewFileDialog>(
      [](NewFileDialog* dialog) { QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton); });
  window_->NewFileAction()->trigger();
  EXPECT_EQ(state_.CurrentFile, QStringLiteral("new.txt"));
}

TEST_F(EditingWindowTest, TheListIsWidenedByDraggingTheSplitterAndKeepsItsWidth) {
  Open({QStringLiteral("a.txt")});
  window_->resize(800, 600);
  QTest::qWait(20);
  QListView* list = window_->List1();
  ASSERT_EQ(list->width(), 129);
  // Handle 1 lies between the text box and the list. Dragging it 100 px left widens the list from
  // 129 to about 229; 3 px of tolerance allows for the handle's own width.
  QWidget* handle = window_->Splitter()->handle(1);
  const QPoint grip = handle->rect().center();
  QTest::mousePress(handle, Qt::LeftButton, {}, grip);
  QTest::mouseMove(handle, grip - QPoint(100, 0));
  QTest::mouseRelease(handle, Qt::LeftButton, {}, grip - QPoint(100, 0));
  const int widened = list->width();
  EXPECT_NEAR(widened, 229, 3);
  EXPECT_EQ(list->x(), window_->Text1()->width());
  EXPECT_EQ(window_->Text1()->width(), window_->centralWidget()->width() - widened);
  EXPECT_EQ(window_->Picture1()->geometry(),
            QRect(list->x(), list->y() + list->height(), widened, 97));

  // Maximising keeps the dragged list width. The text box takes the rest, and the preview's bottom
  // edge meets the bottom of the client area.
  window_->showMaximized();
  QTest::qWait(20);
  EXPECT_EQ(list->width(), widened);
  EXPECT_EQ(window_->Text1()->width(), window_->centralWidget()->width() - widened);
  EXPECT_EQ(window_->Text1()->height(), window_->centralWidget()->height() - 1);
  EXPECT_EQ(window_->Picture1()->geometry(),
            QRect(list->x(), list->y() + list->height(), widened, 97));
  EXPECT_EQ(window_->Picture1()->y() + 97, window_->centralWidget()->height());
}

}  // namespace
