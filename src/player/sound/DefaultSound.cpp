/*
 * Synthesises the fallback chime sample by sample, summing two decaying notes and writing each
 * value to both stereo channels.
 */
#include "player/sound/DefaultSound.h"

#include <cmath>
#include <numbers>

std::vector<int16_t> MakeDefaultSound(int rate) {
  // Two bell-like notes, a fifth apart, each with a quick attack and an exponential decay.
  struct Note {
    double start;      // seconds
    double frequency;  // Hz
  };
  constexpr Note kNotes[] = {{0.0, 1318.5}, {0.12, 880.0}};
  constexpr double kLength = 0.4;
  constexpr double kAttack = 0.004;
  constexpr double kDecay = 0.07;  // seconds to fall to 1/e
  constexpr double kPeak = 9000.0;

  // At 44100 Hz this is 17640 frames, or 35280 interleaved samples.
  const int frames = static_cast<int>(kLength * rate);
  std::vector<int16_t> samples(static_cast<size_t>(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    double value = 0;
    for (const Note& note : kNotes) {
      const double local = t - note.start;
      if (local < 0) {
        continue;
      }
      // A linear rise over 4 ms, times a decay counted from the note's own start.
      const double envelope = std::min(1.0, local / kAttack) * std::exp(-local / kDecay);
      value += envelope * (std::sin(2 * std::numbers::pi * note.frequency * local) +
                           0.3 * std::sin(4 * std::numbers::pi * note.frequency * local));
    }
    // One note with its 0.3 overtone reaches at most 1.3, hence the division. At 0.12 s the first
    // note has decayed to about 0.18, so the overlap peaks under 10700, inside int16.
    const auto sample = static_cast<int16_t>(std::lround(kPeak * value / 1.3));
    samples[2 * i] = sample;
    samples[2 * i + 1] = sample;
  }
  return samples;
}
