#include "platform/Process.h"

#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace {

std::unique_ptr<QLockFile>& InstanceLock() {
  static std::unique_ptr<QLockFile> lock;
  return lock;
}

}  // namespace

bool AcquireInstanceLock(const QString& programFile, const QString& novelFolder) {
  const QByteArray key = (programFile + u'\n' + novelFolder).toUtf8();
  const QString hash =
      QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex());
  auto lock = std::make_unique<QLockFile>(QDir::tempPath() + QStringLiteral("/zunta-") + hash +
                                          QStringLiteral(".lock"));
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) {
    return false;
  }
  InstanceLock() = std::move(lock);
  return true;
}

void EndProcess(int status) {
  if (InstanceLock()) {
    InstanceLock()->unlock();
  }
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(status);
}

bool RunsWithoutDisplay() {
  return QGuiApplication::platformName() == QLatin1String("offscreen");
}
