#pragma once

#include <QString>
#include <QStringList>

// The order in which the keys that switch scripts (Ctrl+Tab / Ctrl+PgDown and Ctrl+Shift+Tab /
// Ctrl+PgUp) go through the project's scripts: that of the file list, going round.

// The project's scripts: the file list's rows that name text files, in their order.
QStringList ProjectScripts(const QStringList& rows);

// The script that follows (step 1) or precedes (step -1) current among scripts, going round; the
// first or the last when current is none of them. Empty when there are no scripts.
QString NeighbourScript(const QStringList& scripts, const QString& current, int step);
