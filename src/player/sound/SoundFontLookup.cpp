/*
 * Finds the SoundFont for music by walking an ordered list of paths and taking the first one that
 * is a regular file. The list starts with the ZUNTA_SOUNDFONT variable.
 */
#include "player/sound/SoundFontLookup.h"

#include <QFileInfo>

QStringList SoundFontCandidates() {
  QStringList candidates;
  const QString chosen = qEnvironmentVariable("ZUNTA_SOUNDFONT");
  // An unset or empty variable adds no candidate.
  if (!chosen.isEmpty()) {
    candidates << chosen;
  }
  candidates << QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2")
             << QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2")
             << QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2");
  return candidates;
}

QString FindSoundFont() {
  for (const QString& candidate : SoundFontCandidates()) {
    if (QFileInfo(candidate).isFile()) {
      return candidate;
    }
  }
  return QString();
}
