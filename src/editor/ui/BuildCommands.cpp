#include "editor/ui/BuildCommands.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QProcess>

#include "editor/compile/CompileAndRun.h"
#include "editor/compile/Compiler.h"
#include "editor/ui/CompilerMessageBox.h"
#include "editor/ui/EditingWindow.h"
#include "editor/ui/EditorMessages.h"
#include "editor/ui/MakeAsDialog.h"
#include "editor/ui/NewTexts.h"

namespace {

// A build in progress: the scan lets the window handle its events, so a second F5 could arrive
// meanwhile; it is dropped.
bool& Building() {
  static bool building = false;
  return building;
}

// The scan and the compiler read the scripts from their files, so edits in the open text are
// saved first; a save that fails (and says so) stops the command.
void CompileAndRunInWindow(EditingWindow& window) {
  if (Building() || !window.SaveOpenTextIfModified()) {
    return;
  }
  Building() = true;
  CompilerMessageBox dialogue(&window);
  const CompileAndRunOutcome outcome = CompileAndRun(window.State(), dialogue);
  Building() = false;
  if (outcome.succeeded &&
      !QProcess::startDetached(outcome.program, {}, window.State().ProjectFolder)) {
    Inform(&window, QMessageBox::Warning, QStringLiteral("プログラムを起動できません。"),
           outcome.program);
  }
}

// Plays the open script from the caret's line with the player program itself, no build: the
// project folder is the novel folder and the variables start at their start values. The player
// reads the script from its file, so edits are saved first.
void PlayFromCaretInWindow(EditingWindow& window) {
  EditorState& state = window.State();
  if (!state.TextFileOpen) {
    Inform(&window, QMessageBox::NoIcon, QStringLiteral("ファイルを開いてから実行して下さい。"));
    return;
  }
  if (!window.SaveOpenTextIfModified()) {
    return;
  }
  const QString player = RequireDataFile(state, &window, QStringLiteral("ZUNTA.lib"));
  if (player.isEmpty()) {
    return;
  }
  const QString script = QDir(state.ProjectFolder).relativeFilePath(window.OpenPath());
  const int line = window.Text1()->textCursor().blockNumber() + 1;
  const QStringList arguments = {QStringLiteral("--root"), state.ProjectFolder,
                                 QStringLiteral("--line"), QString::number(line),
                                 QStringLiteral("--"),     script};
  if (!QProcess::startDetached(player, arguments, state.ProjectFolder)) {
    Inform(&window, QMessageBox::Warning, QStringLiteral("プログラムを起動できません。"), player);
  }
}

void CompileAsInWindow(EditingWindow& window) {
  if (Building()) {
    return;
  }
  EditorState& state = window.State();
  const QString name = WithExeExtension(MakeAsDialog::AskExecutableName(&window, state.ExeName));
  const QString refused = ExeNameProblem(name);
  if (!refused.isEmpty()) {
    Inform(&window, QMessageBox::Warning, refused);
    return;
  }
  state.ExeName = name;
  CompileAndRunInWindow(window);
}

void AutoImportInWindow(EditingWindow& window) {
  if (Building()) {
    return;
  }
  if (window.State().CurrentFile.isEmpty()) {
    Inform(&window, QMessageBox::NoIcon, QStringLiteral("ファイルを開いてから実行して下さい。"));
    return;
  }
  if (!window.SaveOpenTextIfModified()) {
    return;
  }
  Building() = true;
  const QStringList problems = AutoImport(window.State());
  Building() = false;
  if (!problems.isEmpty()) {
    Inform(&window, QMessageBox::Warning, problems.join(u'\n'));
  }
}

}  // namespace

void ConnectBuildCommands(EditingWindow& window) {
  QObject::connect(window.CompileAndRunAction(), &QAction::triggered, &window,
                   [&window] { CompileAndRunInWindow(window); });
  QObject::connect(window.PlayFromCaretAction(), &QAction::triggered, &window,
                   [&window] { PlayFromCaretInWindow(window); });
  QObject::connect(window.CompileAsAction(), &QAction::triggered, &window,
                   [&window] { CompileAsInWindow(window); });
  QObject::connect(window.AutoImportAction(), &QAction::triggered, &window,
                   [&window] { AutoImportInWindow(window); });
}
