/*
 * Maps a name from a script to a disk path: from the bound data when BoundMode is 1, otherwise
 * resolved inside the novel folder.
 */
#include "player/engine/NovelFiles.h"

#include "platform/Folders.h"
#include "player/engine/BoundExtraction.h"
#include "player/engine/PlayerState.h"
#include "player/engine/ScriptError.h"

QString NovelFilePath(const QString& name) {
  if (State().BoundMode == 1) {
    return ExtractBoundFile(name);
  }
  const ResolvedPath resolved = ResolveInFolder(NovelFolder(), name);
  if (!resolved.error.isEmpty()) {
    throw ScriptError(resolved.error);
  }
  return resolved.path;
}
