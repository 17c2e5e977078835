#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

// Whole-file reads and writes: files are opened, read or written whole and closed at once.

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const QString& path);

// Reads the file's bytes into bytes. Returns an empty text on success, else the system's
// description of why it could not be read.
QString ReadWholeFile(const QString& path, QByteArray& bytes);

// Writes bytes to path through a temporary file in the same folder, so that a failure leaves
// the earlier file untouched. Returns an empty text on success, else why it failed.
QString WriteWholeFile(const QString& path, const std::string& bytes);

// Deletes a file, making it writable first; a missing file or a failure is ignored.
void DeleteFileQuietly(const QString& path);
