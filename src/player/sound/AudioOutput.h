#pragma once

#include <cstdint>

// The sound output that music and sound effects share: SDL's audio through SDL2_mixer, opened
// on first use in one fixed format, so that music and effects can be made for it directly.

constexpr int kOutputRate = 44100;    // frames per second
constexpr int kOutputChannels = 2;    // interleaved left, right
constexpr int kOutputFrameBytes = 4;  // two signed 16-bit samples in native byte order

// Opens the output once per process and tells whether it is open. With no driver named in
// SDL_AUDIODRIVER and no usable sound card it falls back to SDL's silent "dummy" driver. Every
// failure or fallback is said once on standard error; play goes on without sound. Any thread may
// call it; a call while another thread opens the output waits for that opening.
bool OpenAudioOutput();

// Whether the output has been opened, without trying to open it.
bool AudioOutputIsOpen();

// Lets render fill the music's part of every block of output, on the audio thread, from now on;
// does nothing when the output is not open or has been closed already.
void HookMusic(void (*render)(void* data, uint8_t* stream, int length), void* data);
