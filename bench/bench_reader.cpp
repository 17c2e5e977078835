// The reader's layer on the demo novel at its first text wait: saving into a slot, loading a
// slot, reading what a page of the slot page shows, opening the backlog over 100 pages, and the
// first question about the lines read when their file has grown long.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <fstream>
#include <string>

#include "platform/Folders.h"
#include "player/PlayerWindow.h"
#include "player/engine/MainLoop.h"
#include "player/engine/PlayerState.h"
#include "player/engine/WaitPoint.h"
#include "player/presentation/ScreenCopies.h"
#include "player/presentation/TextOutput.h"
#include "player/reader/Backlog.h"
#include "player/reader/BacklogView.h"
#include "player/reader/PlaySnapshot.h"
#include "player/reader/ReadLines.h"
#include "player/reader/ReaderFolder.h"
#include "player/reader/SaveSlots.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The demo novel played up to its first text line, which is printed and shown as its wait
// shows it; saves and the windows folder go to a folder of their own.
class DemoAtFirstWait {
 public:
  DemoAtFirstWait() {
    qputenv("ZUNTA_WINDOWS_DIR", windows_.path().toUtf8());
    SetNovelFolder(QStringLiteral(ZUNTA_SOURCE_DIR "/samples/demo"));
    window_.show();
    LoadFirstScript(QStringLiteral("top.txt"));
    PreparePlay();
    int i = 0;
    const PlayerState& s = State();
    while (s.ScriptLines[i].startsWith(u'<') || s.ScriptLines[i].startsWith(u'/')) {
      i = RunLine(i);
    }
    PutText(s.ScriptLines[i]);
    ShowPage();
  }
  PlayerWindow& Window() { return window_; }

 private:
  QTemporaryDir windows_;
  PlayerWindow window_;
};

void BM_SaveSlot(benchmark::State& state) {
  DemoAtFirstWait demo;
  const WaitingAt waiting(WaitKind::Text);
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const QString problem = WriteSlot(1, TakeSnapshot(&demo.Window()));
    state.SetIterationTime(Since(start));
    if (!problem.isEmpty()) {
      state.SkipWithError(problem.toStdString().c_str());
    }
  }
}
BENCHMARK(BM_SaveSlot)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LoadSlot(benchmark::State& state) {
  DemoAtFirstWait demo;
  const WaitingAt waiting(WaitKind::Text);
  WriteSlot(1, TakeSnapshot(&demo.Window()));
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const std::optional<PlaySnapshot> loaded = ReadSlot(1);
    if (!loaded) {
      state.SkipWithError("slot 1 reads as damaged");
      break;
    }
    ApplySnapshot(*loaded, &demo.Window());
    state.SetIterationTime(Since(start));
  }
}
BENCHMARK(BM_LoadSlot)->UseManualTime()->Unit(benchmark::kMillisecond);

// What one page of the slot page shows: the summaries of six saved slots.
void BM_SlotPageSummaries(benchmark::State& state) {
  DemoAtFirstWait demo;
  const WaitingAt waiting(WaitKind::Text);
  constexpr int kSlotsOnAPage = 6;
  for (int slot = 1; slot <= kSlotsOnAPage; ++slot) {
    WriteSlot(slot, TakeSnapshot(&demo.Window()));
  }
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    for (int slot = 1; slot <= kSlotsOnAPage; ++slot) {
      if (ReadSlotContents(slot).kind != SlotContents::Kind::Saved) {
        state.SkipWithError("a slot reads as damaged");
      }
    }
    state.SetIterationTime(Since(start));
  }
}
BENCHMARK(BM_SlotPageSummaries)->UseManualTime()->Unit(benchmark::kMillisecond);

// Opening the backlog with 100 pages kept, until it has been painted.
void BM_OpenBacklog(benchmark::State& state) {
  DemoAtFirstWait demo;
  QStringList pages;
  for (int page = 0; page < kBacklogPages; ++page) {
    pages.append(
        QStringLiteral("%1 ページ目。クリックかキーで次へ進みます。Esc や右クリックで文字を"
                       "隠し、Ctrl で前のページを見られます。\n二行目の言葉です。")
            .arg(page + 1));
  }
  RestoreBacklog(pages, QStringLiteral("今のページの言葉です。"));
  auto* view = demo.Window().findChild<BacklogView*>(QStringLiteral("Backlog"));
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    view->Open();
    view->repaint();
    state.SetIterationTime(Since(start));
    view->Close();
  }
}
BENCHMARK(BM_OpenBacklog)->UseManualTime()->Unit(benchmark::kMillisecond);

// The memory the process holds now, in bytes.
double ResidentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) {
      return std::stod(line.substr(6)) * 1024;
    }
  }
  return 0;
}

// Writes a file of lines read of the size in MB, as a long play of many runs appends it: the
// lines of a few scripts, each named again and again.
void WriteLongReadLinesFile(const QString& path, int megabytes) {
  std::ofstream out(path.toStdString(), std::ios::binary);
  const std::string scripts[] = {"top.txt", "chapter1.txt", "chapter2.txt", "ending.txt"};
  std::string block;
  for (int i = 0; block.size() < 1024 * 1024; ++i) {
    block += scripts[i % 4] + '\t' + std::to_string((i * 7) % 5000) + '\n';
  }
  for (int i = 0; i < megabytes; ++i) {
    out << block;
  }
}

// The first question about the lines read, which reads their file, when the file holds the
// range's megabytes; then the same in the next run, which reads the file as that left it. The
// memory the marks keep is reported as kept_MB.
void BM_FirstReadMarkOfALongFile(benchmark::State& state) {
  double next = 0;
  double kept = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir windows;
    qputenv("ZUNTA_WINDOWS_DIR", windows.path().toUtf8());
    SetNovelFolder(QStringLiteral(ZUNTA_SOURCE_DIR "/samples/demo"));
    QDir().mkpath(ReaderFolder());
    WriteLongReadLinesFile(ReaderFolder() + QStringLiteral("/read-lines.txt"),
                           static_cast<int>(state.range(0)));
    const double before = ResidentBytes();
    state.ResumeTiming();
    const Clock::time_point start = Clock::now();
    benchmark::DoNotOptimize(IsLineRead(QStringLiteral("top.txt"), 7));
    state.SetIterationTime(Since(start));
    state.PauseTiming();
    kept = (ResidentBytes() - before) / (1024 * 1024);
    // The next run: the marks read again from the file this one left, once another novel's
    // were asked for.
    QTemporaryDir other;
    qputenv("ZUNTA_WINDOWS_DIR", other.path().toUtf8());
    benchmark::DoNotOptimize(IsLineRead(QStringLiteral("top.txt"), 7));
    qputenv("ZUNTA_WINDOWS_DIR", windows.path().toUtf8());
    const Clock::time_point again = Clock::now();
    benchmark::DoNotOptimize(IsLineRead(QStringLiteral("top.txt"), 7));
    next = Since(again);
    state.ResumeTiming();
  }
  state.counters["next_run_ms"] = next * 1000;
  state.counters["kept_MB"] = kept;
}
BENCHMARK(BM_FirstReadMarkOfALongFile)
    ->Arg(10)
    ->Arg(100)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
