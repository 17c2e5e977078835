// The editor: opening a 5000-line script in the editing window with its highlighting and line
// numbers, a key typed at the end of that script, a command typed in its middle with completion
// offering and narrowing the commands (wrapping off and on), and RebuildFileList on a project file
// of 10000 names. Opening a 20000-line script of 1.1 MB: the time the window is held by the open
// itself, and the longest single hold while its lines are coloured after it (each under 100 ms,
// so the window never freezes); a key typed at the end of a line of 5000 characters.
// (The start dialog's time from exec to the screen is measured by start-dialog.sh.)
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iterator>
#include <memory>

#include "common/Cp932.h"
#include "common/Files.h"
#include "editor/project/ProjectFile.h"
#include "editor/ui/EditingWindow.h"
#include "editor/ui/ScriptHighlighter.h"
#include "editor/ui/StartDialog.h"

namespace {

// A script of lines of every kind: commands, placeholders, comments, labels, text; each line
// padded with text to at least width characters.
std::string LongScript(int lines = 5000, int width = 0) {
  const char* const kinds[] = {
      "<Image Load:bg%1.gif:>",     "<SetFlag:%1:%Flag09%:>", "//%1 番目の場面", "//9%1",
      "これは %1 行目の文章です。", "<Image Update:3:>",      "<Wait Keys>",     "<Unknown %1>"};
  QString text;
  for (int i = 0; i < lines; ++i) {
    QString line =
        QString::fromUtf8(kinds[i % 8]).replace(QStringLiteral("%1"), QString::number(i));
    if (line.size() < width) {
      line += QString(width - line.size(), u'a');
    }
    text += line + QStringLiteral("\r\n");
  }
  return EncodeCp932(text);
}

// A project of one long script in a temporary folder, and the editing window on it, shown.
class ScriptWindow {
 public:
  explicit ScriptWindow(const std::string& script = LongScript()) {
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = folder_.path() + u'/';
    const std::string project = "Bench.EXE\r\n" + folder.toStdString() + "\r\nlong.txt\r\n";
    if (!WriteWholeFile(folder + QStringLiteral("p.QRX"), project).isEmpty() ||
        !WriteWholeFile(folder + QStringLiteral("long.txt"), script).isEmpty() ||
        !LoadProject(state_, folder + QStringLiteral("p.QRX"))) {
      std::abort();
    }
    window_ = std::make_unique<EditingWindow>(state_, &start_);
    window_->show();
    QCoreApplication::processEvents();
  }

  void Open() {
    window_->List1()->setCurrentIndex(state_.List1.index(1));
    window_->DoubleClickRow(1);
    QCoreApplication::processEvents();
  }

  EditingWindow& Window() { return *window_; }

 private:
  QTemporaryDir folder_;
  EditorState state_;
  StartDialog start_{state_};
  std::unique_ptr<EditingWindow> window_;
};

void BM_OpenScriptOf5000Lines(benchmark::State& state) {
  ScriptWindow window;
  for (auto _ : state) {
    window.Open();
  }
  if (window.Window().Text1()->document()->blockCount() != 5000) {
    state.SkipWithError("the script did not open");
  }
}
BENCHMARK(BM_OpenScriptOf5000Lines)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_KeyTypedAtTheEndOf5000Lines(benchmark::State& state) {
  ScriptWindow window;
  window.Open();
  QPlainTextEdit* text = window.Window().Text1();
  text->setFocus();
  text->moveCursor(QTextCursor::End);
  for (auto _ : state) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(text, &press);
    QApplication::sendEvent(text, &release);
    QCoreApplication::processEvents();
  }
  if (!text->document()->lastBlock().text().endsWith(u'a')) {
    state.SkipWithError("the key did not arrive");
  }
}
BENCHMARK(BM_KeyTypedAtTheEndOf5000Lines)->Unit(benchmark::kMillisecond)->MinTime(2);

