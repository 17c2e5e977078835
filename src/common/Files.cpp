#include "common/Files.h"

#include <QFile>
#include <QSaveFile>

std::optional<std::string> ReadWholeFile(const QString& path) {
  QByteArray bytes;
  if (!ReadWholeFile(path, bytes).isEmpty()) {
    return std::nullopt;
  }
  return bytes.toStdString();
}

QString ReadWholeFile(const QString& path, QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return file.errorString();
  }
  bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    return file.errorString();
  }
  return QString();
}

QString WriteWholeFile(const QString& path, const std::string& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return file.errorString();
  }
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
      static_cast<qint64>(bytes.size())) {
    const QString why = file.errorString();
    file.cancelWriting();
    return why;
  }
  if (!file.commit()) {
    return file.errorString();
  }
  return QString();
}

void DeleteFileQuietly(const QString& path) {
  QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
  QFile::remove(path);
}
