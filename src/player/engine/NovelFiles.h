#pragma once

#include <QString>

// The file on disk that holds what a script calls name (a script, picture, sprite, music or
// sound file): looked up in the novel folder whatever the letter case. A name that points
// outside the novel folder is a script error. The file need not exist.
QString NovelFilePath(const QString& name);
