/*
 * Checks the script command templates. InsertCommandLine puts a command line above the caret's
 * line of a QPlainTextEdit, and the editing window's command menu offers entries that insert
 * template lines. The parameterised cases pair a text and a selection with the text and caret
 * position expected afterwards, and each checks that one undo takes the insertion away. The menu
 * tests use EditorFixture to open a project with an empty a.txt. For each entry they find it by
 * caption through CommandMenuOf and SubMenu, clear the edit, trigger the entry and compare the
 * text. A recursive walk over the whole menu bar checks that no two entries of one menu share an
 * access letter.
 */
#include <QMenuBar>

#include "EditorFixture.h"
#include "editor/ui/CommandTemplates.h"

namespace {

// One insertion: the starting text, the selection given as anchor and position, and the text and
// caret position expected after inserting.
struct InsertCase {
  const char* label;
  const char* text;
  int selectionStart;
  int selectionEnd;
  const char* result;
  int caret;
};

class InsertCommandLineTest : public testing::TestWithParam<InsertCase> {};

TEST_P(InsertCommandLineTest, PutsTheLineAboveTheCaretLine) {
  const InsertCase& c = GetParam();
  QPlainTextEdit text;
  text.setPlainText(QString::fromUtf8(c.text));
  QTextCursor cursor = text.textCursor();
  // Setting the second position with KeepAnchor selects from selectionStart to selectionEnd; equal
  // values leave a bare caret.
  cursor.setPosition(c.selectionStart);
  cursor.setPosition(c.selectionEnd, QTextCursor::KeepAnchor);
  text.setTextCursor(cursor);
  InsertCommandLine(&text, QStringLiteral("<Wait Keys>"));
  EXPECT_EQ(text.toPlainText(), QString::fromUtf8(c.result));
  EXPECT_EQ(text.textCursor().position(), c.caret);
  // Whatever was selected, the caret is left with no selection.
  EXPECT_FALSE(text.textCursor().hasSelection());
  // A single undo must restore the starting text, so the insertion counts as one undo step.
  text.undo();
  EXPECT_EQ(text.toPlainText(), QString::fromUtf8(c.text)) << "one step of undo";
}

// The caret moves on by the line's length (11), as if the new line break were two characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, InsertCommandLineTest,
    testing::Values(InsertCase{"StartOfText", "ab\ncd", 0, 0, "<Wait Keys>\nab\ncd", 11},
                    InsertCase{"EmptyText", "", 0, 0, "<Wait Keys>\n", 11},
                    InsertCase{"StartOfLine", "ab\ncd", 3, 3, "ab\n<Wait Keys>\ncd", 14},
                    InsertCase{"SecondColumn", "ab\ncdef", 4, 4, "ab\n<Wait Keys>\ncdef", 14},
                    InsertCase{"MiddleOfLine", "ab\ncdef", 6, 6, "ab\n<Wait Keys>\ncdef", 16},
                    InsertCase{"EndOfFirstLine", "abcd\nef", 4, 4, "<Wait Keys>\nabcd\nef", 14},
                    InsertCase{"AfterFinalBreak", "ab\n", 3, 3, "ab\n<Wait Keys>\n", 14},
                    InsertCase{"Selection", "ab\ncdef\ngh", 5, 9, "ab\n<Wait Keys>\ncdef\ngh", 15}),
    [](const testing::TestParamInfo<InsertCase>& info) { return info.param.label; });

// The edit is disabled, as it is while no file is open, and the call must leave its text
// unchanged.
TEST(InsertCommandLineDisabledTest, DoesNothingWhileNoFileIsOpen) {
  QPlainTextEdit text;
  text.setPlainText(QStringLiteral("ab"));
  text.setEnabled(false);
  InsertCommandLine(&text, QStringLiteral("<Wait Keys>"));
  EXPECT_EQ(text.toPlainText(), QStringLiteral("ab"));
}

using CommandMenuTest = EditorFixture;

