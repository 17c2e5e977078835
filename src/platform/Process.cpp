#include "platform/Process.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "platform/FileLock.h"
#include "platform/Folders.h"

namespace {

FileLock& InstanceLock() {
  static FileLock lock;
  return lock;
}

// The user's own folder for the locks of running programs: $XDG_RUNTIME_DIR/zunta when the
// session has a runtime folder of the user's, else the user's data folder. Nobody else can put a
// file where this user's lock goes.
QString InstanceLockFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  const QFileInfo info(runtime);
  if (!runtime.isEmpty() && info.isDir() && info.isWritable() && info.ownerId() == getuid()) {
    const QString folder = runtime + QStringLiteral("/zunta");
    if (QDir().mkpath(folder)) {
      return folder;
    }
  }
  return WindowsFolder();
}

// The hidden lock file of the program and novel folder.
QString InstanceLockPath(const QString& programFile, const QString& novelFolder) {
  const QByteArray key = (programFile + u'\n' + novelFolder).toUtf8();
  const QString hash =
      QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex());
  return InstanceLockFolder() + QStringLiteral("/.zunta-") + hash + QStringLiteral(".lock");
}

}  // namespace

bool AcquireInstanceLock(const QString& programFile, const QString& novelFolder) {
  FileLock& lock = InstanceLock();
  const QString path = InstanceLockPath(programFile, novelFolder);
  switch (lock.TryLock(path)) {
    case FileLock::Outcome::Taken:
      return true;
    case FileLock::Outcome::HeldElsewhere:
      return false;
    case FileLock::Outcome::Failed:
      break;
  }
  // A folder where no lock can be made must not keep the reader from the novel.
  std::cerr << "zunta: "
            << QStringLiteral("多重起動を防ぐロック「%1」を作れません（%2）。")
                   .arg(path, lock.Problem())
                   .toStdString()
            << std::endl;
  return true;
}

void EndProcess(int status) {
  InstanceLock().Release();
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(status);
}

bool RunsWithoutDisplay() {
  return QGuiApplication::platformName() == QLatin1String("offscreen");
}
