#pragma once

#include <QString>
#include <string>

#include "editor/project/EditorState.h"

// The text files the editing window opens: CP932 (UTF-8 when they start with a byte-order
// mark), lines ended by CR LF in the file and by "\n" in memory.

struct TextFileRead {
  bool opened = false;  // a file was read: it is now the open file
  QString text;         // its lines joined by "\n", without a final line break
  QString error;        // why it could not be read, naming the file; empty otherwise
};

// Reads a text file for the editing window. A path that names no file (it ends with a
// separator) gives the empty text and changes nothing. On success the file is open and
// CurrentFile becomes its name; a file that cannot be read changes nothing and says why. The text
// is read in whichever form the player reads scripts (CP932, UTF-8 or UTF-16); it is saved as
// CP932.
TextFileRead ReadTextFile(EditorState& state, const QString& path);

// Writes fileText to path in CP932, through a temporary file renamed into place. Returns an empty
// text on success, else a message naming the file; a text holding a character that CP932 cannot
// store is not written (the message names the character and its line), so nothing is lost. On
// success written, when given, receives the bytes written.
QString WriteCp932TextFile(const QString& path, const QString& fileText,
                           std::string* written = nullptr);

// Writes the editing window's text to path while a file is open (else does nothing): every line
// followed by CR LF, through a temporary file renamed into place, and CurrentFile becomes the
// file's name. Returns an empty text on success, else a message naming the file; a text holding
// a character that CP932 cannot store is not written, so nothing is lost.
QString WriteTextFile(EditorState& state, const QString& path, const QString& text);

// Whether the open text file at path now holds other bytes than it held when it was last read or
// written: another program changed it. A file that is gone or cannot be read has not changed.
bool ChangedOnDisk(const EditorState& state, const QString& path);
