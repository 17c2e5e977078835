#pragma once

#include <QString>
#include <QStringList>

// The General MIDI SoundFont that music is synthesised with.

// The places looked at, in order: $ZUNTA_SOUNDFONT when set, then the SoundFonts of the Debian
// packages fluid-soundfont-gm and timgm6mb-soundfont, then the system's default GM SoundFont.
QStringList SoundFontCandidates();

// The first candidate that is an existing file; empty when there is none.
QString FindSoundFont();
