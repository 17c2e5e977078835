// Bound data: deciding bound mode with the first lookup (ELF headers and index read), a lookup in
// a full 10240-byte index, and the extraction of a 50 MB entry into the temporary file.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdlib>

#include "boundformat/BoundIndex.h"
#include "boundformat/BoundLayout.h"
#include "boundformat/BoundWriter.h"
#include "common/Files.h"
#include "player/engine/BoundExtraction.h"
#include "player/engine/BoundProgram.h"

namespace {

constexpr size_t kLargeEntry = 50 * 1000 * 1000;

// The built player with files bound behind it, in a temporary folder that also serves as the
// Windows folder.
class BoundFixture {
 public:
  explicit BoundFixture(std::vector<BoundFile> files) {
    setenv("ZUNTA_WINDOWS_DIR", qPrintable(folder_.path()), 1);
    program_ = folder_.path() + QStringLiteral("/novel");
    const std::optional<std::string> kernel = ReadWholeFile(QStringLiteral(ZUNTA_BIN_DIR "/zunta"));
    const BoundBuild build = BuildBoundExecutable(kernel.value_or(std::string()), files);
    if (!kernel || !build.problem.isEmpty() ||
        !WriteWholeFile(program_, build.executable).isEmpty()) {
      std::abort();
    }
  }

  const QString& Program() const { return program_; }

 private:
  QTemporaryDir folder_;
  QString program_;
};

std::vector<BoundFile> TypicalNovel() {
  std::vector<BoundFile> files;
  for (int i = 0; i < 100; ++i) {
    files.push_back({QStringLiteral("picture%1.gif").arg(i), std::string(20000, 'p')});
  }
  files.push_back({QStringLiteral("large.bin"), std::string(kLargeEntry, 'L')});
  files.push_back({QStringLiteral("TOP.txt"), std::string(2000, 't')});
  return files;
}

// As many small files as a 10240-byte index holds, the requested one last.
std::vector<BoundFile> FullIndex() {
  std::vector<BoundFile> files;
  std::vector<IndexEntry> entries;
  const BoundFile top{QStringLiteral("TOP.txt"), std::string(2000, 't')};
  for (int i = 0;; ++i) {
    const BoundFile next{QStringLiteral("f%1").arg(i), std::string(16, 'f')};
    entries.push_back({next.name.toStdString(), next.contents.size(), 16u * i});
    entries.push_back({top.name.toStdString(), top.contents.size(), 16u * (i + 1)});
    if (IndexText(entries).size() > kMaxIndexTextLength) {
      break;
    }
    entries.pop_back();
    files.push_back(next);
  }
  files.push_back(top);
  return files;
}

void BM_DecideAndFirstLookup(benchmark::State& state) {
  const BoundFixture fixture(TypicalNovel());
  for (auto _ : state) {
    if (!DecideBoundMode(fixture.Program()).isEmpty()) {
      state.SkipWithError("the bound program was refused");
      return;
    }
    benchmark::DoNotOptimize(FindBoundFile(QStringLiteral("TOP.txt")));
  }
}
BENCHMARK(BM_DecideAndFirstLookup)->Unit(benchmark::kMicrosecond);

void BM_LookupInFullIndex(benchmark::State& state) {
  const BoundFixture fixture(FullIndex());
  if (!DecideBoundMode(fixture.Program()).isEmpty()) {
    state.SkipWithError("the bound program was refused");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindBoundFile(QStringLiteral("TOP.txt")));
  }
}
BENCHMARK(BM_LookupInFullIndex)->Unit(benchmark::kMicrosecond);

void BM_Extract50MB(benchmark::State& state) {
  const BoundFixture fixture(TypicalNovel());
  if (!DecideBoundMode(fixture.Program()).isEmpty()) {
    state.SkipWithError("the bound program was refused");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(ExtractBoundFile(QStringLiteral("large.bin")));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kLargeEntry));
}
BENCHMARK(BM_Extract50MB)->Unit(benchmark::kMillisecond);

}  // namespace
