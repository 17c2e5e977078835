#pragma once

#include <QString>
#include <cstdint>

// Taking the files that scripts name out of the bound data of the running program.

// The first script of a bound executable.
inline const QString kBoundTopScript = QStringLiteral("TOP.txt");

// A name with this prefix (letter case counts) is taken from the novel folder, not the bound data.
inline const QString kUnboundPrefix = QStringLiteral("UnBinded#");

// The temporary file (among the player's own, engine/TemporaryFiles.h) that every extraction
// replaces.
inline const QString kExtractFileName = QStringLiteral("ZUNTA.Dmy");

// The offset in the program file of the named entry's first byte; sets ExtractLength to the
// entry's length. The entry whose name equals name ignoring letter case is taken; only when none
// does, the first whose name contains it. A name with a folder part matches nothing. A name the
// index lacks is a script error.
uint64_t FindBoundFile(const QString& name);

// Copies length stored bytes from offset of the program file into the temporary file
// temporaryName, undoing the scramble, and returns that file's path. A range outside the program
// file, or a failing read or write, is a script error.
QString CopyOutBoundFile(uint64_t offset, uint64_t length, const QString& temporaryName);

// Leaves the contents of the named file in the temporary file "ZUNTA.Dmy" and returns its path.
// A name starting with "UnBinded#" is the rest of it, copied from the novel folder; anything
// else comes from the bound data.
QString ExtractBoundFile(const QString& name);
