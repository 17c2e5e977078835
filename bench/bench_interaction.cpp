// Input: the latency from a click during a wait to the next page being shown, and the processor
// time that a player spends while it waits for a click.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <chrono>
#include <ctime>

#include "player/PlayerWindow.h"
#include "player/engine/CommandSyntax.h"
#include "player/engine/MainLoop.h"
#include "player/engine/PlayerState.h"
#include "player/interaction/InteractionCommands.h"
#include "player/presentation/Pages.h"
#include "player/presentation/ScreenCopies.h"
#include "player/presentation/TextOutput.h"

namespace {

using Clock = std::chrono::steady_clock;

// The main window as play starts it, with its input handlers.
void StartPlay(PlayerWindow& window) {
  window.show();
  PreparePlay();
}

// Queues a left click on the window, as the window system delivers one.
void QueueClick(PlayerWindow& window) {
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QCoreApplication::postEvent(
        &window, new QMouseEvent(type, QPointF(320, 240), QPointF(320, 240), Qt::LeftButton,
                                 type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                 Qt::NoModifier));
  }
}

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

// A click arrives while <Wait Keys> waits; the wait ends, the page turns and the next text is
// printed and shown. Timed from the click's arrival to the shown page.
void BM_ClickToNextPage(benchmark::State& state) {
  PlayerWindow window;
  StartPlay(window);
  const QString text =
      QStringLiteral("次のページの文章です。クリックから表示までの時間を測ります。");
  for (auto _ : state) {
    QueueClick(window);
    const Clock::time_point start = Clock::now();
    WaitKeys(Args(QStringLiteral("<Wait Keys>")));
    PTO();
    PutText(text);
    ShowPage();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}
BENCHMARK(BM_ClickToNextPage)->UseManualTime()->Unit(benchmark::kMillisecond);

// <Wait Mouse> waiting two seconds for a click: the processor time of the whole process over
// that wait, as a share of one core.
void BM_WaitForClickCpu(benchmark::State& state) {
  PlayerWindow window;
  StartPlay(window);
  double cpu = 0;
  double wall = 0;
  for (auto _ : state) {
    QTimer::singleShot(2000, &window, [&window] { QueueClick(window); });
    const double cpuStart = ProcessCpuSeconds();
    const Clock::time_point start = Clock::now();
    WaitMouse(Args(QStringLiteral("<Wait Mouse>")));
    wall += std::chrono::duration<double>(Clock::now() - start).count();
    cpu += ProcessCpuSeconds() - cpuStart;
  }
  state.counters["cpu%"] = 100 * cpu / wall;
}
BENCHMARK(BM_WaitForClickCpu)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
