#pragma once

#include <QString>

// The piece of music that plays, as the script named it, for a reader's saved point.

// The name <PlayBGM> opened the music device with; empty when no music is open.
QString MusicName();

// Closes the music that is open and plays the named piece from its start as <PlayBGM> does;
// an empty name leaves the music closed and its loop stopped.
void PlayMusicFromStart(const QString& name);
