#pragma once

#include <QString>

// Loads a script file into ScriptLines, behind its lines an empty cell, the end text and the end
// command, then jumps to startLine. A file that cannot be read or has more than 5000 lines is a
// script error and leaves ScriptLines as they were.
void LoadScriptFile(const QString& name, double startLine);

// The plain text line and the command placed behind every loaded file.
inline const QString kEndText = QStringLiteral("テキストの終端です");
inline const QString kEndCommand = QStringLiteral("<END>");
