#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

#include "boundformat/BoundWriter.h"
#include "editor/compile/CompilerDialogue.h"
#include "editor/compile/Kernel.h"

// The compiler: the player kernel, the file index and every project file bound into one program.

// The texts of the compiler's three checks, two lines each.
QString MissingTopScriptMessage();
QString TooLittleDataMessage();
QString TooManyFilesMessage();

// Why the executable name cannot be used: it holds a folder part or is empty, or the project file
// cannot hold it as given (a double quote, a line break, blanks at either end, a character that
// CP932 lacks). Empty when it can.
QString ExeNameProblem(const QString& exeName);

// A row of the file list with the length it had when it was measured.
struct MeasuredRow {
  QString row;
  QString path;  // the file inside the project folder
  uint64_t length = 0;
};

// The index text for the measured rows in their order (each row's file name without folder, its
// length, its offset in the data area), or why the rows cannot be bound.
BoundIndexPlan BuildFileIndex(const std::vector<MeasuredRow>& rows);

// Moves the top script to the last row: the row whose file name is "top.txt" ignoring letter case,
// else the last row ending in "TOP.TXT" ignoring letter case. False, the list unchanged, when
// there is none.
bool MoveTopScriptLast(QStringList& rows);

// What the build of rows would refuse, without writing anything: every message Compile would
// give (a file that cannot be measured is reported and left out, so the rest is checked too).
// Empty when the rows can be bound.
QStringList CompileProblems(QStringList rows, const QString& projectFolder, const QString& exeName);

// Builds projectFolder + exeName from the kernel and the files of rows (relative to
// projectFolder, which ends in "/"); true when the whole program was written. The list loses its
// empty rows and gets its top script last. Refused, with a message through the dialogue, when the
// executable name is not a plain file name, a row leads outside the project folder, the top
// script is missing, a name cannot stand in the index, the files hold 10240 bytes or less, or
// the index would exceed 10240 bytes. A file, the kernel or the output that cannot be read or
// written brings up the error message: Retry tries that step again, Ignore leaves a project file
// out of the program (for the kernel or the output there is nothing to leave out, and it ends the
// build), Abort ends the build. The program is written to a temporary file beside it and renamed
// into place only when it is whole, with the execute bit, so a failed build leaves the earlier
// program as it was. With padding given, too little data is offered padding through the dialogue
// instead of told; accepted, *padding becomes the bytes missing (the build still ends here).
bool Compile(QStringList& rows, const QString& projectFolder, const QString& exeName,
             const Kernel& kernel, CompilerDialogue& dialogue, uint64_t* padding = nullptr);
