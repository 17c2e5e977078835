#pragma once

#include <vector>

#include "editor/check/Finding.h"
#include "editor/project/EditorState.h"

// The whole check of a project: what the script checker finds, and everything the build would
// refuse, so that a project that checks without errors is a project that builds.

// Checks the project of state: its scripts (CheckScripts), every row that names no file inside
// the project folder (at its line of the project file), every name the build's scan would pack
// that names no file (at the script line it was found on, a comment line too), and what the
// compiler would refuse of the rows the scan leaves (the executable name, the top script, the
// index, too little data), at line 1 of the project file. Sorted by file and line.
std::vector<Finding> CheckProject(const EditorState& state);
