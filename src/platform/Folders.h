#pragma once

#include <QString>
#include <optional>

// The folders the player works in, and finding files in them as the scripts name them.

// Folder of the running program file, without a trailing separator.
QString PlayerFolder();

// Where loose novel files are looked up: PlayerFolder unless SetNovelFolder chose another.
QString NovelFolder();
void SetNovelFolder(const QString& folder);

// Folder for save files and temporary files: $ZUNTA_WINDOWS_DIR, else $XDG_DATA_HOME/zunta,
// else ~/.local/share/zunta. Created when it does not exist yet.
QString WindowsFolder();

// Outcome of resolving a name inside a folder.
struct ResolvedPath {
  QString path;   // the existing file, or the path it would have, when error is empty
  QString error;  // why the name was refused; empty when it was accepted
};

// Resolves a relative name ("\" or "/" between parts) inside folder, finding each part whatever
// its letter case (an exact match wins). An absolute name, or one that leaves the folder by ".."
// or through a symbolic link, is refused. A name whose file does not exist resolves to the path
// it would have. A name holding a NUL character names no file: it resolves to an empty path.
ResolvedPath ResolveInFolder(const QString& folder, const QString& name);

// Whether name is a plain file name: no folder part, not "." or "..", not empty.
bool IsPlainFileName(const QString& name);
