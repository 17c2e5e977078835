#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// The sound tests run the real output on SDL's "disk" driver, which writes what would be heard
// into a file at the pace of a sound card. These helpers read it back.

constexpr int kCaptureRate = 44100;
constexpr int kCaptureFrameBytes = 4;  // stereo, signed 16-bit

// The test data folder with the sound fixtures.
QString SoundFixtures();

// The captured length so far, in bytes: a mark for the audio from now on.
int64_t CaptureMark();

// Handles events (so that timers fire) until the capture has grown by the given seconds of
// audio from now.
void WaitForAudio(double seconds);

// The captured samples (interleaved left, right) from mark to the end of the capture so far.
std::vector<int16_t> CapturedSince(int64_t mark);

// The samples of the capture file at path, another program's, from the byte from to its end.
std::vector<int16_t> CaptureFile(const QString& path, int64_t from = 0);

// The root mean square of the samples.
double Rms(const std::vector<int16_t>& samples, size_t begin = 0, size_t end = SIZE_MAX);

// The root mean square of every 10 ms of the samples.
std::vector<double> Loudness(const std::vector<int16_t>& samples);

// Where sounds start: the times in seconds, from the start of the samples, of the 10 ms windows
// that turn loud after 100 ms of quiet (or at the start of the samples).
std::vector<double> Onsets(const std::vector<int16_t>& samples);

// Counts the 10 ms windows of the samples that are loud.
int LoudWindows(const std::vector<int16_t>& samples);

// Loudness thresholds: FluidSynth's dither alone has an RMS of about 0.5.
constexpr double kQuiet = 30;
constexpr double kLoud = 500;
