/*
 * Test helpers for sound. A global gtest environment points SDL's disk audio driver at a capture
 * file in a temporary folder before any test runs. The helpers then follow the file's growth in
 * whole stereo frames of 4 bytes. They read it back as interleaved 16-bit samples and judge
 * loudness in 10 ms windows against the kQuiet and kLoud thresholds. Onsets are found from that
 * loudness.
 */
#include "AudioCapture.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// A function-local static, shared by the environment that sets it and the helpers that read it; it
// is empty until SetUp runs.
QString& CapturePath() {
  static QString path;
  return path;
}

// Points the sound output at a capture file and the Windows folder at a temporary folder, for
// every test of the program.
class SoundTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // Held by the environment, so the folder and the capture file last until the environment is
    // destroyed.
    folder_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(folder_->isValid());
    CapturePath() = folder_->filePath(QStringLiteral("capture.raw"));
    const QString windows = folder_->filePath(QStringLiteral("windows"));
    // Set before any test opens audio, overwriting any values already in the environment.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", CapturePath().toLocal8Bit().constData(), 1);
    setenv("ZUNTA_WINDOWS_DIR", windows.toLocal8Bit().constData(), 1);
  }

 private:
  std::unique_ptr<QTemporaryDir> folder_;
};

// Registered at static initialisation; gtest takes ownership of the environment, and the variable
// exists only to make the call.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new SoundTestEnvironment);

}  // namespace

QString SoundFixtures() {
  return QStringLiteral(ZUNTA_TEST_DATA "/sound");
}

int64_t CaptureMark() {
  const int64_t size = QFileInfo(CapturePath()).size();
  // Rounds down to whole frames. For example, a size of 4098 bytes gives 4096, so a frame caught
  // half written is not counted.
  return size - size % kCaptureFrameBytes;
}

void WaitForAudio(double seconds) {
  // For example, 0.02 s gives 882 frames, so the target is the mark plus 3528 bytes.
  const int64_t target =
      CaptureMark() + static_cast<int64_t>(seconds * kCaptureRate) * kCaptureFrameBytes;
  // A capture that stops growing (no output open) fails the test instead of hanging it.
  QElapsedTimer sinceGrowth;
  sinceGrowth.start();
  int64_t last = CaptureMark();
  while (last < target) {
    QTest::qWait(10);
    const int64_t now = CaptureMark();
    if (now != last) {
      last = now;
      sinceGrowth.restart();
    } else if (sinceGrowth.elapsed() > 10000) {
      ADD_FAILURE() << "the captured sound stopped growing";
      return;
    }
  }
}

std::vector<int16_t> CapturedSince(int64_t mark) {
  return CaptureFile(CapturePath(), mark);
}

std::vector<int16_t> CaptureFile(const QString& path, int64_t from) {
  QFile file(path);
  // A missing file or an offset that cannot be sought gives no samples.
  if (!file.open(QIODevice::ReadOnly) || !file.seek(from)) {
    return {};
  }
  QByteArray bytes = file.readAll();
  // A partly written last frame is dropped, so the sample count is always even.
  bytes.truncate(bytes.size() - bytes.size() % kCaptureFrameBytes);
  std::vector<int16_t> samples(static_cast<size_t>(bytes.size()) / 2);
  std::memcpy(samples.data(), bytes.constData(), static_cast<size_t>(bytes.size()));
  return samples;
}

double Rms(const std::vector<int16_t>& samples, size_t begin, size_t end) {
  // The end is clamped, so the default SIZE_MAX means the end of the samples; an empty range gives
  // 0 rather than dividing by zero.
  end = std::min(end, samples.size());
  if (begin >= end) {
    return 0;
  }
  double sum = 0;
  for (size_t i = begin; i < end; ++i) {
    sum += static_cast<double>(samples[i]) * samples[i];
  }
  return std::sqrt(sum / static_cast<double>(end - begin));
}

std::vector<double> Loudness(const std::vector<int16_t>& samples) {
  // 44100 / 100 = 441 frames, times 2 channels = 882 samples, or 10 ms.
  constexpr size_t kWindow = kCaptureRate / 100 * 2;
  std::vector<double> loudness;
  // A trailing part shorter than a full window is left out.
  for (size_t begin = 0; begin + kWindow <= samples.size(); begin += kWindow) {
    loudness.push_back(Rms(samples, begin, begin + kWindow));
  }
  return loudness;
}

std::vector<double> Onsets(const std::vector<int16_t>& samples) {
  const std::vector<double> loudness = Loudness(samples);
  std::vector<double> onsets;
  for (size_t i = 0; i < loudness.size(); ++i) {
    // Only a loud window whose previous window is not loud can start a sound.
    if (loudness[i] < kLoud || (i > 0 && loudness[i - 1] >= kLoud)) {
      continue;
    }
    // The window before may hold the first part of the rise; the 100 ms before it are quiet.
    const size_t quietEnd = i > 0 ? i - 1 : 0;
    const size_t quietBegin = quietEnd > 10 ? quietEnd - 10 : 0;
    if (std::all_of(loudness.begin() + static_cast<std::ptrdiff_t>(quietBegin),
                    loudness.begin() + static_cast<std::ptrdiff_t>(quietEnd),
                    [](double l) { return l < kQuiet; })) {
      // The window index becomes seconds; index 15 gives 0.15 s.
      onsets.push_back(static_cast<double>(i) / 100);
    }
  }
  return onsets;
}

int LoudWindows(const std::vector<int16_t>& samples) {
  const std::vector<double> loudness = Loudness(samples);
  return static_cast<int>(
      std::count_if(loudness.begin(), loudness.end(), [](double l) { return l >= kLoud; }));
}
