/*
 * Loads the named project, checks and applies any `--exe` name, and runs the editor's compile
 * through a console dialogue. It prints the written program's path on success; every refusal or
 * error returns exit status 1 and success returns 0.
 */
#include "editor/compile/BuildCommand.h"

#include <QFileInfo>
#include <iostream>

#include "common/ProgramTexts.h"
#include "editor/compile/CompileAndRun.h"
#include "editor/compile/Compiler.h"
#include "editor/compile/ConsoleDialogue.h"
#include "editor/project/ProjectFile.h"

namespace {

int Usage() {
  std::cerr << ProgramText("zuntaedit",
                           "使い方: zuntaedit --build PROJECT.QRX [--exe NAME] [--pad] [--lean]")
                   .toStdString()
            << std::endl;
  return 1;
}

}  // namespace

int RunBuildCommand(const QStringList& arguments) {
  QString project;
  QString exeName;
  bool pad = false;
  ProgramKind kind = ProgramKind::Carrying;
  // A trailing "--exe" with no name, any unknown option and a second project name all end in the
  // usage text.
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == QLatin1String("--exe") && i + 1 < arguments.size()) {
      exeName = arguments[++i];
    } else if (arguments[i] == QLatin1String("--pad")) {
      pad = true;
    } else if (arguments[i] == QLatin1String("--lean")) {
      kind = ProgramKind::Lean;
    } else if (project.isEmpty() && !arguments[i].startsWith(QLatin1String("--"))) {
      project = arguments[i];
    } else {
      return Usage();
    }
  }
  if (project.isEmpty()) {
    return Usage();
  }
  EditorState state;
  const QString path = QFileInfo(project).absoluteFilePath();
  if (QString why; !LoadProject(state, path, &why)) {
    std::cerr << QStringLiteral("読み込みエラーです: %1").arg(why).toStdString() << std::endl;
    return 1;
  }
  // CompileAndRun takes its rows from the file list, so the list is built from the loaded project
  // first.
  RebuildFileList(state);
  if (!exeName.isEmpty()) {
    // The name is checked in the same form that is stored, so "game" is both checked and stored as
    // "game.EXE".
    const QString refused = ExeNameProblem(WithExeExtension(exeName));
    if (!refused.isEmpty()) {
      std::cerr << refused.toStdString() << std::endl;
      return 1;
    }
    state.ExeName = WithExeExtension(exeName);
  }
  ConsoleDialogue dialogue(pad);
  const CompileAndRunOutcome outcome = CompileAndRun(state, dialogue, kind);
  if (!outcome.succeeded) {
    return 1;
  }
  std::cout << QStringLiteral("%1 に書き出しました。").arg(outcome.program).toStdString()
            << std::endl;
  return 0;
}
