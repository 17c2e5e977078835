#pragma once

#include <QString>

#include "common/Paths.h"

// The folders the player works in; names inside them resolve through common/Paths.h.

// Folder of the running program file, without a trailing separator.
QString PlayerFolder();

// Where loose novel files are looked up: PlayerFolder unless SetNovelFolder chose another.
QString NovelFolder();
void SetNovelFolder(const QString& folder);

// Folder for save files and temporary files: $ZUNTA_WINDOWS_DIR, else $XDG_DATA_HOME/zunta,
// else ~/.local/share/zunta. Created when it does not exist yet.
QString WindowsFolder();
