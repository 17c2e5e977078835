#include "player/engine/TemporaryFiles.h"

#include "common/Files.h"
#include "platform/Folders.h"
#include "player/engine/ScriptError.h"

QString WriteTemporaryFile(const QString& name, const std::string& bytes) {
  const QString path = ResolveInFolder(WindowsFolder(), name).path;
  const QString why = WriteWholeFile(path, bytes);
  if (!why.isEmpty()) {
    throw ScriptError(QStringLiteral("一時ファイル「%1」を書き込めません: %2").arg(path, why));
  }
  return path;
}

QString CopyToTemporaryFile(const QString& source, const QString& name) {
  const std::optional<std::string> bytes = ReadWholeFile(source);
  if (!bytes) {
    throw ScriptError(QStringLiteral("ファイル「%1」を読み込めません。").arg(source));
  }
  return WriteTemporaryFile(name, *bytes);
}
