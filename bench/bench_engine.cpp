// Interpreter speed: a full 5000-line script of commands that do not wait, run through the main
// loop with its yield after every line, and a label jump that scans a full file.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "common/Cp932.h"
#include "common/Files.h"
#include "platform/Folders.h"
#include "player/PlayerWindow.h"
#include "player/engine/Jumps.h"
#include "player/engine/MainLoop.h"
#include "player/engine/PlayerState.h"
#include "player/engine/ScriptFile.h"

namespace {

// 5000 lines of arithmetic, comparisons, string variables and conditional jumps that fall through.
QString NonWaitingScript() {
  const QString lines[] = {
      QStringLiteral("<SetFlag:1:%Flag02%:>"),
      QStringLiteral("<CalcFlags:+:2:1.5:>"),
      QStringLiteral("<AutoSetStr:3:値は %Flag02% です:>"),
      QStringLiteral("<CompNum:%Flag01%:100:4:>"),
  };
  QString text;
  for (int i = 0; i < PlayerState::kLastLine; ++i) {
    // Every fifth line is a conditional jump to the line before itself, which is no jump.
    text += i % 5 == 4 ? QStringLiteral("<JumpByFlag:4:9:9000:%1:>").arg(i - 1) : lines[i % 5];
    text += QStringLiteral("\r\n");
  }
  return text;
}

class Fixture {
 public:
  Fixture() {
    SetNovelFolder(folder_.path());
    WriteWholeFile(folder_.path() + QStringLiteral("/top.txt"), EncodeCp932(NonWaitingScript()));
  }

 private:
  QTemporaryDir folder_;
};

void BM_MainLoopFullScript(benchmark::State& state) {
  Fixture fixture;
  PlayerWindow window;
  for (auto _ : state) {
    state.PauseTiming();
    LoadScriptFile(QStringLiteral("top.txt"), 1);
    state.ResumeTiming();
    MainLoop();
  }
  state.counters["lines/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * (PlayerState::kLastLine + 1),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MainLoopFullScript)->Unit(benchmark::kMillisecond);

void BM_LabelJumpInFullFile(benchmark::State& state) {
  Fixture fixture;
  PlayerWindow window;
  LoadScriptFile(QStringLiteral("top.txt"), 1);
  State().ScriptLines[4000] = QStringLiteral("//9999");
  for (auto _ : state) {
    JumpToLine(9999);
    benchmark::DoNotOptimize(State().CurrentLine);
  }
}
BENCHMARK(BM_LabelJumpInFullFile)->Unit(benchmark::kMicrosecond);

}  // namespace
