#pragma once

#include <string>
#include <vector>

// A RIFF WAVE file of PCM samples.
struct WaveFormat {
  int rate = 22050;
  int channels = 1;        // 1 or 2
  int bitsPerSample = 16;  // 8 (unsigned) or 16 (signed)
  std::string infoTitle;   // when not empty, a LIST/INFO chunk with this title precedes the data
};

// samples are interleaved frames, each value in -1..1 (clipped).
std::string WaveFile(const WaveFormat& format, const std::vector<float>& samples);
