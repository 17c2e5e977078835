#pragma once

#include <QString>

#include "common/Paths.h"
#include "editor/project/EditorState.h"

// The project file (".QRX"): line 1 the executable name, line 2 the project folder, then one
// file name per line, CP932 with CR LF. Lines 1 and 2 are delimited fields: leading blanks are
// skipped, a value ends at a comma or at the end of its line, and a value that begins with a
// double quote runs to the next double quote. A relative folder line is taken relative to the
// project file's own folder.

// Writes the project file from the state through a temporary file, then makes path (made
// absolute) the project's path and records it as the last project. When another program changed
// the open project file since it was read, its added rows are kept after ours; a file it turned
// into something else than a project file is not overwritten. A file that would hold exactly
// what it holds is not written again. Nothing is written lossily: a row or executable name that
// the file cannot hold is refused, and a folder CP932 cannot hold is written as "." when it is
// the project file's own folder and is refused otherwise. Returns an empty text on success, else a
// message naming the file; on failure the state, the file and the settings are left as they were.
QString SaveProject(EditorState& state, const QString& path);

// Reads a project file into the state. Fails, saying why in why when given, when the file cannot
// be read or is no project file: binary data, bytes CP932 cannot read, no folder on line 2 or a
// folder that does not exist, more than 10000 names. The state is then left exactly as it was.
// On success ProjectPath becomes path, made absolute, and it is recorded as the last project.
bool LoadProject(EditorState& state, const QString& path, QString* why = nullptr);

// Reloads the project file of ProjectPath (a failed reload keeps the state), refills List1 with
// the folder row and every name once, at its first place, then makes ProjectFiles the list's
// file rows. Names that differ in letter case are different names.
void RebuildFileList(EditorState& state);

// Why name cannot be a row of the project file as it stands: it holds a control character (a line
// break would cut it in two) or a character CP932 lacks (it would be written as "?"). Empty when
// it can.
QString ProjectNameProblem(const QString& name);

// Appends a name to the project and saves the project file. Returns an empty text on success,
// else a message; a full project (10000 names) and a name the project file cannot hold are
// refused and left unchanged.
QString AddProjectFile(EditorState& state, const QString& name);

// The path of a project-relative name inside the project folder. Absolute names and names
// that climb out of the folder with ".." are refused with a message naming them.
ResolvedPath ProjectFilePath(const EditorState& state, const QString& name);
