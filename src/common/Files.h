#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and writes: files are opened, read or written whole and closed at once. Only
// regular files are read, so a FIFO or a device never blocks or floods a reader, and every reason
// of a failure is said in the user's words.

// What a system error number means, as a short Japanese sentence ("ディスクがいっぱいです。").
QString SystemErrorText(int error);

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const QString& path);

// Reads the file's bytes into bytes. Returns an empty text on success, else why it could not be
// read: the path names nothing, no regular file, or the system refused.
QString ReadWholeFile(const QString& path, QByteArray& bytes);

// A regular file read piece by piece; anything else is refused on opening without blocking.
class RegularFileReader {
 public:
  RegularFileReader() = default;
  ~RegularFileReader();
  RegularFileReader(const RegularFileReader&) = delete;
  RegularFileReader& operator=(const RegularFileReader&) = delete;

  // Opens path. Returns an empty text on success, else why it cannot be read.
  QString Open(const QString& path);
  // Reads up to size bytes into buffer: the count read (0 at the end), or -1 with why.
  qint64 Read(char* buffer, qint64 size, QString* why);
  // Hands the open file to file, which reads it from here on and closes it. Returns an empty
  // text on success, else why.
  QString HandTo(QFile& file);

 private:
  int descriptor_ = -1;
};

// A file written beside its target under a temporary name and renamed over the target only when
// every byte was written, so that a failure (a full disk, a killed process) leaves the earlier
// file as it was. Every write is checked; the temporary file is removed unless committed.
class ReplacingFile {
 public:
  explicit ReplacingFile(QString target);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Creates the temporary file. Returns an empty text on success, else why.
  QString Open();
  // Appends bytes. Returns an empty text on success, else why.
  QString Write(std::string_view bytes);
  // The number of bytes written so far.
  qint64 Size() const { return size_; }
  // Drops every byte after the first size. Returns an empty text on success, else why.
  QString TruncateTo(qint64 size);

  enum class Durability { Synced, Unsynced };
  // Forces the bytes to the disk (Synced), gives the file the target's permissions (or
  // permissions when given), and renames it over the target. Returns an empty text on success,
  // else why; on failure the target is untouched.
  QString Commit(Durability durability, std::optional<unsigned> permissions = std::nullopt);

 private:
  QString target_;
  QString temporary_;
  int descriptor_ = -1;
  qint64 size_ = 0;
};

// Writes bytes to path through a ReplacingFile, forced to the disk. Returns an empty text on
// success, else why it failed; the earlier file is then left untouched.
QString WriteWholeFile(const QString& path, const std::string& bytes);

// Appends bytes to the regular file at path, creating it when it is missing. Anything else at
// path (a FIFO, a device) is refused without blocking. Returns an empty text on success, else why.
QString AppendToFile(const QString& path, std::string_view bytes);

// Copies a file whole through a temporary file beside the target. Returns an empty text on
// success, else a message naming both files and why.
QString CopyWholeFile(const QString& source, const QString& target);

// Deletes a file, making it writable first; a missing file or a failure is ignored.
void DeleteFileQuietly(const QString& path);

// A name or path cut to at most 80 characters for a message, its middle replaced by "…", so
// that a name of megabytes never floods a message box or the terminal.
QString ShortName(const QString& name);
