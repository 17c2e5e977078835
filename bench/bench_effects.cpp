// Timed screen effects: each of the seven transitions and the sideways shake at 640 x 480, shown
// in the window. Reported beside each: the least duration its frame times allow at 648 x 488
// (bound_s), the measured duration over that bound (ratio), and for the transitions the number
// of presentations of Fore (paints) and the shortest time from the start of a frame to the
// presentation of the next one (min_gap_ms) against the scaled frame time (frame_ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <algorithm>
#include <functional>
#include <vector>

#include "player/PlayerWindow.h"
#include "player/engine/MainLoop.h"
#include "player/engine/PlayerState.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/EffectTransitions.h"
#include "player/presentation/PresentationCommands.h"

namespace {

// Notes the time of every repaint of the window, that is of every presentation of Fore.
class PresentationClock : public QObject {
 public:
  explicit PresentationClock(QObject* window) { window->installEventFilter(this); }
  std::vector<double> times;  // milliseconds since start
  QElapsedTimer clock;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    return false;
  }
};

// The main window as play starts it, with an old screen and a new page that differ.
void StartPlay() {
  PreparePlay();
  Surfaces().Fore.Image().fill(qRgb(20, 40, 60));
  Surfaces().TextBuffer.Image().fill(qRgb(200, 180, 160));
}

// The frame time as pacing scales it at the drawing size of a 640 x 480 window: the least time a
// frame lasts.
double ScaledFrameMs(int frameMs) {
  return frameMs * (640.0 / 648) * (480.0 / 488);
}

// The seconds since the clock started.
double Since(const QElapsedTimer& clock) {
  return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

// Reports a measured duration beside the bound that frames of frameMs give.
void Report(benchmark::State& state, int frameMs, size_t frames, double seconds) {
  const double bound = static_cast<double>(frames) * ScaledFrameMs(frameMs) / 1000;
  state.counters["bound_s"] = bound;
  state.counters["measured_s"] = seconds;
  state.counters["ratio"] = seconds / bound;
  state.counters["frame_ms"] = ScaledFrameMs(frameMs);
}

// Runs transition n through the same frame runner as the player, noting when each frame starts
// drawing. A frame is presented early when it appears before the frame in front of it has had
// its frame time; min_gap_ms is the shortest time from the start of a frame to the presentation
// of the next one.
void BM_Transition(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  PlayerWindow window;
  window.show();
  StartPlay();
  // Repaints still due from showing and sizing the window happen before the clock starts.
  QCoreApplication::processEvents();
  PresentationClock presented(&window);
  std::vector<double> starts;
  EffectFrames frames = TransitionFrames(n);
  for (EffectFrame& frame : frames) {
    frame.draw = [&starts, &presented, draw = frame.draw] {
      starts.push_back(Since(presented.clock) * 1000);
      draw();
    };
  }
  double seconds = 0;
  double shortestGap = 1e9;
  for (auto _ : state) {
    presented.times.clear();
    starts.clear();
    presented.clock.start();
    State().EffectBusy = 1;
    RunFrames(frames);
    State().EffectBusy = 0;
    seconds = Since(presented.clock);
    for (size_t i = 1; i < presented.times.size() && i < starts.size(); ++i) {
      shortestGap = std::min(shortestGap, presented.times[i] - starts[i - 1]);
    }
  }
  Report(state, frames.front().frameMs, frames.size(), seconds);
  state.counters["min_gap_ms"] = shortestGap;
  state.counters["paints"] = static_cast<double>(presented.times.size());
}
BENCHMARK(BM_Transition)
    ->DenseRange(1, 7)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The sideways shake: 26 frames of 45 ms, each presenting twice 3 ms apart.
void BM_Shake(benchmark::State& state) {
  PlayerWindow window;
  window.show();
  StartPlay();
  QCoreApplication::processEvents();
  const QString line = QStringLiteral("<DispEffect:0:0:>");
  double seconds = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    DispEffect(Args(line));
    seconds = Since(clock);
  }
  Report(state, 45, 26, seconds);
}
BENCHMARK(BM_Shake)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
