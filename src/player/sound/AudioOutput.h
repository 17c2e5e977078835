#pragma once

// The sound output that music and sound effects share: SDL's audio through SDL2_mixer, opened
// on first use in one fixed format, so that music and effects can be made for it directly.

constexpr int kOutputRate = 44100;    // frames per second
constexpr int kOutputChannels = 2;    // interleaved left, right
constexpr int kOutputFrameBytes = 4;  // two signed 16-bit samples in native byte order

// Opens the output once per process and tells whether it is open. With no driver named in
// SDL_AUDIODRIVER and no usable sound card it falls back to SDL's silent "dummy" driver. Every
// failure or fallback is said once on standard error; play goes on without sound.
bool OpenAudioOutput();

// Whether the output has been opened, without trying to open it.
bool AudioOutputIsOpen();
