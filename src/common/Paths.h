#pragma once

#include <QString>

// Names of files inside a folder, as scripts and project files write them.

// The running program file: /proc/self/exe, unless $ZUNTA_PROGRAM_FILE names it. A program that
// carries its run-time starts the player through the bundled dynamic loader and names itself
// there, since it holds the novel. The variable is read once and then removed, so that programs
// started from here do not take it for theirs.
QString RunningProgramFile();

// Folder of the running program file, without a trailing separator.
QString ProgramFolder();

// Outcome of resolving a name inside a folder.
struct ResolvedPath {
  QString path;   // the existing file, or the path it would have, when error is empty
  QString error;  // why the name was refused; empty when it was accepted
};

// Why name cannot stand for a file inside a folder: it is empty, absolute, or climbs out with
// ".." ("\" or "/" between parts). Empty when it can; the file system is not asked.
QString NameOutsideFolder(const QString& name);

// Resolves a relative name ("\" or "/" between parts) inside folder, finding each part whatever
// its letter case (an exact match wins). An absolute name, or one that leaves the folder by ".."
// or through a symbolic link, is refused. A name whose file does not exist resolves to the path
// it would have. A name holding a NUL character names no file: it resolves to an empty path.
ResolvedPath ResolveInFolder(const QString& folder, const QString& name);

// Whether name is a plain file name: no folder part, not "." or "..", not empty.
bool IsPlainFileName(const QString& name);
