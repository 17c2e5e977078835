#include "editor/ui/BuildCommands.h"

#include <QPlainTextEdit>
#include <QProcess>

#include "editor/compile/CompileAndRun.h"
#include "editor/compile/Compiler.h"
#include "editor/ui/CompilerMessageBox.h"
#include "editor/ui/EditingWindow.h"
#include "editor/ui/EditorMessages.h"
#include "editor/ui/MakeAsDialog.h"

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
  QObject::connect(window.CompileAsAction(), &QAction::triggered, &window,
                   [&window] { CompileAsInWindow(window); });
  QObject::connect(window.AutoImportAction(), &QAction::triggered, &window,
                   [&window] { AutoImportInWindow(window); });
}
