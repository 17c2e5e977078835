// Drawing speed: one full page of text printed character by character with its shadow and shown
// in the window, and one update of the visible surface from the page, at 640 x 480.
#include <benchmark/benchmark.h>

#include "player/PlayerWindow.h"
#include "player/engine/MainLoop.h"
#include "player/engine/PlayerState.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/Pictures.h"
#include "player/presentation/ScreenCopies.h"
#include "player/presentation/TextArea.h"
#include "player/presentation/TextOutput.h"

namespace {

// The row count and row length that fill a 640 x 480 text area with the starting font.
constexpr int kRows = 22;
constexpr int kRowLength = 33;

// The main window as play starts it, showing white text with a shadow.
void StartPlay() {
  PreparePlay();
  PlayerState& s = State();
  Surfaces().TextBuffer.textColor = 0xffffff;
  s.ShadowOffsetX = 2;
  s.ShadowOffsetY = 2;
}

void BM_PrintAndShowFullPage(benchmark::State& state) {
  PlayerWindow window;
  window.show();
  StartPlay();
  QString row;
  for (int i = 0; i < kRowLength; ++i) {
    row += QChar(u'あ' + i % 80);
  }
  for (auto _ : state) {
    ClearBuffers();
    PosInit();
    for (int i = 0; i < kRows; ++i) {
      PutText(row);
    }
    ShowPage();
  }
  state.counters["chars/s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kRows * kRowLength, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PrintAndShowFullPage)->Unit(benchmark::kMillisecond);

void BM_ShowPage(benchmark::State& state) {
  PlayerWindow window;
  window.show();
  StartPlay();
  for (auto _ : state) {
    ShowPage();
  }
}
BENCHMARK(BM_ShowPage)->Unit(benchmark::kMicrosecond);

}  // namespace
