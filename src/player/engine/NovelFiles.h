#pragma once

#include <QString>

// The file on disk that holds what a script calls name (a script, picture, sprite, music or
// sound file): looked up in the novel folder whatever the letter case. A name that points
// outside the novel folder is a script error. The file need not exist. In bound mode the file
// is taken out of the bound data into the temporary file that every such call replaces, and
// that file's path is returned; a name the bound data lacks is a script error.
QString NovelFilePath(const QString& name);