// Keys that type the start of a command and take it back: the completion opens on "<", narrows
// on "S" and "e", and closes as the line loses its "<". The status bar's argument hint and the
// line numbers follow every key.
void BM_CommandTypedWithCompletionIn5000Lines(benchmark::State& state) {
  ScriptWindow window;
  window.Open();
  if (state.range(0) == 1) {
    window.Window().WordWrapAction()->trigger();
  }
  ScriptEdit* text = window.Window().Text1();
  text->setFocus();
  QTextCursor middle(text->document()->findBlockByNumber(2500));
  middle.movePosition(QTextCursor::EndOfBlock);
  text->setTextCursor(middle);
  text->centerCursor();
  const struct {
    Qt::Key key;
    const char* text;
  } keys[] = {{Qt::Key_Less, "<"},     {Qt::Key_S, "S"},        {Qt::Key_E, "e"},
              {Qt::Key_Backspace, ""}, {Qt::Key_Backspace, ""}, {Qt::Key_Backspace, ""}};
  size_t next = 0;
  bool offered = false;
  for (auto _ : state) {
    const auto& key = keys[next];
    next = (next + 1) % std::size(keys);
    QKeyEvent press(QEvent::KeyPress, key.key, Qt::NoModifier, QString::fromLatin1(key.text));
    QKeyEvent release(QEvent::KeyRelease, key.key, Qt::NoModifier, QString::fromLatin1(key.text));
    QApplication::sendEvent(text, &press);
    QApplication::sendEvent(text, &release);
    QCoreApplication::processEvents();
    offered = offered || text->Completer()->popup()->isVisible();
  }
  text->Completer()->popup()->hide();
  if (!offered || text->document()->blockCount() != 5000) {
    state.SkipWithError("the completion was not offered");
  }
}
BENCHMARK(BM_CommandTypedWithCompletionIn5000Lines)
    ->ArgName("wrap")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

// 20000 lines of 55 characters: 1.1 MB.
std::string ScriptOf20000Lines() {
  return LongScript(20000, 53);
}

// The open itself, up to the window's next look at its events.
void BM_OpenScriptOf20000Lines(benchmark::State& state) {
  ScriptWindow window(ScriptOf20000Lines());
  for (auto _ : state) {
    window.Open();
  }
  if (window.Window().Text1()->document()->blockCount() != 20000) {
    state.SkipWithError("the script did not open");
  }
}
BENCHMARK(BM_OpenScriptOf20000Lines)->Unit(benchmark::kMillisecond)->MinTime(2);

// After the open, the lines are coloured between the window's events: the time measured is the
// longest the window is held at once (the longest look at its events) until every line is.
void BM_LongestHoldWhileColouring20000Lines(benchmark::State& state) {
  ScriptWindow window(ScriptOf20000Lines());
  ScriptHighlighter* highlighter = window.Window().Highlighter();
  for (auto _ : state) {
    state.PauseTiming();
    window.Open();
    state.ResumeTiming();
    double longest = 0;
    while (highlighter->Pending()) {
      const auto start = std::chrono::steady_clock::now();
      QCoreApplication::processEvents();
      longest = std::max(
          longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetIterationTime(longest);
  }
}
BENCHMARK(BM_LongestHoldWhileColouring20000Lines)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2);

void BM_KeyTypedAtTheEndOfA5000CharacterLine(benchmark::State& state) {
  ScriptWindow window(EncodeCp932(QStringLiteral("<SetCaption:") + QString(4986, u'あ') +
                                  QStringLiteral(":>\r\n")));
  window.Open();
  QPlainTextEdit* text = window.Window().Text1();
  text->setFocus();
  QTextCursor end(text->document()->firstBlock());
  end.movePosition(QTextCursor::EndOfBlock);
  text->setTextCursor(end);
  for (auto _ : state) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(text, &press);
    QApplication::sendEvent(text, &release);
    QCoreApplication::processEvents();
  }
  if (text->document()->firstBlock().length() <= 5000) {
    state.SkipWithError("the key did not arrive");
  }
}
BENCHMARK(BM_KeyTypedAtTheEndOfA5000CharacterLine)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_RebuildFileListOf10000Names(benchmark::State& state) {
  QStandardPaths::setTestModeEnabled(true);
  QTemporaryDir folder;
  std::string project = "Bench.EXE\r\n" + folder.path().toStdString() + "/\r\n";
  for (int i = 0; i < 10000; ++i) {
    // every tenth name repeats an earlier one, so the rebuild drops duplicates
    project += "file" + std::to_string(i % 10 == 9 ? i - 5 : i) + ".gif\r\n";
  }
  EditorState editor;
  editor.ProjectPath = folder.path() + QStringLiteral("/p.QRX");
  if (!WriteWholeFile(editor.ProjectPath, project).isEmpty()) {
    std::abort();
  }
  for (auto _ : state) {
    RebuildFileList(editor);
  }
  if (editor.List1.rowCount() != 9001) {
    state.SkipWithError("wrong number of rows");
  }
}
BENCHMARK(BM_RebuildFileListOf10000Names)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
