#pragma once

#include <QString>
#include <string>

// The player's temporary files ("ZUNTA.Dmy", "zunta.mid", "zunta.wav"). Every running player
// keeps its own: the first takes them in the Windows folder itself, and one that starts while
// another runs takes the next free folder ".zunta-run-N" in it. A lock beside them, which goes
// with the process, marks them taken; those of a program that was killed go to the next player
// that starts, which replaces them and deletes them at its end; the end of play also removes the
// numbered folders that no running player holds.

// The folder of this player's temporary files; taken on first use.
QString TemporaryFolder();

// Replaces the temporary file name, whatever the letter case of the file there, with bytes and
// returns its path. A file that cannot be written is a script error.
QString WriteTemporaryFile(const QString& name, const std::string& bytes);

// Copies the file source to the temporary file name and returns the copy's path. A file that
// cannot be read or written is a script error.
QString CopyToTemporaryFile(const QString& source, const QString& name);

// Deletes the temporary file name, whatever its letter case; a missing file is no error.
void DeleteTemporaryFile(const QString& name);

// Deletes every temporary file of this player and gives up its folder; the end of play.
void DeleteTemporaryFiles();
