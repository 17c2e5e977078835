#include "editor/compile/CompileAndRun.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <optional>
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
// in the project folder. Returns its name, or nothing after telling the dialogue why it could not.
std::optional<QString> WritePaddingFile(const EditorState& state, uint64_t bytes,
                                        CompilerDialogue& dialogue) {
  QString name = QStringLiteral("dummy.dat");
  for (int n = 2; QFileInfo::exists(ProjectFilePath(state, name).path); ++n) {
    name = QStringLiteral("dummy%1.dat").arg(n);
  }
  const QString why = WriteWholeFile(ProjectFilePath(state, name).path, std::string(bytes, '\0'));
  if (!why.isEmpty()) {
    dialogue.Tell(QStringLiteral("ダミーファイル「%1」を作れません。\n%2").arg(name, why));
    return std::nullopt;
  }
  return name;
}

// The rows a finished build keeps in the project: those listed before the scan, and the names the
// scan added that are files of the project folder. A name whose file is not there (one the build
// was told to leave out) stays out of the project file, so that once no script names it, no later
// build stops on it.
QStringList RowsToKeep(const EditorState& state, const QStringList& rows,
                       const QSet<QString>& listedBefore) {
  QStringList kept;
  for (const QString& row : rows) {
    const ResolvedPath file = ProjectFilePath(state, row);
    if (listedBefore.contains(row) || (file.error.isEmpty() && QFileInfo(file.path).isFile())) {
      kept.append(row);
    }
  }
  return kept;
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
  const QSet<QString> listedBefore(rows.begin(), rows.end());
  ReferenceScan scan(rows);
  ScanProjectScripts(scan, state.ProjectFolder);
  // A project file of more names than the editor reads would lock the author out of the project.
  if (rows.size() > EditorState::kMaxProjectFiles) {
    dialogue.Tell(TooManyFilesMessage());
    return outcome;
  }
  if (!scan.problems.isEmpty()) {
    dialogue.Tell(scan.problems.join(u'\n'));
  }
  state.ExeName = WithExeExtension(state.ExeName);
  outcome.program = state.ProjectFolder + state.ExeName;
  const Kernel kernel = ProgramKernel(state, rows, kind);
  QStringList built = rows;  // the compiler reorders its list
  uint64_t padding = 0;
  outcome.succeeded =
      Compile(built, state.ProjectFolder, state.ExeName, kernel, dialogue, &padding);
  if (padding > 0) {
    if (const std::optional<QString> dummy = WritePaddingFile(state, padding, dialogue)) {
      // The padding file is zeros, so the kernel (music or not) stays as it was.
      rows.append(*dummy);
      built = rows;
      outcome.succeeded = Compile(built, state.ProjectFolder, state.ExeName, kernel, dialogue);
      if (!outcome.succeeded) {
        QFile::remove(ProjectFilePath(state, *dummy).path);
      }
    }
  }
  if (!outcome.succeeded) {
    // A build that stopped leaves the project as it was.
    RebuildFileList(state);
    return outcome;
  }
  if (const QString why = KeepRows(state, RowsToKeep(state, rows, listedBefore)); !why.isEmpty()) {
    dialogue.Tell(why);
  }
  return outcome;
}
