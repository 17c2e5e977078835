#include "player/sound/WaveCheck.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "player/sound/AudioOutput.h"
#include "player/sound/Chunks.h"

namespace {

constexpr uint32_t kLowestRate = 1000;
constexpr uint32_t kHighestRate = 384000;
constexpr uint32_t kMostChannels = 8;
constexpr uint64_t kMostConvertedBytes = uint64_t{1} << 30;

// The codings a WAV file names in its format tag, with the sample sizes each allows.
constexpr uint16_t kPcm = 0x0001;
constexpr uint16_t kMsAdpcm = 0x0002;
constexpr uint16_t kFloat = 0x0003;
constexpr uint16_t kALaw = 0x0006;
constexpr uint16_t kMuLaw = 0x0007;
constexpr uint16_t kImaAdpcm = 0x0011;
constexpr uint16_t kExtensible = 0xFFFE;

struct Format {
  uint16_t tag = 0;
  uint32_t channels = 0;
  uint32_t rate = 0;
  uint32_t blockAlign = 0;
  uint32_t bits = 0;
};

bool SampleSizeFits(const Format& f) {
  switch (f.tag) {
    case kPcm:
      return f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
    case kFloat:
      return f.bits == 32 || f.bits == 64;
    case kALaw:
    case kMuLaw:
      return f.bits == 8;
    case kMsAdpcm:
    case kImaAdpcm:
      return f.bits == 4;
    default:
      return false;  // a coding the mixer does not decode
  }
}

bool Plausible(const Format& f, uint64_t dataBytes) {
  if (f.channels < 1 || f.channels > kMostChannels || f.rate < kLowestRate ||
      f.rate > kHighestRate || !SampleSizeFits(f)) {
    return false;
  }
  const bool compressed = f.tag == kMsAdpcm || f.tag == kImaAdpcm;
  // A block holds one frame of uncompressed samples, or a run of compressed ones.
  if (compressed ? f.blockAlign < f.channels * 4 : f.blockAlign != f.channels * f.bits / 8) {
    return false;
  }
  // Compressed samples take at least half a byte each.
  const uint64_t frames = compressed ? dataBytes * 2 / f.channels : dataBytes / f.blockAlign;
  return frames * kOutputRate / f.rate * kOutputFrameBytes <= kMostConvertedBytes;
}

}  // namespace

bool IsPlayableWave(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    return false;
  }
  std::optional<Format> format;
  for (const Chunk& chunk : RiffChunks(bytes, 12)) {
    const std::string_view body = chunk.body;
    if (chunk.id == "fmt ") {
      if (body.size() < 16) {
        return false;
      }
      Format f{static_cast<uint16_t>(LittleEndian(body, 0, 2)), LittleEndian(body, 2, 2),
               LittleEndian(body, 4, 4), LittleEndian(body, 12, 2), LittleEndian(body, 14, 2)};
      // An extensible format names its coding in the first two bytes of its sub-format.
      if (f.tag == kExtensible) {
        if (body.size() < 40) {
          return false;
        }
        f.tag = static_cast<uint16_t>(LittleEndian(body, 24, 2));
      }
      format = f;
    } else if (chunk.id == "data") {
      // The mixer reads what the file holds, however long the chunk claims to be.
      return format && Plausible(*format, body.size());
    }
  }
  return false;
}
