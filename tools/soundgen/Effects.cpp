/*
 * Synthesizes short sound effects as WAV bytes. Each public function hands Render a lambda that
 * gives a left and right value for a time in seconds; Render samples it at the format's rate and
 * passes the float samples to WaveFile. Most effects are weighted sums of Ring partials, and
 * KnockEffect adds Noise, whose fixed seed makes every call render the same bytes.
 */
#include "soundgen/Effects.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A left and right value for the time t in seconds.
using Voice = std::function<std::pair<double, double>(double t)>;

// Samples of the voice in the format; mono takes the middle of left and right.
std::string Render(const WaveFormat& format, double seconds, const Voice& voice) {
  // The frame count is truncated, so 0.05 s at 44100 Hz gives 2205 frames, the last at just under
  // the full length.
  const int frames = static_cast<int>(seconds * format.rate);
  std::vector<float> samples;
  samples.reserve(static_cast<size_t>(frames * format.channels));
  for (int i = 0; i < frames; ++i) {
    const auto [left, right] = voice(static_cast<double>(i) / format.rate);
    // Any channel count other than 1 gets an interleaved left and right pair for each frame.
    if (format.channels == 1) {
      samples.push_back(static_cast<float>((left + right) / 2));
    } else {
      samples.push_back(static_cast<float>(left));
      samples.push_back(static_cast<float>(right));
    }
  }
  return WaveFile(format, samples);
}

// A ringing partial: a quick attack, then an exponential decay.
double Ring(double t, double frequency, double decay) {
  if (t < 0) {
    return 0;
  }
  // The gain ramps linearly over 3 ms (0.5 at 1.5 ms) and then falls to 1/e every decay seconds;
  // negative t gives silence, so callers delay a partial by passing t minus its start.
  return std::min(1.0, t / 0.003) * std::exp(-t / decay) * std::sin(kTwoPi * frequency * t);
}

// Repeatable white noise in -1..1.
class Noise {
 public:
  double Next() {
    // The state wraps modulo 2^32. Its top 24 bits divided by 2^23 span 0 to just under 2, so the
    // result spans -1 to just under 1.
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / (1 << 23) - 1.0;
  }

 private:
  uint32_t state_ = 12345;
};

}  // namespace

std::string ToneEffect(const WaveFormat& format, double seconds) {
  return Render(format, seconds, [seconds](double t) {
    // A linear fade over the first and last 5 ms: with seconds = 1, t = 0.998 gives 0.4.
    const double fade = std::min({1.0, t / 0.005, (seconds - t) / 0.005});
    return std::pair{0.5 * fade * std::sin(kTwoPi * 660 * t),
                     0.5 * fade * std::sin(kTwoPi * 990 * t)};
  });
}

std::string ChimeEffect(const WaveFormat& format) {
  return Render(format, 0.6, [](double t) {
    const double high = Ring(t, 1318.5, 0.15) + 0.3 * Ring(t, 2637, 0.08);
    // The second note starts 0.15 s in, and Ring keeps it silent until then.
    const double low = Ring(t - 0.15, 1046.5, 0.2) + 0.3 * Ring(t - 0.15, 2093, 0.1);
    return std::pair{0.45 * (0.8 * high + 0.5 * low), 0.45 * (0.5 * high + 0.8 * low)};
  });
}

std::string ClickEffect(const WaveFormat& format) {
  return Render(format, 0.05, [](double t) {
    const double value = 0.8 * Ring(t, 2200, 0.006) + 0.3 * Ring(t, 900, 0.01);
    return std::pair{value, value};
  });
}

std::string KnockEffect(const WaveFormat& format) {
  Noise noise;
  // The copied Noise advances with each call of the mutable lambda, so samples draw successive
  // values.
  return Render(format, 0.55, [noise](double t) mutable {
    double value = 0;
    for (const double start : {0.0, 0.18, 0.36}) {
      const double local = t - start;
      if (local >= 0) {
        // Each knock that has started draws its own noise value, so a sample after the third knock
        // draws three.
        value += 0.7 * Ring(local, 110, 0.03) + 0.25 * std::exp(-local / 0.01) * noise.Next();
      }
    }
    return std::pair{value, value};
  });
}

std::string BellEffect(const WaveFormat& format) {
  return Render(format, 0.8, [](double t) {
    const double value = Ring(t, 1760, 0.25) + 0.5 * Ring(t, 4400, 0.12) + 0.3 * Ring(t, 2637, 0.2);
    // The pan swings between 0.1 and 0.9 at 1.5 Hz, and the left side gets 1 - pan.
    const double pan = 0.5 + 0.4 * std::sin(kTwoPi * 1.5 * t);
    return std::pair{0.4 * value * (1 - pan), 0.4 * value * pan};
  });
}
