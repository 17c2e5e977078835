// Text conversion speed: a script of 5000 lines of Japanese text and commands read from CP932 and
// written back, as the player, the editor and the checker do with every script.
#include <benchmark/benchmark.h>

#include "common/Cp932.h"

namespace {

// Six lines are added per round until 5000 are reached, so the script ends up with 5004 lines.
QString ScriptOf5000Lines() {
  QStringList lines;
  while (lines.size() < 5000) {
    lines << QStringLiteral("朝になった。窓の外では鳥が鳴いている。今日は何をしようか。")
          << QStringLiteral("<Image Load:bg.gif:>")
          << QStringLiteral("「そうだね、まずは町へ行ってみよう」")
          << QStringLiteral("<SelectEX:2:町へ行く:6001:家にいる:6000:>")
          << QStringLiteral("ｶﾀｶﾅ ①㈱髙﨑 ∵≒≡") << QStringLiteral("<PTO>");
  }
  // The trailing CRLF makes the last line end like every other.
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void BM_DecodeCp932Script(benchmark::State& state) {
  const std::string bytes = EncodeCp932(ScriptOf5000Lines());
  for (auto _ : state) {
    benchmark::DoNotOptimize(DecodeCp932(bytes));
  }
  // The rate counts the CP932 bytes taken in on each iteration.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeCp932Script)->Unit(benchmark::kMicrosecond);

// Takes the same bytes as BM_DecodeCp932Script, so the two rates can be set side by side.
void BM_DecodeScriptOfUnknownForm(benchmark::State& state) {
  const std::string bytes = EncodeCp932(ScriptOf5000Lines());
  for (auto _ : state) {
    benchmark::DoNotOptimize(DecodeScript(bytes));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeScriptOfUnknownForm)->Unit(benchmark::kMicrosecond);

void BM_EncodeCp932Script(benchmark::State& state) {
  const QString text = ScriptOf5000Lines();
  for (auto _ : state) {
    benchmark::DoNotOptimize(EncodeCp932(text));
  }
  // Counts the input as its UTF-16 storage, two bytes per code unit, not the CP932 bytes written
  // out.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size() * 2));
}
BENCHMARK(BM_EncodeCp932Script)->Unit(benchmark::kMicrosecond);

void BM_SplitScriptLines(benchmark::State& state) {
  const QString text = ScriptOf5000Lines();
  for (auto _ : state) {
    // No byte count is set here, so only the time per split is reported.
    benchmark::DoNotOptimize(LineViews(text));
  }
}
BENCHMARK(BM_SplitScriptLines)->Unit(benchmark::kMicrosecond);

}  // namespace
