#pragma once

#include <string>

#include "soundgen/WaveWriter.h"

// The sound effects, as the bytes of WAV files in the given formats.

// A steady tone (660 Hz left, 990 Hz right) with short fades: its loudness is easy to check.
std::string ToneEffect(const WaveFormat& format, double seconds);

// Demo effects.
std::string ChimeEffect(const WaveFormat& format);  // two bell-like notes, 0.6 s
std::string ClickEffect(const WaveFormat& format);  // a short click, 0.05 s
std::string KnockEffect(const WaveFormat& format);  // three knocks on a door, 0.55 s
std::string BellEffect(const WaveFormat& format);   // a small bell swinging across, 0.8 s
