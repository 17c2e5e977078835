#include "editor/ui/NewTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <optional>

#include "common/Files.h"
#include "editor/project/EditorData.h"
#include "editor/project/PathNames.h"
#include "editor/project/ProjectFile.h"
#include "editor/project/TextFiles.h"
#include "editor/ui/EditorMessages.h"
#include "editor/ui/FontSettingsDialog.h"
#include "editor/ui/WizardDetailDialog.h"

namespace {

const QString kTopScript = QStringLiteral("top.txt");
const QString kBlackPicture = QStringLiteral("black.gif");
const QString kTemplate = QStringLiteral("hinagata.txt");

void Tell(QWidget* parent, const QString& text, const QString& detail = QString()) {
  Inform(parent, QMessageBox::Warning, text, detail);
}

// The template a new text of kind is copied from; empty for the wizard's script. Nothing, after a
// message naming it, when the template is needed and missing.
std::optional<QString> TemplateFor(const EditorState& state, QWidget* parent, NewTextKind kind) {
  if (kind == NewTextKind::Wizard) {
    return QString();
  }
  const QString path = RequireDataFile(state, parent, kTemplate);
  if (path.isEmpty()) {
    return std::nullopt;
  }
  return path;
}

// Makes the project file at projectPath, which another novel already has, the current project:
// its program name and names stay, and those of the files just written that it lacks are added
// after them. Returns why it could not be read or saved; the state is then as it was.
QString KeepExistingProject(EditorState& state, const QString& projectPath,
                            const QStringList& written) {
  if (QString why; !LoadProject(state, projectPath, &why)) {
    return QStringLiteral("読み込みエラーです: %1").arg(why);
  }
  const QStringList before = state.ProjectFiles;
  for (const QString& name : written) {
    if (!state.ProjectFiles.contains(name)) {
      state.ProjectFiles.append(name);
    }
  }
  const QString why = SaveProject(state, state.ProjectPath);
  if (!why.isEmpty()) {
    state.ProjectFiles = before;
  }
  RebuildFileList(state);
  return why;
}

// Writes the starting text of a new script to path: a copy of the template at templatePath, or,
// without one, the script the wizard composes in WizardText. Returns an empty text on success,
// else a message naming the file; nothing, and nothing is written, when either step of the
// wizard is cancelled.
std::optional<QString> WriteNewText(EditorState& state, QWidget* parent, const QString& path,
                                    const QString& templatePath) {
  if (!templatePath.isEmpty()) {
    return CopyWholeFile(templatePath, path);
  }
  state.WizardText.clear();
  if (FontSettingsDialog(state.WizardText, parent).exec() != QDialog::Accepted ||
      WizardDetailDialog(state.WizardText, parent).exec() != QDialog::Accepted) {
    return std::nullopt;
  }
  return WriteCp932TextFile(path, state.WizardText + QStringLiteral("\r\n"));
}

}  // namespace

bool MayWrite(QWidget* parent, const QString& path) {
  return !QFileInfo::exists(path) ||
         AskBeforeLosing(parent, QStringLiteral("%1 は既にあります。置き換えますか？").arg(path),
                         QStringLiteral("いいえを選ぶと、今あるファイルをそのまま使います。"));
}

QString NovelFolder(QWidget* parent, const QString& projectPath) {
  const QString folder = ProjectFolderOf(projectPath);
  if (folder.isEmpty()) {
    Tell(parent, QStringLiteral("プロジェクトのファイル名にフォルダがありません。"), projectPath);
    return QString();
  }
  if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
    Tell(parent, QStringLiteral("フォルダ「%1」を作れません。").arg(folder));
    return QString();
  }
  return folder;
}

QString ProjectFolderOf(const QString& projectPath) {
  const QString folder = FolderOfPath(projectPath);
  if (folder.isEmpty() || !QDir::isRelativePath(folder)) {
    return folder;
  }
  return QDir::cleanPath(QDir::current().absoluteFilePath(folder)) + u'/';
}

