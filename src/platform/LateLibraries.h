#pragma once

#include <QString>

// Libraries that the program opens when it first needs them rather than at start, so that a run
// that never needs them neither waits for them nor maps them. Their functions are reached
// through pointers of the types their headers declare.

// Opens a library by the file name its run-time package installs; nullptr, with why set, when it
// cannot be opened. The library stays loaded.
void* OpenLibrary(const char* file, QString& why);

// The address of a function of an opened library or of the libraries it depends on; nullptr
// when there is none.
void* LibraryFunction(void* library, const char* name);

// Looks up one function of a library into a pointer of its own type; when it is missing, why
// names the first one missing.
template <typename Pointer>
void FindFunction(void* library, const char* file, const char* name, Pointer& pointer,
                  QString& why) {
  pointer = reinterpret_cast<Pointer>(LibraryFunction(library, name));
  if (pointer == nullptr && why.isEmpty()) {
    why = QStringLiteral("%1 に %2 がありません").arg(QLatin1String(file), QLatin1String(name));
  }
}
