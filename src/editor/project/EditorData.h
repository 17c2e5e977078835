#pragma once

#include <QString>

#include "editor/project/EditorState.h"

// The editor's data files ("hinagata.txt", "black.gif", "ZUNTA.lib"): beside the editor program,
// or in ../share/zunta/ from there for an installed layout. Returns the path of the first that
// exists, else the empty text.
QString EditorDataFile(const EditorState& state, const QString& name);
