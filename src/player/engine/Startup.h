#pragma once

#include <QString>
#include <QStringList>

// The player's command line: options, then the words that name the first script.
struct CommandLine {
  bool help = false;     // --help, -h: print the usage and end
  bool version = false;  // --version: print the version and end
  QString refused;       // why the command line cannot be used; empty when it can
  QString root;          // --root DIR: the novel folder
  int firstLine = 0;     // --line N: the line (from 1) of the first script that play starts at;
                         // 0 when not given, and play starts at the script's start
  QStringList words;     // the other arguments; "--" ends the options
};

// Reads the program's arguments (without the program name). Anything else that starts with "-"
// is an unknown option and refuses the command line.
CommandLine ReadCommandLine(const QStringList& arguments);

// What --help prints; a refused command line prints it too.
QString UsageText();

// What start-up decides before play: where the novel's loose files are and which script comes
// first.
struct StartupChoice {
  QString novelFolder;  // empty: the player's own folder
  QString firstScript;  // empty: ask with the scenario dialog
};

// Decides from the command line. Its words, joined by blanks, are a path from the current folder:
// a script file, whose folder becomes the novel folder, or a folder, which plays its "top.txt".
// With --root the words are a name inside that folder, and a "top.txt" there comes first, unless
// --line starts play inside the named script. Without either, a "top.txt" beside the player is
// played, or the scenario dialog asks.
StartupChoice ChooseFirstScript(const CommandLine& line);
