#pragma once

#include <cstdint>
#include <vector>

// The sound played for an effect file that cannot be played: a short two-note chime, made here
// as interleaved stereo 16-bit samples at the given rate.
std::vector<int16_t> MakeDefaultSound(int rate);
