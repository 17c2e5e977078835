#pragma once

#include <QString>
#include <vector>

// What the script checker reports: one fault of a script, at a file and a line.

enum class FindingKind {
  UnknownCommand,         // a "<" that names no command
  WrongCase,              // a command written in another letter case
  ArgumentlessNotClosed,  // an argument-less command whose name is not followed by ">"
  TextWithAngle,          // a text line holding "<": never printed
  TextBeforeCommand,      // words before a command: never printed (warning)
  SecondCommand,          // a second command on one line: never run (warning)
  MissingArgument,        // fewer arguments than the command reads
  ExtraArgument,          // more arguments than the command reads (warning)
  NotANumber,             // a number argument that is no number
  IntegerOutOfRange,      // outside -32768 to 32767
  VariableOutOfRange,     // a variable number outside 0 to 99
  JumpOutOfRange,         // a line target below -1
  MissingLabel,           // a label number that no line of the script names
  StartPastEnd,           // a start line past the end of the script changed to
  ChoiceCountOutOfRange,  // a choice count outside 1 to 5
  TooFewChoices,          // fewer choices written than the count
  LoopWithoutEnd,         // a <BeginLoop> that no <EndLoop> returns to
  EndWithoutLoop,         // an <EndLoop> that finds no <BeginLoop>
  MissingFile,            // a named file that the project folder does not hold
  FileNameCase,           // a named file found only in another letter case (warning)
  FileOutsideFolder,      // a name that is absolute or climbs out of the project folder
  BadSaveName,            // a save name that is no plain file name
  TooManyLines,           // more lines than the player reads
  UnreadableCharacter,    // bytes that read as no character
  NotCp932,               // UTF-8 or UTF-16, which the player reads too (warning)
  UnreadableScript,       // a script that cannot be read
  BuildRefusal,           // what the build refuses of the project as a whole
};

// Whether findings of this kind are warnings: they are reported but are no error.
bool IsWarning(FindingKind kind);

struct Finding {
  QString file;  // the script's path inside the project folder, "/" between folders
  int line;      // counted from 1, as the editor shows lines
  FindingKind kind;
  QString message;
};

// The finding as one line of output: "FILE:LINE: エラー: message" or "FILE:LINE: 警告: message".
QString FormatFinding(const Finding& finding);

// Sorts findings by file, then by line; findings on one line keep their order.
void SortFindings(std::vector<Finding>& findings);

// Whether any of the findings is an error.
bool HasErrors(const std::vector<Finding>& findings);
