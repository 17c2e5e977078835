#include "editor/compile/CompileAndRun.h"

#include "editor/compile/Compiler.h"
#include "editor/compile/ReferenceScanner.h"
#include "editor/project/EditorData.h"
#include "editor/project/ProjectFile.h"

namespace {

// The file list's rows without the folder row.
QStringList FileRows(const EditorState& state) {
  return state.List1.stringList().mid(1);
}

// Makes rows the project's files and saves the project; the file list is rebuilt from the saved
// file. Returns why the project could not be saved; empty on success.
QString KeepRows(EditorState& state, const QStringList& rows) {
  const QStringList before = state.ProjectFiles;
  state.ProjectFiles = rows;
  const QString why = SaveProject(state, state.ProjectPath);
  if (!why.isEmpty()) {
    state.ProjectFiles = before;
  }
  RebuildFileList(state);
  return why;
}

}  // namespace

QString WithExeExtension(const QString& name) {
  if (name.endsWith(QLatin1String(".EXE"), Qt::CaseInsensitive)) {
    return name;
  }
  return name + QStringLiteral(".EXE");
}

void ScanProjectScripts(ReferenceScan& scan, const QString& projectFolder) {
  const QStringList listed = scan.fileList;
  for (const QString& row : listed) {
    if (row.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
      ScanFrom(scan, projectFolder, row);
    }
  }
}

QStringList AutoImport(EditorState& state) {
  QStringList rows = FileRows(state);
  ReferenceScan scan(rows);
  ScanFrom(scan, state.ProjectFolder, state.CurrentFile);
  if (rows.size() > EditorState::kMaxProjectFiles) {
    return scan.problems << TooManyFilesMessage();
  }
  const QString why = KeepRows(state, rows);
  if (!why.isEmpty()) {
    scan.problems << why;
  }
  return scan.problems;
}

CompileAndRunOutcome CompileAndRun(EditorState& state, CompilerDialogue& dialogue) {
  CompileAndRunOutcome outcome;
  QStringList rows = FileRows(state);
  ReferenceScan scan(rows);
  ScanProjectScripts(scan, state.ProjectFolder);
  const QStringList& problems = scan.problems;
  // A project file of more names than the editor reads would lock the author out of the project.
  if (rows.size() > EditorState::kMaxProjectFiles) {
    dialogue.Tell(TooManyFilesMessage());
    return outcome;
  }
  const QString why = KeepRows(state, rows);
  if (!problems.isEmpty()) {
    dialogue.Tell(problems.join(u'\n'));
  }
  if (!why.isEmpty()) {
    dialogue.Tell(why);
    return outcome;
  }
  rows = FileRows(state);
  state.ExeName = WithExeExtension(state.ExeName);
  outcome.program = state.ProjectFolder + state.ExeName;
  const QString kernelName = QStringLiteral("ZUNTA.lib");
  QString kernel = EditorDataFile(state, kernelName);
  if (kernel.isEmpty()) {
    kernel = state.ProgramFolder + u'/' + kernelName;
  }
  outcome.succeeded = Compile(rows, state.ProjectFolder, state.ExeName, kernel, dialogue);
  RebuildFileList(state);
  return outcome;
}
