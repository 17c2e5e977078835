#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// What the editing window offers while a command is typed, all read from the shared command
// table: the literals to complete, the line each inserts, and the hint on a command's arguments.

// The literals of the command table, in the order the completion lists them.
QStringList CompletionLiterals();

// The start of a command being typed before column of line: from the last "<" before it, when
// no ">" or ":" follows that "<" up to the column. Empty when the caret is not on one.
QString CommandPrefix(QStringView line, int column);

// What choosing literal inserts: the literal, and for a command with arguments their colons and
// the closing ">" ("<SetFlag" gives "<SetFlag:::>"). caretOffset receives where the caret goes:
// on the first argument, or after the whole.
QString CommandInsertion(const QString& literal, int* caretOffset);

// The arguments of the command on line by name and kind, with the one the caret at column is on
// marked by 【】; empty when the line holds no command.
QString ArgumentHint(QStringView line, int column);
