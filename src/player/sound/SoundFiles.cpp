/*
 * Turns a script's sound name into the novel file to play; in bound mode (BoundMode 1) that file
 * is first copied to a temporary copy under copyName.
 */
#include "player/sound/SoundFiles.h"

#include "player/engine/NovelFiles.h"
#include "player/engine/PlayerState.h"
#include "player/engine/TemporaryFiles.h"

QString SoundFilePath(const QString& name, QLatin1String copyName) {
  if (name.isEmpty()) {
    return QString();
  }
  const QString path = NovelFilePath(name);
  if (State().BoundMode != 1) {
    return path;
  }
  return CopyToTemporaryFile(path, copyName);
}
