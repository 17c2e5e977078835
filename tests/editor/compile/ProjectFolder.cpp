/*
 * Gives each ProjectFolder a fresh QTemporaryDir, which is removed when the object is destroyed.
 * Names are joined onto Path(), which ends in a slash. Write creates the missing parent folders
 * and records a fatal test failure if the write reports an error. Read and ReadPath return empty
 * bytes when a file cannot be read, so a missing file reads the same as an empty one.
 */
#include "editor/compile/ProjectFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "common/Cp932.h"
#include "common/Files.h"

ProjectFolder::ProjectFolder() {
  EXPECT_TRUE(dir_.isValid());
}

QString ProjectFolder::Path() const {
  return dir_.path() + u'/';
}

void ProjectFolder::Write(const QString& name, const std::string& bytes) const {
  const QString path = Path() + name;
  QDir().mkpath(QFileInfo(path).absolutePath());
  ASSERT_EQ(WriteWholeFile(path, bytes), QString()) << path.toStdString();
}

void ProjectFolder::WriteScript(const QString& name, const QStringList& lines) const {
  Write(name, EncodeCp932(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

std::string ProjectFolder::Read(const QString& name) const {
  return ReadPath(Path() + name);
}

std::string ProjectFolder::ReadPath(const QString& path) {
  return ReadWholeFile(path).value_or(std::string());
}

bool ProjectFolder::Exists(const QString& name) const {
  return QFileInfo::exists(Path() + name);
}
