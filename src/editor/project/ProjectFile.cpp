#include "editor/project/ProjectFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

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
// relative and still names the project folder from there, else the project folder itself; "."
// for the project file's own folder when CP932 cannot hold its name.
QString FolderLineFor(const EditorState& state, const QString& path) {
  const QString& line = state.ProjectFolderLine;
  QString normalised = line;
  normalised.replace(u'\\', u'/');
  if (!line.isEmpty() && QDir::isRelativePath(normalised) &&
      FolderFromLine(line, path) == state.ProjectFolder) {
    return line;
  }
  if (!Cp932CanHold(state.ProjectFolder) &&
      FolderFromLine(QStringLiteral("."), path) == state.ProjectFolder) {
    return QStringLiteral(".");
  }
  return state.ProjectFolder;
}

// A project file's contents, or why the bytes are not a project file.
struct ProjectText {
  QString error;
  QString exeName;
  QString folderLine;
  QString folder;
  QStringList files;
};

ProjectText Refusal(const QString& why) {
  ProjectText refusal;
  refusal.error = why;
  return refusal;
}

// Reads bytes as the project file at path (absolute). They are refused when they hold binary
// data or bytes CP932 cannot read, end before the folder line, name no folder or one that does
// not exist, or list more than 10000 names.
ProjectText ParseProject(const std::string& bytes, const QString& path) {
  for (const char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    if (value < 0x20 && value != '\r' && value != '\n' && value != '\t') {
      return Refusal(QStringLiteral("文字でないデータ（バイナリ）が含まれています。"));
    }
  }
  const QStringList lines = SplitLines(DecodeCp932(bytes));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (lines[i].contains(QChar::ReplacementCharacter)) {
      return Refusal(
          QStringLiteral("%1 行目にシフトJISとして読めないバイトがあります。").arg(i + 1));
    }
  }
  if (lines.size() < 2 || DelimitedField(lines[1]).isEmpty()) {
    return Refusal(QStringLiteral("2 行目にプロジェクトのフォルダがありません。"));
  }
  if (lines.size() - 2 > EditorState::kMaxProjectFiles) {
    return Refusal(QStringLiteral("ファイル名が %1 個あり、%2 個までしか登録できません。")
                       .arg(lines.size() - 2)
                       .arg(EditorState::kMaxProjectFiles));
  }
  ProjectText project;
  project.exeName = DelimitedField(lines[0]);
  project.folderLine = DelimitedField(lines[1]);
  project.folder = FolderFromLine(project.folderLine, path);
  if (!QFileInfo(project.folder).isDir()) {
    return Refusal(
        QStringLiteral("2 行目のフォルダ「%1」がありません。").arg(ShortName(project.folder)));
  }
  project.files = lines.mid(2);
  return project;
}

// The rows to save when another program changed the project file since it was read: every row
// of ours, then the rows theirs holds that the file did not hold when it was read, in their order.
// Rows either side removed stay in, so that no name is lost.
QStringList MergedRows(const QStringList& ours, const QStringList& read,
                       const QStringList& theirs) {
  QStringList merged = ours;
  for (const QString& row : theirs) {
    if (!read.contains(row) && !merged.contains(row)) {
      merged.append(row);
    }
  }
  return merged;
}

QString ProjectFileMessage(const QString& path, const QString& why) {
  return QStringLiteral("プロジェクトファイル「%1」を保存できません。\n%2")
      .arg(ShortName(path), why);
}

}  // namespace

