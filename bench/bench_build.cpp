// Build pipeline: binding a project of 200 MB of files, against `cat` writing the same files into
// one file in the same folder (the I/O limit), and scanning 100 scripts of 5000 lines.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>

#include "common/Cp932.h"
#include "common/Files.h"
#include "editor/compile/Compiler.h"
#include "editor/compile/ConsoleDialogue.h"
#include "editor/compile/ReferenceScanner.h"

namespace {

constexpr int kProjectFiles = 200;
constexpr size_t kProjectFileLength = 1000 * 1000;

// A project folder of kProjectFiles files of kProjectFileLength bytes and a top script, made once.
class LargeProject {
 public:
  LargeProject() {
    std::string contents(kProjectFileLength, '\0');
    for (size_t i = 0; i < contents.size(); ++i) {
      contents[i] = static_cast<char>((i * 131) >> 3);
    }
    for (int i = 0; i < kProjectFiles; ++i) {
      rows_ << QStringLiteral("picture%1.bmp").arg(i, 3, 10, QLatin1Char('0'));
      Write(rows_.last(), contents);
    }
    rows_ << QStringLiteral("top.txt");
    Write(rows_.last(), "<END>\r\n");
  }

  QString Folder() const { return dir_.path() + u'/'; }
  const QStringList& Rows() const { return rows_; }

 private:
  void Write(const QString& name, const std::string& bytes) {
    if (!WriteWholeFile(Folder() + name, bytes).isEmpty()) {
      std::abort();
    }
  }

  QTemporaryDir dir_;
  QStringList rows_;
};

LargeProject& Project() {
  static LargeProject project;
  return project;
}

void BM_Build200MegabyteProject(benchmark::State& state) {
  LargeProject& project = Project();
  ConsoleDialogue dialogue(false);
  for (auto _ : state) {
    QStringList rows = project.Rows();
    if (!Compile(rows, project.Folder(), QStringLiteral("Untitled.EXE"),
                 QStringLiteral(ZUNTA_BIN_DIR "/ZUNTA.lib"), dialogue)) {
      state.SkipWithError("the build failed");
    }
  }
  state.SetBytesProcessed(state.iterations() * kProjectFiles *
                          static_cast<int64_t>(kProjectFileLength));
}
BENCHMARK(BM_Build200MegabyteProject)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_Cat200MegabyteProject(benchmark::State& state) {
  LargeProject& project = Project();
  for (auto _ : state) {
    QProcess cat;
    cat.setWorkingDirectory(project.Folder());
    cat.setStandardOutputFile(project.Folder() + QStringLiteral("cat.out"));
    cat.start(QStringLiteral("cat"), QStringList(QStringLiteral("--")) + project.Rows());
    if (!cat.waitForFinished(-1) || cat.exitCode() != 0) {
      state.SkipWithError("cat failed");
    }
  }
  state.SetBytesProcessed(state.iterations() * kProjectFiles *
                          static_cast<int64_t>(kProjectFileLength));
}
BENCHMARK(BM_Cat200MegabyteProject)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// 100 scripts of 5000 lines, each changing to the next at its end: mostly text, a command that
// names a file every tenth line.
class ScriptChain {
 public:
  ScriptChain() {
    for (int s = 0; s < 100; ++s) {
      QString text;
      for (int line = 0; line < 4999; ++line) {
        if (line % 10 == 0) {
          text += QStringLiteral("<Image Load:bg%1_%2.gif:>\r\n").arg(s).arg(line % 200);
        } else {
          text += QStringLiteral("吾輩は猫である。名前はまだ無い。%1 行目\r\n").arg(line);
        }
      }
      text += QStringLiteral("<File Change to:%1:>\r\n").arg(Name(s + 1));
      if (!WriteWholeFile(dir_.path() + u'/' + Name(s), EncodeCp932(text)).isEmpty()) {
        std::abort();
      }
    }
  }

  static QString Name(int s) {
    return QStringLiteral("script%1.txt").arg(s, 3, 10, QLatin1Char('0'));
  }
  QString Folder() const { return dir_.path() + u'/'; }

 private:
  QTemporaryDir dir_;
};

void BM_Scan100ScriptsOf5000Lines(benchmark::State& state) {
  static ScriptChain chain;
  for (auto _ : state) {
    QStringList list;
    ReferenceScan scan(list);
    ScanFrom(scan, chain.Folder(), ScriptChain::Name(0));
    // Every script, one missing last one, and 20 pictures of each.
    if (list.size() != 101 + 100 * 20 || scan.problems.size() != 1) {
      state.SkipWithError("the scan missed files");
    }
  }
}
BENCHMARK(BM_Scan100ScriptsOf5000Lines)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
