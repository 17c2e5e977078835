#pragma once

#include <QString>

// The running process: one instance per program and novel, and its immediate end.

// Takes the lock that marks this program and novel folder as playing. False when another
// running instance holds it. The lock is the user's own, a hidden file in $XDG_RUNTIME_DIR/zunta
// when the user has a runtime folder, else in the Windows folder, and goes with the process
// however it ends. A lock that cannot be made at all is said on standard error and does not stop
// play.
bool AcquireInstanceLock(const QString& programFile, const QString& novelFolder);

// Ends the process at once with the status: output is flushed and the instance lock released;
// no window is asked to close and no further handler runs.
[[noreturn]] void EndProcess(int status);

// Whether the program runs without a display (Qt's offscreen platform), where nobody can answer
// a message box.
bool RunsWithoutDisplay();
