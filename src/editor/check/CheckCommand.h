#pragma once

#include <QStringList>

// The command line's check: zuntaedit --check PROJECT.QRX. Checks the project's scripts and
// prints every finding on standard output, one per line, sorted by file and line; a count goes
// to standard error. arguments are those after "--check"; returns the exit status: 1 when a
// finding is an error or the project cannot be read, else 0 (warnings alone give 0).
int RunCheckCommand(const QStringList& arguments);
