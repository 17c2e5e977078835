#pragma once

#include <QString>

// The text lines the reader has seen in any play of the novel, remembered across runs in the
// novel's reader folder: one line a script file and line index, appended as each is seen.

bool IsLineRead(const QString& script, int line);
void MarkLineRead(const QString& script, int line);
