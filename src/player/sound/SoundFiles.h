#pragma once

#include <QLatin1String>
#include <QString>

// Where the sound commands find the files they play.

// The file to play for a music or sound-effect name of the script. Loose files are the novel's
// own; in a bound novel the extracted file is copied to copyName ("zunta.mid" for music,
// "zunta.wav" for effects) among the player's temporary files, replacing the copy before, and that
// copy is played. An empty name gives an empty path, which like a missing file plays nothing: music
// stays silent and an effect plays the default sound.
QString SoundFilePath(const QString& name, QLatin1String copyName);
