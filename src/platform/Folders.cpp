/*
 * Resolves the player's working folders. The novel folder falls back to the program folder until
 * SetNovelFolder stores a path. The windows folder is read from the environment on every call and
 * created on every call.
 */
#include "platform/Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString& NovelFolderSetting() {
  static QString folder;
  return folder;
}

}  // namespace

QString PlayerFolder() {
  return ProgramFolder();
}

QString NovelFolder() {
  const QString& folder = NovelFolderSetting();
  return folder.isEmpty() ? PlayerFolder() : folder;
}

void SetNovelFolder(const QString& folder) {
  // Stored absolute, so a relative argument is resolved against the working directory of this
  // moment and later directory changes do not move it.
  NovelFolderSetting() = QDir(folder).absolutePath();
}

QString WindowsFolder() {
  QString folder = qEnvironmentVariable("ZUNTA_WINDOWS_DIR");
  if (folder.isEmpty()) {
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty()) {
      data = QDir::homePath() + QStringLiteral("/.local/share");
    }
    folder = data + QStringLiteral("/zunta");
  }
  QDir().mkpath(folder);
  return QDir(folder).absolutePath();
}
