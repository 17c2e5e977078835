#pragma once

#include <QString>

// The running process: one instance per program and novel, and its immediate end.

// Takes the lock that marks this program and novel folder as playing. False when another
// running instance holds it.
bool AcquireInstanceLock(const QString& programFile, const QString& novelFolder);

// Ends the process at once with the status: output is flushed and the instance lock released;
// no window is asked to close and no further handler runs.
[[noreturn]] void EndProcess(int status);

// Whether the program runs without a display (Qt's offscreen platform), where nobody can answer
// a message box.
bool RunsWithoutDisplay();
