#include "editor/project/ProjectFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "common/Cp932.h"
#include "common/Files.h"
#include "editor/project/EditorSettings.h"

namespace {

// The first delimited field of a line: leading blanks skipped, then either a quoted value up to
// the next double quote, or the text up to a comma with trailing blanks dropped.
QString DelimitedField(const QString& line) {
  qsizetype start = 0;
  while (start < line.size() && (line[start] == u' ' || line[start] == u'\t')) {
    ++start;
  }
  if (start < line.size() && line[start] == u'"') {
    const qsizetype close = line.indexOf(u'"', start + 1);
    return line.mid(start + 1, close < 0 ? -1 : close - start - 1);
  }
  const qsizetype comma = line.indexOf(u',', start);
  QString value = line.mid(start, comma < 0 ? -1 : comma - start);
  while (value.endsWith(u' ') || value.endsWith(u'\t')) {
    value.chop(1);
  }
  return value;
}

// A value written so that DelimitedField reads it back: quoted when it holds a comma or has
// blanks at either end (a value holding a double quote cannot be quoted and is written as is).
QString FieldText(const QString& value) {
  const bool needsQuotes = value.contains(u',') || value.startsWith(u' ') || value.endsWith(u' ') ||
                           value.startsWith(u'\t') || value.endsWith(u'\t');
  if (needsQuotes && !value.contains(u'"')) {
    return u'"' + value + u'"';
  }
  return value;
}

// The folder a folder line names, absolute, with "/" separators and a trailing "/". A relative
// line is taken relative to the folder of the project file.
QString FolderFromLine(const QString& line, const QString& projectPath) {
  QString folder = line;
  folder.replace(u'\\', u'/');
  if (folder.isEmpty()) {
    return folder;
  }
  if (QDir::isRelativePath(folder)) {
    folder = QFileInfo(projectPath).absoluteDir().filePath(folder);
  }
  folder = QDir::cleanPath(folder);
  if (!folder.endsWith(u'/')) {
    folder += u'/';
  }
  return folder;
}

// The folder line to write into the project file at path: the line as it was read when it is
// relative and still names the project folder from there, else the project folder itself.
QString FolderLineFor(const EditorState& state, const QString& path) {
  const QString& line = state.ProjectFolderLine;
  QString normalised = line;
  normalised.replace(u'\\', u'/');
  if (!line.isEmpty() && QDir::isRelativePath(normalised) &&
      FolderFromLine(line, path) == state.ProjectFolder) {
    return line;
  }
  return state.ProjectFolder;
}

}  // namespace

QString SaveProject(EditorState& state, const QString& path) {
  const QString folderLine = FolderLineFor(state, path);
  QString text = FieldText(state.ExeName) + QStringLiteral("\r\n") + FieldText(folderLine) +
                 QStringLiteral("\r\n");
  for (const QString& name : state.ProjectFiles) {
    text += name + QStringLiteral("\r\n");
  }
  const QString why = WriteWholeFile(path, EncodeCp932(text));
  if (!why.isEmpty()) {
    return QStringLiteral("プロジェクトファイル「%1」を保存できません。\n%2").arg(path, why);
  }
  state.ProjectFolderLine = folderLine;
  state.ProjectPath = path;
  WriteLastProject(path);
  return QString();
}

bool LoadProject(EditorState& state, const QString& path) {
  if (path.isEmpty()) {
    return false;
  }
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) {
    return false;
  }
  const QStringList lines = SplitLines(DecodeCp932(*bytes));
  if (lines.size() < 2 || lines.size() - 2 > EditorState::kMaxProjectFiles) {
    return false;
  }
  const QString absolutePath = QFileInfo(path).absoluteFilePath();
  state.ExeName = DelimitedField(lines[0]);
  state.ProjectFolderLine = DelimitedField(lines[1]);
  state.ProjectFolder = FolderFromLine(state.ProjectFolderLine, absolutePath);
  state.ProjectFiles = lines.mid(2);
  state.ProjectPath = path;
  WriteLastProject(path);
  return true;
}

void RebuildFileList(EditorState& state) {
  LoadProject(state, state.ProjectPath);
  QStringList rows;
  rows.reserve(state.ProjectFiles.size() + 1);
  rows.append(u'+' + state.ProjectFolder);
  QSet<QString> seen;
  seen.reserve(state.ProjectFiles.size() + 1);
  seen.insert(rows.front());
  for (const QString& name : std::as_const(state.ProjectFiles)) {
    if (!seen.contains(name)) {
      seen.insert(name);
      rows.append(name);
    }
  }
  state.ProjectFiles = rows.mid(1);
  state.List1.setStringList(rows);
}

QString AddProjectFile(EditorState& state, const QString& name) {
  if (state.ProjectFiles.size() >= EditorState::kMaxProjectFiles) {
    return QStringLiteral(
               "プロジェクトには %1 個までしかファイルを登録できません。「%2」は追加されません。")
        .arg(EditorState::kMaxProjectFiles)
        .arg(name);
  }
  state.ProjectFiles.append(name);
  const QString why = SaveProject(state, state.ProjectPath);
  if (!why.isEmpty()) {
    state.ProjectFiles.removeLast();
  }
  return why;
}

ResolvedPath ProjectFilePath(const EditorState& state, const QString& name) {
  return ResolveInFolder(state.ProjectFolder, name);
}
