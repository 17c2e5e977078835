#pragma once

#include "player/engine/CommandSyntax.h"

// The sound's commands, one plain function each, called with the command line's arguments: music
// and sound effects.

// <PlayBGM:name:> starts the MIDI file as looping music; "STOP" (and, with loose files, any
// name ending in "STOP") stops the music. Music that plays goes on when another file is named.
void PlayBGM(const Args& a);
// <PlaySE:name:> plays the WAV file and returns when it has ended, handling no events meanwhile.
void PlaySE(const Args& a);
// <PlaySEASync:name:> starts the WAV file in the background and returns at once.
void PlaySEASync(const Args& a);

// Stops the music and closes its device, and stops the sound effect, as the end of play does.
void StopMusicAndSound();
