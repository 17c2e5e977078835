#pragma once

#include <QString>

// Executes one script line: a comment, the blank-line marker ";", a plain text line or a command
// line. Returns when the line's command is complete, including any waiting it does.
void InterpretLine(const QString& line);
