#pragma once

// The reader's volumes, in percent of the full level (100, the level a novel plays at unless the
// reader changes it): the music and the sound effects. The music's takes effect at once, a sound
// effect's when the next one starts.

int MusicVolume();
void SetMusicVolume(int percent);

int SoundVolume();
void SetSoundVolume(int percent);
