#pragma once

#include <QString>
#include <QTemporaryDir>
#include <string>

// A project folder of its own for each test, with files written into it.
class ProjectFolder {
 public:
  ProjectFolder();

  // The folder, ending in "/".
  QString Path() const;
  // Writes bytes to the file name inside the folder, making its folders.
  void Write(const QString& name, const std::string& bytes) const;
  // Writes a script of the given lines (UTF-8 here, CP932 in the file, CR LF after each).
  void WriteScript(const QString& name, const QStringList& lines) const;
  // The file's bytes; empty when it cannot be read.
  std::string Read(const QString& name) const;
  bool Exists(const QString& name) const;
  // The bytes of the file at path; empty when it cannot be read.
  static std::string ReadPath(const QString& path);

 private:
  QTemporaryDir dir_;
};
