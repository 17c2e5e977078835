/*
 * Stores recovery copies under the settings folder's recovery subfolder, one per script, named by
 * the SHA-1 hex of its absolute path; reading keeps only copies not older than the script.
 */
#include "editor/project/RecoveryCopies.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include "common/Files.h"
#include "editor/project/EditorSettings.h"

QString RecoveryCopyPath(const QString& scriptPath) {
  // Hashing the absolute path gives a 40-character name per script, free of separators, whatever
  // the path holds.
  const QByteArray key = QFileInfo(scriptPath).absoluteFilePath().toUtf8();
  const QString name =
      QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex());
  return SettingsFolder() + QStringLiteral("/recovery/") + name + QStringLiteral(".txt");
}

QString WriteRecoveryCopy(const QString& scriptPath, const QString& text) {
  const QString copy = RecoveryCopyPath(scriptPath);
  if (!QDir().mkpath(QFileInfo(copy).absolutePath())) {
    return QStringLiteral("フォルダ「%1」を作れません。").arg(QFileInfo(copy).absolutePath());
  }
  // toStdString encodes as UTF-8, matching fromStdString when the copy is read back.
  return WriteWholeFile(copy, text.toStdString());
}

std::optional<QString> NewerRecoveryCopy(const QString& scriptPath) {
  const QString copy = RecoveryCopyPath(scriptPath);
  const QFileInfo copyInfo(copy);
  if (!copyInfo.isFile()) {
    return std::nullopt;
  }
  const QFileInfo script(scriptPath);
  // Equal timestamps keep the copy; when the script is gone, any copy is returned.
  if (script.exists() && copyInfo.lastModified() < script.lastModified()) {
    DeleteFileQuietly(copy);
    return std::nullopt;
  }
  const std::optional<std::string> bytes = ReadWholeFile(copy);
  if (!bytes) {
    return std::nullopt;
  }
  return QString::fromStdString(*bytes);
}

void RemoveRecoveryCopy(const QString& scriptPath) {
  DeleteFileQuietly(RecoveryCopyPath(scriptPath));
}