QString StartNewProject(EditorState& state, const QString& projectPath, const QStringList& files) {
  const QString exeName = state.ExeName;
  const QString folder = state.ProjectFolder;
  const QString folderLine = state.ProjectFolderLine;
  const QStringList before = state.ProjectFiles;
  state.ExeName = QStringLiteral("Untitled.EXE");
  state.ProjectFolder = ProjectFolderOf(projectPath);
  state.ProjectFolderLine.clear();
  state.ProjectFiles = files;
  const QString why = SaveProject(state, state.ProjectFolder + FileNameOfPath(projectPath));
  if (!why.isEmpty()) {
    // The project open before, if any, stays the current one.
    state.ExeName = exeName;
    state.ProjectFolder = folder;
    state.ProjectFolderLine = folderLine;
    state.ProjectFiles = before;
    return why;
  }
  RebuildFileList(state);
  return QString();
}

QString RequireDataFile(const EditorState& state, QWidget* parent, const QString& name) {
  const QString path = EditorDataFile(state, name);
  if (path.isEmpty()) {
    Tell(parent, QStringLiteral("エディタのデータファイル「%1」が見つかりません。").arg(name),
         QStringLiteral("探した場所: %1").arg(state.ProgramFolder));
  }
  return path;
}

bool MakeNewNovel(EditorState& state, QWidget* parent, const QString& projectPath,
                  NewTextKind kind) {
  // Both data files are needed before anything is written.
  const std::optional<QString> templatePath = TemplateFor(state, parent, kind);
  if (!templatePath) {
    return false;
  }
  const QString picturePath = RequireDataFile(state, parent, kBlackPicture);
  if (picturePath.isEmpty()) {
    return false;
  }
  // A project file already there is another novel's: it is read first, so that one that is no
  // project file stops everything before a file is touched, and the novel goes into its folder.
  const QString namedFolder = ProjectFolderOf(projectPath);
  const QString existingProject = namedFolder + FileNameOfPath(projectPath);
  const bool exists = !namedFolder.isEmpty() && QFileInfo::exists(existingProject);
  QString folder;
  if (exists) {
    EditorState existing;
    if (QString why; !LoadProject(existing, existingProject, &why)) {
      Tell(parent, QStringLiteral("読み込みエラーです"), why);
      return false;
    }
    folder = existing.ProjectFolder;
  } else {
    folder = NovelFolder(parent, projectPath);
    if (folder.isEmpty()) {
      return false;
    }
  }
  QStringList written;
  const QString topPath = folder + kTopScript;
  if (MayWrite(parent, topPath)) {
    const std::optional<QString> why = WriteNewText(state, parent, topPath, *templatePath);
    if (!why || !why->isEmpty()) {
      if (why) {
        Tell(parent, *why);
      }
      return false;
    }
    written.append(kTopScript);
  }
  const QString blackPath = folder + kBlackPicture;
  if (MayWrite(parent, blackPath)) {
    const QString why = CopyWholeFile(picturePath, blackPath);
    if (!why.isEmpty()) {
      Tell(parent, why);
      return false;
    }
    written.append(kBlackPicture);
  }
  const QString why = exists ? KeepExistingProject(state, existingProject, written)
                             : StartNewProject(state, projectPath, {kTopScript, kBlackPicture});
  if (!why.isEmpty()) {
    Tell(parent, why);
    return false;
  }
  return true;
}

bool MakeNewTextFile(EditorState& state, QWidget* parent, const QString& name, NewTextKind kind) {
  const ResolvedPath path = ProjectFilePath(state, name);
  const QString problem = path.error.isEmpty() ? ProjectNameProblem(name) : path.error;
  if (!problem.isEmpty()) {
    Tell(parent, problem);
    return false;
  }
  if (QFileInfo::exists(path.path)) {
    Tell(parent, QStringLiteral("ファイルは既にあります。"));
    return false;
  }
  const std::optional<QString> templatePath = TemplateFor(state, parent, kind);
  if (!templatePath) {
    return false;
  }
  const std::optional<QString> written = WriteNewText(state, parent, path.path, *templatePath);
  if (!written) {
    return false;
  }
  QString why = *written;
  if (why.isEmpty()) {
    why = AddProjectFile(state, name);
  }
  if (!why.isEmpty()) {
    Tell(parent, why);
    return false;
  }
  return true;
}
