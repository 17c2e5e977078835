#pragma once

#include <QMenu>
#include <QString>
#include <QStringList>

class EditingWindow;

// The keyboard's way between the project's scripts and the file list: a menu listing the
// project's scripts, the next and the previous script (Ctrl+Tab / Ctrl+PgDown and Ctrl+Shift+Tab /
// Ctrl+PgUp, in the order of the file list, going round), and a key that puts the keyboard focus
// on the file list (Ctrl+L).

// The project's scripts: the file list's rows that name text files, in their order.
QStringList ProjectScripts(const QStringList& rows);

// The script that follows (step 1) or precedes (step -1) current among scripts, going round; the
// first or the last when current is none of them. Empty when there are no scripts.
QString NeighbourScript(const QStringList& scripts, const QString& current, int step);

// Adds the entries to menu, acting on window.
void AddScriptSwitching(QMenu* menu, EditingWindow& window);
