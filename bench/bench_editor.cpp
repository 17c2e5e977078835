// The editor: opening a 5000-line script in the editing window with its highlighting and line
// numbers, a key typed at the end of that script, a command typed in its middle with completion
// offering and narrowing the commands (wrapping off and on), and RebuildFileList on a project file
// of 10000 names.
// (The start dialog's time from exec to the screen is measured by start-dialog.sh.)
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <cstdlib>
#include <iterator>
#include <memory>

#include "common/Cp932.h"
#include "common/Files.h"
#include "editor/project/ProjectFile.h"
#include "editor/ui/EditingWindow.h"
#include "editor/ui/StartDialog.h"

namespace {

// A script of 5000 lines of every kind: commands, placeholders, comments, labels, text.
std::string LongScript() {
  const char* const kinds[] = {
      "<Image Load:bg%1.gif:>",     "<SetFlag:%1:%Flag09%:>", "//%1 番目の場面", "//9%1",
      "これは %1 行目の文章です。", "<Image Update:3:>",      "<Wait Keys>",     "<Unknown %1>"};
  QString text;
  for (int i = 0; i < 5000; ++i) {
    text += QString::fromUtf8(kinds[i % 8]).replace(QStringLiteral("%1"), QString::number(i)) +
            QStringLiteral("\r\n");
  }
  return EncodeCp932(text);
}

// A project of one long script in a temporary folder, and the editing window on it, shown.
class ScriptWindow {
 public:
  ScriptWindow() {
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = folder_.path() + u'/';
    const std::string project = "Bench.EXE\r\n" + folder.toStdString() + "\r\nlong.txt\r\n";
    if (!WriteWholeFile(folder + QStringLiteral("p.QRX"), project).isEmpty() ||
        !WriteWholeFile(folder + QStringLiteral("long.txt"), LongScript()).isEmpty() ||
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
