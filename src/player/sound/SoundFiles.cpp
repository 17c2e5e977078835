#include "player/sound/SoundFiles.h"

#include "platform/Files.h"
#include "platform/Folders.h"
#include "player/engine/NovelFiles.h"
#include "player/engine/PlayerState.h"
#include "player/engine/ScriptError.h"

QString SoundFilePath(const QString& name, QLatin1String copyName) {
  const QString path = NovelFilePath(name);
  if (State().BoundMode != 1) {
    return path;
  }
  return CopyIntoWindowsFolder(path, copyName);
}

QString CopyIntoWindowsFolder(const QString& source, QLatin1String copyName) {
  const QString target = ResolveInFolder(WindowsFolder(), copyName).path;
  const std::optional<std::string> bytes = ReadWholeFile(source);
  if (!bytes) {
    throw ScriptError(QStringLiteral("ファイル「%1」を読み込めません。").arg(source));
  }
  const QString why = WriteWholeFile(target, *bytes);
  if (!why.isEmpty()) {
    throw ScriptError(
        QStringLiteral("一時ファイル「%1」を書き込めません（%2）。").arg(target, why));
  }
  return target;
}
