#include "player/sound/WaveCheck.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "player/sound/AudioOutput.h"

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

uint32_t Little(std::string_view bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  }
  return value;
}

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
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const uint64_t length = Little(bytes, at + 4, 4);
    const size_t body = at + 8;
    if (id == "fmt ") {
      if (length < 16 || body + 16 > bytes.size()) {
        return false;
      }
      Format f{static_cast<uint16_t>(Little(bytes, body, 2)), Little(bytes, body + 2, 2),
               Little(bytes, body + 4, 4), Little(bytes, body + 12, 2),
               Little(bytes, body + 14, 2)};
      // An extensible format names its coding in the first two bytes of its sub-format.
      if (f.tag == kExtensible) {
        if (length < 40 || body + 40 > bytes.size()) {
          return false;
        }
        f.tag = static_cast<uint16_t>(Little(bytes, body + 24, 2));
      }
      format = f;
    } else if (id == "data") {
      // The mixer reads what the file holds, however long the chunk claims to be.
      const uint64_t held = std::min<uint64_t>(length, bytes.size() - body);
      return format && Plausible(*format, held);
    }
    at = body + length + (length % 2);
  }
  return false;
}
