#pragma once

#include <QString>

// The editor's start-up: the start dialog, or with a project file named the editing window on
// that project directly; then the window-message loop until an end path ends the program.
// Returns the program's exit status.
int RunEditor(int argc, char** argv, const QString& projectPath);