QString SaveProject(EditorState& state, const QString& path) {
  const QString absolutePath = QFileInfo(path).absoluteFilePath();
  QStringList rows = state.ProjectFiles;
  // The file's bytes now, when this is the project file that was read; empty otherwise.
  std::string disk;
  const bool readBefore = absolutePath == state.ProjectPath && !state.ProjectBytes.empty();
  if (QByteArray read; readBefore && ReadWholeFile(absolutePath, read).isEmpty()) {
    disk = read.toStdString();
  }
  if (!disk.empty() && disk != state.ProjectBytes) {
    const ProjectText theirs = ParseProject(disk, absolutePath);
    if (!theirs.error.isEmpty()) {
      return ProjectFileMessage(
          path, QStringLiteral("読み込んだ後にほかのプログラムがプロジェクトファイルでない内容に"
                               "書き換えました。"));
    }
    rows = MergedRows(rows, ParseProject(state.ProjectBytes, absolutePath).files, theirs.files);
  }
  if (rows.size() > EditorState::kMaxProjectFiles) {
    return ProjectFileMessage(path, QStringLiteral("ファイル名は %1 個までしか登録できません。")
                                        .arg(EditorState::kMaxProjectFiles));
  }
  const QString folderLine = FolderLineFor(state, path);
  if (const QString character = FirstCharacterCp932Lacks(folderLine); !character.isEmpty()) {
    return ProjectFileMessage(
        path, QStringLiteral("フォルダ「%1」の文字「%2」はシフトJISで書けません。"
                             "プロジェクトファイルをそのフォルダの中に置いてください。")
                  .arg(ShortName(folderLine), character));
  }
  for (const QString& name : QStringList(state.ExeName) + rows) {
    if (const QString problem = ProjectNameProblem(name); !problem.isEmpty()) {
      return ProjectFileMessage(path, problem);
    }
  }
  QString text = FieldText(state.ExeName) + QStringLiteral("\r\n") + FieldText(folderLine) +
                 QStringLiteral("\r\n");
  for (const QString& name : rows) {
    text += name + QStringLiteral("\r\n");
  }
  const std::string bytes = EncodeCp932(text);
  if (disk != bytes) {
    const QString why = WriteWholeFile(path, bytes);
    if (!why.isEmpty()) {
      return ProjectFileMessage(path, why);
    }
  }
  state.ProjectFiles = rows;
  state.ProjectFolderLine = folderLine;
  state.ProjectPath = absolutePath;
  state.ProjectBytes = bytes;
  WriteLastProject(state.ProjectPath);
  return QString();
}

bool LoadProject(EditorState& state, const QString& path, QString* why) {
  const auto refuse = [&](const QString& reason) {
    if (why != nullptr) {
      *why = reason;
    }
    return false;
  };
  if (path.isEmpty()) {
    return refuse(QStringLiteral("プロジェクトファイルの名前がありません。"));
  }
  const QString absolutePath = QFileInfo(path).absoluteFilePath();
  QByteArray bytes;
  if (const QString error = ReadWholeFile(absolutePath, bytes); !error.isEmpty()) {
    return refuse(QStringLiteral("「%1」を読み込めません。\n%2").arg(ShortName(path), error));
  }
  ProjectText project = ParseProject(bytes.toStdString(), absolutePath);
  if (!project.error.isEmpty()) {
    return refuse(QStringLiteral("「%1」はプロジェクトファイルではありません。\n%2")
                      .arg(ShortName(path), project.error));
  }
  state.ExeName = project.exeName;
  state.ProjectFolderLine = project.folderLine;
  state.ProjectFolder = project.folder;
  state.ProjectFiles = std::move(project.files);
  state.ProjectPath = absolutePath;
  state.ProjectBytes = bytes.toStdString();
  WriteLastProject(absolutePath);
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

QString ProjectNameProblem(const QString& name) {
  const auto control = [](QChar c) {
    return (c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7F;
  };
  if (std::any_of(name.begin(), name.end(), control)) {
    QString shown = name;
    std::replace_if(shown.begin(), shown.end(), control, u'?');
    return QStringLiteral("名前「%1」には改行などの制御文字が含まれています。")
        .arg(ShortName(shown));
  }
  if (const QString character = FirstCharacterCp932Lacks(name); !character.isEmpty()) {
    return QStringLiteral("名前「%1」の文字「%2」はシフトJISで書けません。")
        .arg(ShortName(name), character);
  }
  return QString();
}

QString AddProjectFile(EditorState& state, const QString& name) {
  if (const QString problem = ProjectNameProblem(name); !problem.isEmpty()) {
    return problem;
  }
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
