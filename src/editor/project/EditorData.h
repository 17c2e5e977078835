#pragma once

#include <QString>
#include <QStringList>

#include "editor/project/EditorState.h"

// The folders the editor's data files ("hinagata.txt", "black.gif", "ZUNTA.lib") are looked for
// in, in order: beside the editor program (a build folder), then for an installed layout
// ../lib/zunta/ (the player the built programs start with, which is machine code) and
// ../share/zunta/ (the rest) from there. Each ends with "/".
QStringList EditorDataFolders(const EditorState& state);

// The path of the first of the editor's data folders that holds the file `name`, else the empty
// text.
QString EditorDataFile(const EditorState& state, const QString& name);
