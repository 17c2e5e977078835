#pragma once

#include <QMenu>
#include <QPlainTextEdit>
#include <QString>

// The command menu "コマンド(&C)": entries that insert ready-made command lines into the open
// script, with Japanese placeholder texts where the author fills in a value.

// Inserts line as a new line directly above the line that holds the caret (or the start of the
// selection), without splitting that line; the selection is dropped and the caret ends the
// length of the line further on, counted as if line breaks were two characters (CR LF), which
// leaves it at the end of the new line when it stood at the start of a line. Does nothing while
// the text box is disabled (no file open). The change is one step of the text box's undo.
void InsertCommandLine(QPlainTextEdit* text, const QString& line);

// The entry "フォント設定(&F)" of "一般(&G)", which opens the font settings dialog.
struct CommandMenu {
  QMenu* menu = nullptr;
  QAction* setFont = nullptr;
};

// Builds "コマンド(&C)" with its sub-menus "一般(&G)", "画像(&I)" and "サウンド(&S)"; every entry
// inserts its line into text.
CommandMenu BuildCommandMenu(QWidget* parent, QPlainTextEdit* text);