// Every entry of "コマンド(&C)" with the line it inserts, in menu order.
const std::vector<std::pair<QStringList, const char*>>& Entries() {
  // Built once on the first call and kept in a function-local static. Each pair holds the submenu
  // and entry captions, ampersands included, and the line that entry inserts.
  static const std::vector<std::pair<QStringList, const char*>> entries = [] {
    std::vector<std::pair<QStringList, const char*>> list = {
        {{"一般(&G)", "ファイル切り替え(&H)"}, "<File Change to:ファイル名を指定してください:0:>"},
        {{"一般(&G)", "キャプション変更(&C)"}, "<SetCaption :キャプションを設定してください。:>"},
        {{"一般(&G)", "キー、マウス入力待ち(&W)"}, "<Wait Keys>"},
        {{"一般(&G)", "キー入力待ち(&K)"}, "<Wait KeyIn>"},
        {{"一般(&G)", "マウス入力待ち(&M)"}, "<Wait Mouse>"},
        {{"一般(&G)", "セーブ(&S)"}, "<Save:ファイル名:>"},
        {{"一般(&G)", "ロード(&L)"}, "<Load:ファイル名:>"},
        {{"一般(&G)", "デフォルト付きで文字入力(&D)"},
         "<SetStringsWithDefault :変数番号:キャプション:メッセージ:デフォルト:>"},
        {{"一般(&G)", "文字入力(&I)"}, "<SetStrings :変数番号:キャプション:メッセージ:>"},
        {{"一般(&G)", "ジャンプ(&J)"}, "<Jump to :ジャンプ先の行数:>"},
        {{"一般(&G)", "選択ウィンドウ(&E)"},
         "<Select :選択肢の数（5まで）:選択肢１:選択肢1の場合のジャンプ先:選択肢２……:>"},
        {{"一般(&G)", "フラグによってジャンプ"},
         "<JumpByFlag:フラグ番号:値:Yes時ジャンプ:No時ジャンプ:>"},
        {{"一般(&G)", "マウスバッファによってジャンプ(&B)"},
         "<JumpByMouseBuffer:ボタン:Yes時ジャンプ:No時ジャンプ:>"},
        {{"一般(&G)", "フラグに値設定(&A)"}, "<SetFlag :フラグ番号(50まで):設定する値:>"},
        {{"一般(&G)", "マウスバッファクリア(&R)"}, "<ClearMouseBuffer>"},
        {{"画像(&I)", "画像ロード(&L)"}, "<Image Load :ファイル名を指定してください。:>"},
        {{"画像(&I)", "画像描画(&D)"},
         "<Image Draw :0:0:640:480:0:0:> // 640x480のウィンドウの場合、このままでいいです。"},
        {{"サウンド(&S)", "BGM再生(&P)"}, "<PlayBGM :MIDIファイルを設定してください:>"},
        {{"サウンド(&S)", "BGM停止(&S)"}, "<PlayBGM :STOP:>"},
        {{"サウンド(&S)", "SE再生(&E)"}, "<PlaySE:Wavファイルを設定してください。:>"},
        {{"サウンド(&S)", "SE再生(非同期)(&A)"}, "<PlaySEASync:Wavファイルを設定してください。:>"},
    };
    return list;
  }();
  return entries;
}

// Returns the menu of the first action whose text equals caption, comparing with '&' included.
// Actions that carry no menu are passed over, and null means nothing matched.
QMenu* SubMenu(QMenu* menu, const QString& caption) {
  for (QAction* action : menu->actions()) {
    if (action->text() == caption && action->menu() != nullptr) {
      return action->menu();
    }
  }
  return nullptr;
}

// Looks only at the menu bar's own actions. Returns null if no action has the command menu's
// caption, and also returns the null menu of a matching action that carries none.
QMenu* CommandMenuOf(EditingWindow& window) {
  for (QAction* action : window.menuBar()->actions()) {
    if (action->text() == QStringLiteral("コマンド(&C)")) {
      return action->menu();
    }
  }
  return nullptr;
}

TEST_F(CommandMenuTest, EveryPlainEntryInsertsItsLine) {
  // A script is opened so that the edit is enabled; while no file is open the entries change
  // nothing.
  WriteNovelFile(QStringLiteral("a.txt"), "");
  Open({QStringLiteral("a.txt")});
  DoubleClick(QStringLiteral("a.txt"));
  QMenu* commands = CommandMenuOf(*window_);
  ASSERT_NE(commands, nullptr);
  // Entries are looked up by caption rather than by position, so a missing or renamed entry is
  // reported by its path.
  for (const auto& [path, line] : Entries()) {
    QMenu* sub = SubMenu(commands, path[0]);
    ASSERT_NE(sub, nullptr) << path[0].toStdString();
    QAction* entry = nullptr;
    for (QAction* action : sub->actions()) {
      if (action->text() == path[1]) {
        entry = action;
        break;
      }
    }
    ASSERT_NE(entry, nullptr) << path.join(u'/').toStdString();
    // The edit is cleared before each entry, so afterwards the text is that entry's line followed
    // by one line break, as in the EmptyText insertion case.
    window_->Text1()->clear();
    entry->trigger();
    EXPECT_EQ(Text(), QString::fromUtf8(line) + u'\n') << path.join(u'/').toStdString();
  }
}

