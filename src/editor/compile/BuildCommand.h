#pragma once

#include <QStringList>

// The command line's build: zuntaedit --build PROJECT.QRX [--exe NAME]. Does what compile and run
// does before it starts the program (with --exe, under the new name, as "別名コンパイル" does),
// prints where the program was written and starts nothing. Refusals and errors go to standard
// error. arguments are those after "--build"; returns the exit status: 0 when the program was
// written, 1 otherwise.
int RunBuildCommand(const QStringList& arguments);
