#pragma once

#include <QString>
#include <string>

// The player's temporary files in the Windows folder ("ZUNTA.Dmy", "zunta.mid", "zunta.wav"),
// which the end of play deletes.

// Replaces the temporary file name, whatever the letter case of the file there, with bytes and
// returns its path. A file that cannot be written is a script error.
QString WriteTemporaryFile(const QString& name, const std::string& bytes);

// Copies the file source to the temporary file name and returns the copy's path. A file that
// cannot be read or written is a script error.
QString CopyToTemporaryFile(const QString& source, const QString& name);
