#pragma once

#include <QString>

// The text lines the reader has seen in any play of the novel, remembered across runs in the
// novel's reader folder: one line a script file and line index ("top.txt<TAB>12"), appended as
// each is seen. The file is read without blocking, and only when it is a regular file.

bool IsLineRead(const QString& script, int line);
void MarkLineRead(const QString& script, int line);
