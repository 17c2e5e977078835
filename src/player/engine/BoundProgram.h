#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// The running program as a bound executable: whether it is one, and its file index.

// One file of the bound data, its name decoded.
struct BoundEntry {
  QString name;
  uint64_t length = 0;
  uint64_t offset = 0;  // in the data area
};

// The bound data of the running program; empty outside bound mode.
struct BoundProgram {
  QString file;  // the program file that holds the data
  std::vector<BoundEntry> entries;
};
const BoundProgram& CurrentBoundProgram();

// Decides BoundMode once at start-up from the program file: 1 when the file is longer than the
// image its ELF headers describe. In bound mode the file index, which must start right behind
// that image, is read at once (FileIndexText, DataStart) and checked against the file.
// Returns why a bound program cannot play (a missing, misplaced, malformed or outlying index, or
// an ELF file whose headers do not describe it: damaged, or cut short); empty when it can, and in
// loose mode. A file that cannot be read, or is no ELF file, leaves loose mode.
QString DecideBoundMode(const QString& programFile);
