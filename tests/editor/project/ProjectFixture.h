#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "common/Files.h"

// A temporary project folder, with the editor's settings kept in Qt's test location and emptied
// before each test, so no test touches the user's own records.
class ProjectFixture : public testing::Test {
 protected:
  ProjectFixture() {
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ZUNTANEDII"),
              QStringLiteral("ZUNTANEDII"))
        .clear();
  }

  QString Path(const QString& name) const { return QDir(folder_.path()).filePath(name); }
  QString Folder() const { return folder_.path() + u'/'; }

  void Write(const QString& name, const std::string& bytes) const {
    ASSERT_TRUE(WriteWholeFile(Path(name), bytes).isEmpty());
  }

  std::string Read(const QString& name) const {
    return ReadWholeFile(Path(name)).value_or(std::string("<missing>"));
  }

 private:
  QTemporaryDir folder_;
};
