#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "common/Files.h"

// A temporary project folder, with the editor's settings in Qt's test location below a home
// folder of this test program's own: they are never the user's own records, nor shared with test
// programs running at the same time, and they are emptied for each test.
class ProjectFixture : public testing::Test {
 protected:
  ProjectFixture() : home_(qgetenv("HOME")) {
    static const QTemporaryDir programHome;
    qputenv("HOME", programHome.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    // Each test program keeps its records in a folder of its own inside Qt's test location, so
    // that test programs running at the same time never clear or read each other's records.
    static const QString testLocation = [] {
      const QString location =
          QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
      QDir().mkpath(location);
      return location;
    }();
    static const QTemporaryDir settingsFolder(testLocation + QStringLiteral("/settings-XXXXXX"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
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