TEST_F(CommandMenuTest, NumberedEntriesInsertTheirEffectNumber) {
  WriteNovelFile(QStringLiteral("a.txt"), "");
  Open({QStringLiteral("a.txt")});
  DoubleClick(QStringLiteral("a.txt"));
  QMenu* pictures = SubMenu(CommandMenuOf(*window_), QStringLiteral("画像(&I)"));
  ASSERT_NE(pictures, nullptr);
  // Separators are recorded as "-", so both the entries' order and the separator's place are
  // checked.
  QStringList order;
  for (QAction* action : pictures->actions()) {
    order.append(action->isSeparator() ? QStringLiteral("-") : action->text());
  }
  EXPECT_EQ(order, (QStringList{QStringLiteral("画像ロード(&L)"), QStringLiteral("画像描画(&D)"),
                                QStringLiteral("画面更新(&U)"), QStringLiteral("-"),
                                QStringLiteral("画像をロードして描画、更新(&S)"),
                                QStringLiteral("階調を落として更新")}));
  // Captions of the eight effect entries, indexed by effect number. Index 5 is left empty because
  // that caption differs between submenus and is taken from "fifth".
  const QStringList captions{QStringLiteral("一瞬で(&0)"),
                             QStringLiteral("縦に更新(&1)"),
                             QStringLiteral("ページめくり(&2)"),
                             QStringLiteral("市松模様(&3)"),
                             QStringLiteral("斜め(&4)"),
                             QString(),
                             QStringLiteral("流れてくる(暗転あり)(&6)"),
                             QStringLiteral("流れてくる(&7)")};
  const struct {
    const char* menu;
    const char* prefix;
    const char* fifth;
  } numbered[] = {{"画面更新(&U)", "<Image Update :", "線が来る(&5)"},
                  {"画像をロードして描画、更新(&S)", "<Image Show:画像ファイル名:", "線がくる(&5)"},
                  {"階調を落として更新", "<DownToneD:0:0:0:", "線がくる(&5)"}};
  for (const auto& menu : numbered) {
    QMenu* sub = SubMenu(pictures, QString::fromUtf8(menu.menu));
    ASSERT_NE(sub, nullptr) << menu.menu;
    // Exactly eight entries are required, so the loop below can index actions()[n] for n from 0 to
    // 7.
    ASSERT_EQ(sub->actions().size(), 8);
    for (int n = 0; n < 8; ++n) {
      QAction* entry = sub->actions()[n];
      // Worked example: index 3 of the update submenu must read "市松模様(&3)" and insert "<Image
      // Update :3:>" followed by a line break.
      EXPECT_EQ(entry->text(), n == 5 ? QString::fromUtf8(menu.fifth) : captions[n]);
      window_->Text1()->clear();
      entry->trigger();
      EXPECT_EQ(Text(),
                QString::fromUtf8(menu.prefix) + QString::number(n) + QStringLiteral(":>\n"));
    }
  }
}

// The access letter of a caption: the character after "&", upper-cased; none without one.
QChar AccessLetter(const QString& caption) {
  // Only the first '&' is looked at. For example, "画像ロード(&L)" gives 'L', while a caption with no
  // '&', or with '&' as its last character, gives a null QChar.
  const qsizetype at = caption.indexOf(u'&');
  return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toUpper() : QChar();
}

// Every menu of the window, the menu bar's too, gives each of its entries a letter of its own:
// pressing it chooses that entry rather than walking between several.
void ExpectOwnLetters(const QString& where, const QList<QAction*>& actions) {
  // taken holds the letters of one menu only; each submenu gets a fresh hash through the recursive
  // call, so the same letter may appear in different menus.
  QHash<QChar, QString> taken;
  for (QAction* action : actions) {
    const QChar letter = AccessLetter(action->text());
    // Captions without an access letter are skipped, so several such entries never clash with each
    // other.
    if (!letter.isNull()) {
      EXPECT_FALSE(taken.contains(letter))
          << where.toStdString() << ": " << taken.value(letter).toStdString() << " and "
          << action->text().toStdString();
      taken.insert(letter, action->text());
    }
    if (action->menu() != nullptr) {
      // The path grows with each submenu, for example "menu bar/コマンド(&C)", so a failure names the
      // menu where the clash is.
      ExpectOwnLetters(where + u'/' + action->text(), action->menu()->actions());
    }
  }
}

TEST_F(CommandMenuTest, NoTwoEntriesOfAMenuShareAnAccessLetter) {
  // An empty project is enough, because the menus exist without an open file.
  Open({});
  ExpectOwnLetters(QStringLiteral("menu bar"), window_->menuBar()->actions());
}

TEST_F(CommandMenuTest, EntriesDoNothingWhileNoFileIsOpen) {
  Open({});
  QMenu* sounds = SubMenu(CommandMenuOf(*window_), QStringLiteral("サウンド(&S)"));
  ASSERT_NE(sounds, nullptr);
  // The first sound entry is triggered while no file is open; the edit must stay empty and
  // disabled.
  sounds->actions().first()->trigger();
  EXPECT_TRUE(Text().isEmpty());
  EXPECT_FALSE(window_->Text1()->isEnabled());
}

}  // namespace
