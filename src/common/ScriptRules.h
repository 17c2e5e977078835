#pragma once

#include <QString>
#include <QStringView>

// Rules of scripts that the player applies while it plays and the script checker applies ahead
// of it: the limits, how jumps find their labels and loops their heads, and what a placeholder
// looks like.

// The main loop runs the line indices 0 to kLastScriptLine; a script may have that many lines.
constexpr int kLastScriptLine = 5000;
// Variables are numbered 0 to kVariableCount - 1, numeric and string alike.
constexpr int kVariableCount = 100;
// A choice window offers 1 to kMostChoices choices.
constexpr int kMostChoices = 5;

// The last four characters of a label line for a jump target above kLastScriptLine: those of
// the target's decimal text (9996 gives "9996", 10001 gives "0001").
QString LabelEnding(double target);

// The ending by which jumps find line as a label: its last four characters when it holds "//"
// somewhere, else the empty text. A jump finds the label when this equals its LabelEnding.
QStringView LabelEndingOf(QStringView line);

// The last four characters of the head of loop m: those of "00", m and ":>" ("01:>" for 1).
QString LoopHeadEnding(int m);

// The ending by which <EndLoop> finds line as a loop head: its last four characters when it holds
// "<BeginLoop", else the empty text.
QStringView LoopHeadEndingOf(QStringView line);

// Whether text holds the start of a placeholder ("%Mou", "%Fla", "%Tex", "%Str"), so that its
// value is known only while the novel plays.
bool HoldsPlaceholderPrefix(QStringView text);
