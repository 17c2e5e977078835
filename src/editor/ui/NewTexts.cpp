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

// Whether the file at path may be written: it does not exist yet, or the user agrees to replace it.
bool MayWrite(QWidget* parent, const QString& path) {
  return !QFileInfo::exists(path) ||
         AskYesNo(parent, QStringLiteral("%1 は既にあります。置き換えますか？").arg(path));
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

QString ProjectFolderOf(const QString& projectPath) {
  const QString folder = FolderOfPath(projectPath);
  if (folder.isEmpty() || !QDir::isRelativePath(folder)) {
    return folder;
  }
  return QDir::cleanPath(QDir::current().absoluteFilePath(folder)) + u'/';
}

QString StartNewProject(EditorState& state, const QString& projectPath, const QStringList& files) {
  state.ExeName = QStringLiteral("Untitled.EXE");
  state.ProjectFolder = ProjectFolderOf(projectPath);
  state.ProjectFolderLine.clear();
  state.ProjectFiles = files;
  const QString why = SaveProject(state, state.ProjectFolder + FileNameOfPath(projectPath));
  if (why.isEmpty()) {
    RebuildFileList(state);
  }
  return why;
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
  const QString folder = ProjectFolderOf(projectPath);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    Tell(parent,
         QStringLiteral("パスが存在しません。現バージョンでは自動作成機能を付けていません。"));
    return false;
  }
  // Both data files are needed before anything is written.
  const std::optional<QString> templatePath = TemplateFor(state, parent, kind);
  if (!templatePath) {
    return false;
  }
  const QString picturePath = RequireDataFile(state, parent, kBlackPicture);
  if (picturePath.isEmpty()) {
    return false;
  }
  const QString topPath = folder + kTopScript;
  if (MayWrite(parent, topPath)) {
    const std::optional<QString> why = WriteNewText(state, parent, topPath, *templatePath);
    if (!why || !why->isEmpty()) {
      if (why) {
        Tell(parent, *why);
      }
      return false;
    }
  }
  const QString blackPath = folder + kBlackPicture;
  if (MayWrite(parent, blackPath)) {
    const QString why = CopyWholeFile(picturePath, blackPath);
    if (!why.isEmpty()) {
      Tell(parent, why);
      return false;
    }
  }
  const QString why = StartNewProject(state, projectPath, {kTopScript, kBlackPicture});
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
