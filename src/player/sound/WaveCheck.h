#pragma once

#include <string_view>

// Whether the bytes are a RIFF WAVE file with a format worth handing to the mixer: a "fmt "
// chunk before the "data" chunk, 1 to 8 channels, a sample rate of 1000 to 384000 Hz, a sample
// size that its coding allows, a block size that fits them, and a sound that takes at most
// 1 GiB once converted to the output format (about 100 minutes). A file that only claims such
// numbers (a rate of a few hertz makes minutes of sound from a few bytes, and the converted copy
// grows with it) is no sound to play.
bool IsPlayableWave(std::string_view bytes);
