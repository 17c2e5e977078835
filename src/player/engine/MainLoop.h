#pragma once

#include <QString>

// Sets what play starts with: the text area and window of 640 x 480, the text cursor, the line
// register before index 0 and the position of in-window choices.
void PreparePlay();

// Runs the line at index i as play does: after it, the line register moves on to i unless the
// line jumped, and the window handles its events once. Returns the index of the next line.
int RunLine(int i);

// Runs the loaded script from index firstIndex (0 unless play starts inside the script) until the
// line index passes 5000. Returns only then (or by a ScriptError): ending play ends the process.
void MainLoop(int firstIndex = 0);

// Loads the first script of play. Returns the message that says why it cannot be played, or an
// empty text.
QString LoadFirstScript(const QString& name);

// Runs the main loop on the loaded script from index firstIndex. A script error stops play: it is
// reported with the script file and line, and the phase becomes Stopped. A PlayRestart raised
// while play waits goes on with play from the point it names.
void RunPlay(int firstIndex = 0);

// The message for a script error: the script file, the line number (from 1) and the problem.
QString ScriptErrorText(const QString& scriptName, int lineNumber, const QString& problem);
