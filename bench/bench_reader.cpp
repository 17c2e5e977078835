// The reader's layer on the demo novel at its first text wait: saving into a slot, loading a
// slot, reading what a page of the slot page shows, and opening the backlog over 100 pages.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>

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

}  // namespace
