/*
 * Builds the command menu from fixed tables. Each Template pairs a caption with the line its entry
 * inserts, and each NumberedMenu yields eight entries whose lines end in an effect number from 0
 * to 7. Every entry's triggered signal goes to InsertCommandLine, with the text box as the
 * connection's context, so the entries stop working once that box is gone. BuildCommandMenu
 * returns the menu together with the font entry, which inserts nothing here and is left to the
 * caller to connect.
 */
#include "editor/ui/CommandTemplates.h"

#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace {

// Both strings are UTF-8 literals, which QString::fromUtf8 converts when the entries are made.
struct Template {
  const char* caption;
  const char* line;
};

// Within a menu every access letter "(&X)" is its own, so that the letter chooses the entry at
// once.
const Template kGeneral[] = {
    {"ファイル切り替え(&H)", "<File Change to:ファイル名を指定してください:0:>"},
    {"キャプション変更(&C)", "<SetCaption :キャプションを設定してください。:>"},
    {"キー、マウス入力待ち(&W)", "<Wait Keys>"},
    {"キー入力待ち(&K)", "<Wait KeyIn>"},
    {"マウス入力待ち(&M)", "<Wait Mouse>"},
    {"セーブ(&S)", "<Save:ファイル名:>"},
    {"ロード(&L)", "<Load:ファイル名:>"},
    {"デフォルト付きで文字入力(&D)",
     "<SetStringsWithDefault :変数番号:キャプション:メッセージ:デフォルト:>"},
    {"文字入力(&I)", "<SetStrings :変数番号:キャプション:メッセージ:>"},
    {"ジャンプ(&J)", "<Jump to :ジャンプ先の行数:>"},
    {"選択ウィンドウ(&E)",
     "<Select :選択肢の数（5まで）:選択肢１:選択肢1の場合のジャンプ先:選択肢２……:>"},
    {"フラグによってジャンプ", "<JumpByFlag:フラグ番号:値:Yes時ジャンプ:No時ジャンプ:>"},
    {"マウスバッファによってジャンプ(&B)",
     "<JumpByMouseBuffer:ボタン:Yes時ジャンプ:No時ジャンプ:>"},
    {"フラグに値設定(&A)", "<SetFlag :フラグ番号(50まで):設定する値:>"},
    {"マウスバッファクリア(&R)", "<ClearMouseBuffer>"},
};

const Template kPictures[] = {
    {"画像ロード(&L)", "<Image Load :ファイル名を指定してください。:>"},
    {"画像描画(&D)",
     "<Image Draw :0:0:640:480:0:0:> // 640x480のウィンドウの場合、このままでいいです。"},
};

const Template kSounds[] = {
    {"BGM再生(&P)", "<PlayBGM :MIDIファイルを設定してください:>"},
    {"BGM停止(&S)", "<PlayBGM :STOP:>"},
    {"SE再生(&E)", "<PlaySE:Wavファイルを設定してください。:>"},
    {"SE再生(非同期)(&A)", "<PlaySEASync:Wavファイルを設定してください。:>"},
};

// The numbered sub-menus: entry n inserts prefix + n + ":>".
struct NumberedMenu {
  const char* caption;
  const char* prefix;
  const char* fifthCaption;  // entry 5 is worded differently in the first sub-menu
};

const NumberedMenu kUpdate = {"画面更新(&U)", "<Image Update :", "線が来る(&5)"};
const NumberedMenu kShow = {"画像をロードして描画、更新(&S)",
                            "<Image Show:画像ファイル名:", "線がくる(&5)"};
const NumberedMenu kDownTone = {"階調を落として更新", "<DownToneD:0:0:0:", "線がくる(&5)"};

// These are the captions for effects 0 to 7. Slot 5 is null because AddNumberedMenu takes that
// caption from the NumberedMenu instead.
const char* const kEffectCaptions[] = {
    "一瞬で(&0)", "縦に更新(&1)", "ページめくり(&2)",         "市松模様(&3)",
    "斜め(&4)",   nullptr,        "流れてくる(暗転あり)(&6)", "流れてくる(&7)"};

void AddEntry(QMenu* menu, const QString& caption, const QString& line, QPlainTextEdit* text) {
  // The lambda captures the line by value, so each entry keeps its own copy.
  QObject::connect(menu->addAction(caption), &QAction::triggered, text,
                   [text, line] { InsertCommandLine(text, line); });
}

// The auto parameter takes each array by reference, which lets the range-for know its length.
void AddEntries(QMenu* menu, const auto& templates, QPlainTextEdit* text) {
  for (const Template& t : templates) {
    AddEntry(menu, QString::fromUtf8(t.caption), QString::fromUtf8(t.line), text);
  }
}

void AddNumberedMenu(QMenu* parent, const NumberedMenu& numbered, QPlainTextEdit* text) {
  QMenu* menu = parent->addMenu(QString::fromUtf8(numbered.caption));
  // For example, kUpdate's entry 3 is captioned "市松模様(&3)" and inserts "<Image Update :3:>".
  for (int n = 0; n < 8; ++n) {
    const char* caption = n == 5 ? numbered.fifthCaption : kEffectCaptions[n];
    AddEntry(menu, QString::fromUtf8(caption),
             QString::fromUtf8(numbered.prefix) + QString::number(n) + QStringLiteral(":>"), text);
  }
}

}  // namespace

void InsertCommandLine(QPlainTextEdit* text, const QString& line) {
  if (!text->isEnabled()) {
    return;
  }
  text->setFocus();
  QTextCursor cursor = text->textCursor();
  // With a selection, the start of the selection decides both the line and the column.
  const int caret = cursor.selectionStart();
  const QTextBlock block = text->document()->findBlock(caret);
  const int start = block.position();
  const int column = caret - start;
  // Inserting at the start of the block keeps the caret's line whole: the new line and its '\n'
  // push it down.
  cursor.setPosition(start);
  cursor.insertText(line + u'\n');
  // The caret moves on by the length of the line, as if the new line break were CR LF: a column
  // of 0 or 1 ends at the end of the new line, a later one two characters before its old place.
  cursor.setPosition(start + static_cast<int>(line.size()) + std::max(0, column - 1));
  text->setTextCursor(cursor);
  text->setFocus();
}

CommandMenu BuildCommandMenu(QWidget* parent, QPlainTextEdit* text) {
  CommandMenu built;
  built.menu = new QMenu(QStringLiteral("コマンド(&C)"), parent);
  QMenu* general = built.menu->addMenu(QStringLiteral("一般(&G)"));
  AddEntries(general, kGeneral, text);
  // Only the font entry is created here; the caller connects it through CommandMenu::setFont.
  built.setFont = general->addAction(QStringLiteral("フォント設定(&F)"));
  QMenu* pictures = built.menu->addMenu(QStringLiteral("画像(&I)"));
  AddEntries(pictures, kPictures, text);
  AddNumberedMenu(pictures, kUpdate, text);
  // The separator sits after the update sub-menu, setting the load-and-draw and tone sub-menus
  // apart.
  pictures->addSeparator();
  AddNumberedMenu(pictures, kShow, text);
  AddNumberedMenu(pictures, kDownTone, text);
  QMenu* sounds = built.menu->addMenu(QStringLiteral("サウンド(&S)"));
  AddEntries(sounds, kSounds, text);
  return built;
}
