#include "editor/compile/CompileAndRun.h"

#include <QFileInfo>
#include <string_view>

#include "common/Files.h"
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

// Writes a file of bytes zero bytes under the first free name of "dummy.dat", "dummy2.dat", ...
// in the project folder, adds it to the project and rebuilds the file list. Returns why it could
// not; empty on success.
QString AddPaddingFile(EditorState& state, uint64_t bytes) {
  QString name = QStringLiteral("dummy.dat");
  for (int n = 2; QFileInfo::exists(ProjectFilePath(state, name).path); ++n) {
    name = QStringLiteral("dummy%1.dat").arg(n);
  }
  QString why = WriteWholeFile(ProjectFilePath(state, name).path, std::string(bytes, '\0'));
  if (!why.isEmpty()) {
    return QStringLiteral("ダミーファイル「%1」を作れません。\n%2").arg(name, why);
  }
  why = AddProjectFile(state, name);
  RebuildFileList(state);
  return why;
}

// The editor's data file name, or where it would lie beside the editor when it is missing, so
// that reading it names the file that is missing.
QString DataFile(const EditorState& state, const QString& name) {
  const QString found = EditorDataFile(state, name);
  return found.isEmpty() ? state.ProgramFolder + u'/' + name : found;
}

// True when a file of rows is MIDI music (starts with "MThd"), whatever its name. Only regular
// files are opened, so a pipe among the rows cannot hold the build up.
bool HasMidi(const EditorState& state, const QStringList& rows) {
  for (const QString& row : rows) {
    const ResolvedPath file = ProjectFilePath(state, row);
    RegularFileReader reader;
    char start[4];
    QString why;
    if (file.error.isEmpty() && reader.Open(file.path).isEmpty() &&
        reader.Read(start, sizeof start, &why) == sizeof start &&
        std::string_view(start, sizeof start) == "MThd") {
      return true;
    }
  }
  return false;
}

// The kernel of the program: the player, or the launcher with the run-time and, for a novel
// with music, the SoundFont.
Kernel ProgramKernel(const EditorState& state, const QStringList& rows, ProgramKind kind) {
  if (kind == ProgramKind::Lean) {
    return Kernel(DataFile(state, QStringLiteral("ZUNTA.lib")));
  }
  QStringList payloads = {DataFile(state, QStringLiteral("ZUNTA.runtime"))};
  if (HasMidi(state, rows)) {
    payloads.append(DataFile(state, QStringLiteral("ZUNTA.soundfont")));
  }
  return Kernel(DataFile(state, QStringLiteral("ZUNTA.launcher")), payloads);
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

CompileAndRunOutcome CompileAndRun(EditorState& state, CompilerDialogue& dialogue,
                                   ProgramKind kind) {
  CompileAndRunOutcome outcome;
  QStringList rows = FileRows(state);
  ReferenceScan scan(rows);
  ScanProjectScripts(scan, state.ProjectFolder);
  // A project file of more names than the editor reads would lock the author out of the project.
  if (rows.size() > EditorState::kMaxProjectFiles) {
    dialogue.Tell(TooManyFilesMessage());
    return outcome;
  }
  const QString why = KeepRows(state, rows);
  if (!scan.problems.isEmpty()) {
    dialogue.Tell(scan.problems.join(u'\n'));
  }
  if (!why.isEmpty()) {
    dialogue.Tell(why);
    return outcome;
  }
  rows = FileRows(state);
  state.ExeName = WithExeExtension(state.ExeName);
  outcome.program = state.ProjectFolder + state.ExeName;
  const Kernel kernel = ProgramKernel(state, rows, kind);
  uint64_t padding = 0;
  outcome.succeeded = Compile(rows, state.ProjectFolder, state.ExeName, kernel, dialogue, &padding);
  if (padding > 0) {
    const QString why = AddPaddingFile(state, padding);
    if (why.isEmpty()) {
      // The padding file is zeros, so the kernel (music or not) stays as it was.
      rows = FileRows(state);
      outcome.succeeded = Compile(rows, state.ProjectFolder, state.ExeName, kernel, dialogue);
    } else {
      dialogue.Tell(why);
    }
  }
  RebuildFileList(state);
  return outcome;
}
