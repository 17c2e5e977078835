#pragma once

#include <QImage>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/EffectFrames.h"
#include "player/presentation/PresentationFixture.h"

// "(x, y)", for the messages of failed checks.
inline std::string PixelName(int x, int y) {
  return QStringLiteral("(%1, %2)").arg(x).arg(y).toStdString();
}

// Runs the action; each time it lets the window handle events, the value of probe is
// recorded.
template <typename T>
std::vector<T> RecordDuring(const std::function<void()>& action, const std::function<T()>& probe) {
  std::vector<T> records;
  QTimer timer;
  timer.setInterval(0);
  QObject::connect(&timer, &QTimer::timeout, [&] { records.push_back(probe()); });
  timer.start();
  action();
  return records;
}

// The main window at the start of play, with an old screen on Fore and a new page on TextBuffer
// whose pixels differ everywhere, so that every pixel of Fore tells where it came from.
class EffectTest : public PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    Paint(Surfaces().Fore, 0);
    Paint(Surfaces().TextBuffer, 1);
    oldScreen_ = Surfaces().Fore.Image().copy();
  }

  // Fills the surface with a pattern of its own; no pixel is black.
  static void Paint(Surface& surface, int which) {
    QImage& image = surface.Image();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        image.setPixel(
            x, y,
            which == 0 ? qRgb(x % 200 + 1, y % 200 + 1, 10) : qRgb(255, x % 250, y % 250 + 3));
      }
    }
  }

  static const QImage& Fore() { return Surfaces().Fore.Image(); }
  static const QImage& Page() { return Surfaces().TextBuffer.Image(); }
  const QImage& OldScreen() const { return oldScreen_; }

  // Draws the first count frames one after the other, without presenting or pacing them.
  static void DrawFrames(const EffectFrames& frames, size_t count) {
    for (size_t i = 0; i < count && i < frames.size(); ++i) {
      DrawFrame(frames, i);
    }
  }

  // Draws frame i alone.
  static void DrawFrame(const EffectFrames& frames, size_t i) {
    if (frames.at(i).prepare) {
      frames[i].prepare();
    }
    frames[i].draw();
  }

  // Where each pixel of Fore came from.
  enum class Origin { Old, New, Black };

  // The pixels of Fore that do not come from where expected says; at most a few are listed.
  std::vector<std::string> Mismatches(const std::function<Origin(int x, int y)>& expected) const {
    std::vector<std::string> wrong;
    const QImage& fore = Fore();
    for (int y = 0; y < fore.height() && wrong.size() < 5; ++y) {
      for (int x = 0; x < fore.width() && wrong.size() < 5; ++x) {
        const Origin origin = expected(x, y);
        const QRgb want = origin == Origin::Old   ? oldScreen_.pixel(x, y)
                          : origin == Origin::New ? Page().pixel(x, y)
                                                  : qRgb(0, 0, 0);
        if (fore.pixel(x, y) != want) {
          wrong.push_back(PixelName(x, y));
        }
      }
    }
    return wrong;
  }

 private:
  QImage oldScreen_;
};
