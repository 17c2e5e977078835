// Script checker speed: a project of 100 scripts of 5000 lines each, every one changing to the
// next, with the mix of text, comments, labels and commands that novels have.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "common/Cp932.h"
#include "common/Files.h"
#include "common/ScriptRules.h"
#include "editor/check/ScriptChecker.h"

namespace {

constexpr int kScripts = 100;

QString ScriptName(int n) {
  return QStringLiteral("part%1.txt").arg(n, 3, 10, QChar(u'0'));
}

// One script of 5000 lines: blocks of 20 lines, each with its label, pictures, sounds, text,
// variables, a choice and jumps to labels of the script; the last line changes to the next one.
QString NovelScript(int n) {
  QStringList lines;
  for (int block = 0; lines.size() < kLastScriptLine - 1; ++block) {
    const int label = 6000 + block;
    lines << QStringLiteral("//%1").arg(label) << QStringLiteral("<Image Load:bg.gif:>")
          << QStringLiteral("<Image Draw:0:0:640:480:0:0:>")
          << QStringLiteral("<Splite Load:chara.bmp:>")
          << QStringLiteral("<Splite Draw:500:270:96:96:>") << QStringLiteral("<Image Update:3:>")
          << QStringLiteral("<PlaySE:se.wav:>")
          << QStringLiteral("朝になった。窓の外では鳥が鳴いている。今日は何をしようか。")
          << QStringLiteral("%StrFlag01% さんは、少し考えてから答えた。")
          << QStringLiteral("「そうだね、まずは町へ行ってみよう」")
          << QStringLiteral("<SetFlag:1:%Flag02%:>") << QStringLiteral("<CalcFlags:+:2:1:>")
          << QStringLiteral("<PutText:%Flag02% 日目:>")
          << QStringLiteral("<SelectEX:2:町へ行く:%1:家にいる:%2:>").arg(label).arg(6000)
          << QStringLiteral("<JumpByFlag:1:3:%1:%2:>").arg(label).arg(6000)
          << QStringLiteral("// 分かれ道") << QStringLiteral(";")
          << QStringLiteral("<PlayBGM:music.mid:>") << QStringLiteral("<PTO>")
          << QStringLiteral("<Jump to:%1:>").arg(6000);
  }
  while (lines.size() > kLastScriptLine - 1) {
    lines.removeLast();
  }
  lines << QStringLiteral("<File Change to:%1:-1:>").arg(ScriptName((n + 1) % kScripts));
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void BM_CheckProject(benchmark::State& state) {
  QTemporaryDir folder;
  QStringList files;
  for (int n = 0; n < kScripts; ++n) {
    WriteWholeFile(folder.filePath(ScriptName(n)), EncodeCp932(NovelScript(n)));
    files << ScriptName(n);
  }
  for (const char* name : {"bg.gif", "chara.bmp", "se.wav", "music.mid"}) {
    WriteWholeFile(folder.filePath(QString::fromLatin1(name)), "x");
    files << QString::fromLatin1(name);
  }
  size_t findings = 0;
  for (auto _ : state) {
    findings = CheckScripts(folder.path(), QStringLiteral("novel.QRX"), files).size();
  }
  state.counters["findings"] = static_cast<double>(findings);
  state.counters["lines/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kScripts * kLastScriptLine,
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CheckProject)->Unit(benchmark::kMillisecond);

}  // namespace
