#pragma once

#include <QString>
#include <QStringList>

// What start-up decides before play: where the novel's loose files are and which script comes
// first.
struct StartupChoice {
  QString novelFolder;  // empty: the player's own folder
  QString firstScript;  // empty: ask with the scenario dialog
};

// Decides from the program's arguments (without the program name). "--root DIR" names the
// novel folder; the other arguments, joined by blanks, are the command line. A command line
// with a folder part names the first script and makes its folder the novel folder. Otherwise a
// "top.txt" in the novel folder comes first, then the command line's name.
StartupChoice ChooseFirstScript(const QStringList& arguments);
