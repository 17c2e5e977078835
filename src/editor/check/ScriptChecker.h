#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "editor/check/Finding.h"

// The script checker: reads a project's scripts as the player would and reports what the player
// would pass over without a word, or stop at, sorted by file and line.

// Checks the scripts that files lists (the names of rows ending in ".txt", inside folder) and
// every script they change to. projectName is the project file's name, under which findings
// about its rows are reported: row k of files is line k + 3 of the project file.
std::vector<Finding> CheckScripts(const QString& folder, const QString& projectName,
                                  const QStringList& files);
