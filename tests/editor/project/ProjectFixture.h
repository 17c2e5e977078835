#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "common/Files.h"

// A temporary project folder that is also the home folder while the test runs, so that the
// editor's settings, in Qt's test location below the home folder, are never the user's own and
// are not shared with test programs running at the same time; they are emptied for each test.
class ProjectFixture : public testing::Test {
 protected:
  ProjectFixture() : home_(qgetenv("HOME")) {
    qputenv("HOME", folder_.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ZUNTANEDII"),
              QStringLiteral("ZUNTANEDII"))
        .clear();
  }

  ~ProjectFixture() override { qputenv("HOME", home_); }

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
  QByteArray home_;
};
