#pragma once

// What the engine asks of the player's other parts besides their commands; each part defines its
// own.

// The presentation: ImageBuffer shows its loaded picture again and TextBuffer becomes black, as a
// newly loaded script starts.
void ClearBuffers();

// The sound: stops the music and closes its device, and stops the sound effect, as the end of
// play does.
void StopMusicAndSound();
