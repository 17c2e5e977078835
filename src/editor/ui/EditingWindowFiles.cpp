// The editing window's work on files: the open text, the file list and its preview, drops.
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <algorithm>

#include "common/Files.h"
#include "editor/project/PathNames.h"
#include "editor/project/ProjectFile.h"
#include "editor/project/RecoveryCopies.h"
#include "editor/project/TextFiles.h"
#include "editor/ui/CommandTemplates.h"
#include "editor/ui/EditingWindow.h"
#include "editor/ui/EditorMessages.h"
#include "editor/ui/NewTexts.h"
#include "editor/ui/PictureFiles.h"
#include "editor/ui/ScriptCheckPanel.h"
#include "editor/ui/ScriptHighlighter.h"
#include "editor/ui/StartDialog.h"

namespace {

// Compares each extension without regard to case, so "BG.JPG" matches ".jpg"; an empty list gives
// false.
bool EndsWithAny(const QString& name, std::initializer_list<const char*> extensions) {
  for (const char* extension : extensions) {
    if (name.endsWith(QLatin1String(extension), Qt::CaseInsensitive)) {
      return true;
    }
  }
  return false;
}

// Only these three endings count as pictures for the preview and for the offer to insert image
// commands; any other name, such as one ending in ".png", does not.
bool IsPictureName(const QString& name) {
  return EndsWithAny(name, {".gif", ".jpg", ".bmp"});
}
}  // namespace

void EditingWindow::SelectRowOf(const QString& name) {
  // Row 0 is the folder row, so a match there is never selected; a name not in the list gives -1
  // and is skipped by the same test.
  const int row = state_.List1.stringList().indexOf(name);
  if (row > 0) {
    list1_->setCurrentIndex(state_.List1.index(row));
  }
}

int EditingWindow::SelectedRow() const {
  // With several rows selected, the first of the selection model's list is taken; with none, -1.
  const QModelIndexList rows = list1_->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.constFirst().row();
}

QString EditingWindow::RowText(int row) const {
  // Row -1 makes an invalid index, whose data converts to an empty string, so callers get ""
  // rather than a failure.
  return state_.List1.index(row).data().toString();
}

void EditingWindow::RebuildList() {
  RebuildFileList(state_);
}

bool EditingWindow::SaveOpenText() {
  if (!state_.TextFileOpen) {
    return true;
  }
  // The overwrite question comes before the write, so declining leaves both the disk file and the
  // modified text as they were.
  if (ChangedOnDisk(state_, openPath_) &&
      !AskBeforeLosing(this,
                       QStringLiteral("「%1」はほかのプログラムで変更されています。\n"
                                      "その変更を捨てて、この画面の内容で上書きしますか？")
                           .arg(state_.CurrentFile),
                       openPath_)) {
    return false;
  }
  const QString why = WriteTextFile(state_, openPath_, text1_->toPlainText());
  if (!why.isEmpty()) {
    Inform(this, QMessageBox::Warning, why);
    return false;
  }
  // The recovery copy goes only after a successful write; on failure it remains, beside the
  // still-modified text.
  RemoveRecoveryCopy(openPath_);
  deletedOnDisk_ = false;  // saving wrote it back
  // WatchOpenFile adds only files that exist, so a script deleted on disk and written back here is
  // watched again from this call.
  WatchOpenFile();
  text1_->document()->setModified(false);
  UpdateCaption();
  return true;
}

bool EditingWindow::SaveOpenTextIfModified() {
  // Short-circuits: an unmodified document never reaches SaveOpenText and its disk check.
  return !text1_->document()->isModified() || SaveOpenText();
}

bool EditingWindow::SettleUnsavedText() {
  // With no text open, or nothing changed, there is nothing to ask about and the caller may go on.
  if (!state_.TextFileOpen || !text1_->document()->isModified()) {
    return true;
  }
  switch (AskYesNoCancel(this, QStringLiteral("変更を保存しますか？"))) {
    case QMessageBox::Yes:
      return SaveOpenText();
    case QMessageBox::No:
      // Discarding removes the recovery copy; the text itself stays modified until the caller
      // replaces or closes it.
      RemoveRecoveryCopy(openPath_);
      return true;
    // Cancel, and closing the question box, both land here and stop the caller.
    default:
      return false;
  }
}

void EditingWindow::ShowText(const QString& path, const QString& text) {
  openPath_ = path;
  // A newly shown text has no copy written for it yet, so the next timer tick writes one on its
  // first unsaved edit.
  copiedRevision_ = -1;
  deletedOnDisk_ = false;
  WatchOpenFile();
  text1_->setEnabled(true);
  highlighter_->SetText(text1_, text);
  // The text just read counts as saved, so the caption shows no "*" and KeepRecoveryCopy writes
  // nothing.
  text1_->document()->setModified(false);
  if (const std::optional<QString> copy = NewerRecoveryCopy(path)) {
    if (AskYesNo(this, QStringLiteral("復元しますか？"), path)) {
      // The restored edits are unsaved edits again, kept in the copy until saved or discarded.
      highlighter_->SetText(text1_, *copy);
      text1_->document()->setModified(true);
    } else {
      RemoveRecoveryCopy(path);
    }
  }
  UpdateCaption();
}

void EditingWindow::WatchOpenFile() {
  // Every watched path is dropped first, so at most one file, the open one, is ever watched.
  if (!diskWatch_.files().isEmpty()) {
    diskWatch_.removePaths(diskWatch_.files());
  }
  if (!openPath_.isEmpty() && QFileInfo::exists(openPath_)) {
    diskWatch_.addPath(openPath_);
  }
}

void EditingWindow::KeepRecoveryCopy() {
  if (!state_.TextFileOpen) {
    return;
  }
  if (!text1_->document()->isModified()) {
    // A copy exists only when copiedRevision_ is 0 or more, so removal is tried just once after
    // the edits are undone.
    if (copiedRevision_ >= 0) {
      RemoveRecoveryCopy(openPath_);  // undone back to the saved text
      copiedRevision_ = -1;
    }
    return;
  }
  // The document's revision changes with each edit; comparing it with the one last copied skips
  // rewriting an identical copy on every 30 s tick.
  const int revision = text1_->document()->revision();
  if (revision == copiedRevision_) {
    return;  // nothing typed since the last copy
  }
  const QString why = WriteRecoveryCopy(openPath_, text1_->toPlainText());
  if (!why.isEmpty()) {
    // A failed write is only shown for 10 s in the status bar, and copiedRevision_ stays, so the
    // next tick tries again.
    statusBar()->showMessage(QStringLiteral("復元用のコピーを書けません: ") + why, 10000);
    return;
  }
  copiedRevision_ = revision;
}

void EditingWindow::OpenFileChangedOnDisk() {
  if (!state_.TextFileOpen) {
    return;
  }
  const bool gone = !QFileInfo::exists(openPath_);
  // The caption is refreshed only when the deleted state flips, not on every notification.
  if (gone != deletedOnDisk_) {
    deletedOnDisk_ = gone;
    UpdateCaption();
  }
  if (gone) {
    return;
  }
  // A file replaced by a rename is a new file to the watch.
  if (!diskWatch_.files().contains(openPath_)) {
    diskWatch_.addPath(openPath_);
  }
  // While a question or dialog is open (one that asks about this very change, as saving does),
  // the change is looked at once it has closed.
  if (QApplication::activeModalWidget() != nullptr) {
    QTimer::singleShot(200, this, &EditingWindow::OpenFileChangedOnDisk);
    return;
  }
  if (!ChangedOnDisk(state_, openPath_)) {
    return;
  }
  if (text1_->document()->isModified() &&
      !AskBeforeLosing(this,
                       QStringLiteral("「%1」はほかのプログラムで変更されています。\n"
                                      "ディスク上の内容を読み込みますか？\n"
                                      "（いいえを選ぶと、この画面の編集内容を残します）")
                           .arg(state_.CurrentFile),
                       openPath_)) {
    // The author has seen the change and keeps the edits: saving them asks no more.
    QByteArray bytes;
    // The bytes now on disk are kept in state_.OpenFileBytes, the state the open text is compared
    // against.
    ReadWholeFile(openPath_, bytes);
    state_.OpenFileBytes = bytes.toStdString();
    return;
  }
  // Reached when the window holds no unsaved edits or the author chose the disk's contents; either
  // way the window's text is replaced.
  ReloadKeepingCaret();
}

void EditingWindow::ReloadKeepingCaret() {
  const QTextCursor before = text1_->textCursor();
  // Line and column are block-based; the scroll position is kept too, so the view does not jump
  // after reloading.
  const int line = before.blockNumber();
  const int column = before.positionInBlock();
  const int scrolled = text1_->verticalScrollBar()->value();
  const TextFileRead read = ReadTextFile(state_, openPath_);
  if (!read.error.isEmpty()) {
    Inform(this, QMessageBox::Warning, read.error);
    return;
  }
  // The copy is removed before ShowText so it does not offer to restore the edits just replaced.
  RemoveRecoveryCopy(openPath_);
  ShowText(openPath_, read.text);
  const QTextBlock block =
      text1_->document()->findBlockByNumber(std::min(line, text1_->blockCount() - 1));
  QTextCursor after(block);
  // A block's length counts its separator, so length - 1 is the end of the line: column 40 on a
  // 12-character line becomes 12.
  after.setPosition(block.position() + std::min(column, block.length() - 1));
  text1_->setTextCursor(after);
  text1_->verticalScrollBar()->setValue(scrolled);
}

void EditingWindow::CloseText() {
  state_.TextFileOpen = false;
  state_.CurrentFile.clear();
  openPath_.clear();
  deletedOnDisk_ = false;
  // With openPath_ cleared, WatchOpenFile drops the watch and adds nothing.
  WatchOpenFile();
  text1_->clear();
  text1_->setEnabled(false);
  text1_->document()->setModified(false);
  UpdateCaption();
}

void EditingWindow::PreviewRow(int row) {
  image1_->clear();
  // The label is shrunk to nothing first, so rows without a picture leave the preview empty.
  image1_->setGeometry(0, 0, 0, 0);
  if (row <= 0 || !IsPictureName(RowText(row))) {
    return;
  }
  const ResolvedPath path = ProjectFilePath(state_, RowText(row));
  const QImage picture = path.error.isEmpty() ? ReadPictureFile(path.path) : QImage();
  if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
    // An empty preview, with the reason in small print where the picture would be.
    image1_->setGeometry(0, 0, picture1_->width(), picture1_->height());
    image1_->setText(path.error.isEmpty()
                         ? QStringLiteral("「%1」を読み込めません").arg(RowText(row))
                         : path.error);
    return;
  }
  const double w = picture.width();
  const double h = picture.height();
  // The longer side fills the preview and the other is scaled to keep the ratio. Example: a
  // 200×150 area and a 300×600 picture give height 150, width 150/600×300 = 75, x = |100 − 37| =
  // 63.
  if (h >= w) {
    const int height = picture1_->height();
    const int width = static_cast<int>(height / h * w);
    image1_->setGeometry(std::abs(picture1_->width() / 2 - width / 2), 0, width, height);
  } else {
    const int width = picture1_->width();
    const int height = static_cast<int>(width / w * h);
    image1_->setGeometry(0, std::abs(picture1_->height() / 2 - height / 2), width, height);
  }
  image1_->setPixmap(QPixmap::fromImage(picture));
}

bool EditingWindow::OpenTextRow(const QString& row) {
  const ResolvedPath path = ProjectFilePath(state_, row);
  if (!path.error.isEmpty()) {
    Inform(this, QMessageBox::Warning, path.error);
    return false;
  }
  // A missing script is first created from the data file "hinagata.txt", then opened like any
  // other.
  if (!QFileInfo::exists(path.path)) {
    Inform(this, QMessageBox::Information, QStringLiteral("ファイルがありません。作成します。"),
           path.path);
    const QString templatePath = RequireDataFile(state_, this, QStringLiteral("hinagata.txt"));
    if (templatePath.isEmpty()) {
      return false;
    }
    const QString why = CopyWholeFile(templatePath, path.path);
    if (!why.isEmpty()) {
      Inform(this, QMessageBox::Warning, why);
      return false;
    }
  }
  // The open text is saved before another file is opened, when it holds changes.
  if (!SaveOpenTextIfModified()) {
    return false;
  }
  const TextFileRead read = ReadTextFile(state_, path.path);
  if (!read.error.isEmpty()) {
    Inform(this, QMessageBox::Warning, read.error);
    return false;
  }
  ShowText(path.path, read.text);
  return true;
}

void EditingWindow::CaptionProjectAndFile() {
  caption_ = QStringLiteral("ZUNTAノベルエディタ ") + state_.ProjectPath + QStringLiteral(" - ") +
             state_.CurrentFile;
  UpdateCaption();
}

void EditingWindow::DoubleClickRow(int row) {
  // Row 0 (the folder row) and no row both refresh the list instead of opening anything.
  if (row <= 0) {
    RebuildList();
    return;
  }
  const QString name = RowText(row);
  const bool script = name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
  // Only ".txt" names are opened; other rows still update the caption below.
  if (script && !OpenTextRow(name)) {
    return;
  }
  CaptionProjectAndFile();
  if (script) {
    // Typing goes on in the script just opened, not in the list.
    text1_->setFocus();
  }
  // Picture rows offer to insert a load and a full 640×480 draw command at the caret, only while a
  // text is open to take them.
  if (state_.TextFileOpen && IsPictureName(name) &&
      AskYesNo(this,
               QStringLiteral("テキストのカーソル位置に読み込み命令と描画命令を挿入しますか？"))) {
    InsertCommandLine(text1_, QStringLiteral("<Image Load:") + name + QStringLiteral(":>\n") +
                                  QStringLiteral("<Image Draw:0:0:640:480:0:0:>"));
  }
}

bool EditingWindow::OpenTextAtLine(const QString& name, int line) {
  const ResolvedPath path = ProjectFilePath(state_, name);
  // Comparing resolved paths avoids reopening the open file, which would save it and read it
  // again; its edits and undo stay.
  const bool open = state_.TextFileOpen && path.error.isEmpty() && path.path == openPath_;
  if (!open && !OpenTextRow(name)) {
    return false;
  }
  CaptionProjectAndFile();
  SelectRowOf(name);
  PutCaretOnLine(line);
  return true;
}

void EditingWindow::DeleteRow(int row) {
  if (row <= 0) {
    return;
  }
  const QString name = RowText(row);
  if (!AskBeforeLosing(this, QStringLiteral("ファイルリストから削除してよろしいですか？"), name)) {
    return;
  }
  // List rows are one ahead of ProjectFiles because of the folder row, hence row - 1.
  state_.List1.removeRow(row);
  state_.ProjectFiles.removeAt(row - 1);
  // The project file is saved before the second question, so the entry is gone from it whatever is
  // answered about the file itself.
  SaveProjectFile();
  if (!AskBeforeLosing(this, QStringLiteral("ファイルも削除しますか？"), name)) {
    return;
  }
  const ResolvedPath path = ProjectFilePath(state_, name);
  if (!path.error.isEmpty()) {
    Inform(this, QMessageBox::Warning, path.error);
    return;
  }
  // A file already missing is not an error; only a failed removal of an existing one is reported.
  if (QFileInfo::exists(path.path) && !QFile::remove(path.path)) {
    Inform(this, QMessageBox::Warning,
           QStringLiteral("ファイル「%1」を削除できません。").arg(path.path));
  }
}

void EditingWindow::DropFiles(const QStringList& paths) {
  // Each path is asked about and handled on its own; a refusal or failure moves on to the next.
  for (const QString& source : paths) {
    if (!AskYesNo(this, QStringLiteral("ファイルを追加してよろしいですか？"), source)) {
      continue;
    }
    const QString name = FileNameOfPath(source);
    if (const QString problem = ProjectNameProblem(name); !problem.isEmpty()) {
      Inform(this, QMessageBox::Warning, problem);
      continue;
    }
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isFile()) {
      Inform(this, QMessageBox::Warning,
             QStringLiteral("「%1」はファイルではありません。").arg(source));
      continue;
    }
    const QString target = state_.ProjectFolder + name;
    const QFileInfo targetInfo(target);
    // A file dropped from the project folder itself resolves to the same canonical path, so it is
    // added without copying it onto itself.
    const bool inFolder =
        targetInfo.exists() && targetInfo.canonicalFilePath() == sourceInfo.canonicalFilePath();
    if (!inFolder) {
      if (targetInfo.exists() &&
          !AskBeforeLosing(
              this, QStringLiteral("「%1」は既にプロジェクトのフォルダにあります。上書きしますか？")
                        .arg(name))) {
        continue;
      }
      const QString why = CopyWholeFile(source, target);
      if (!why.isEmpty()) {
        Inform(this, QMessageBox::Warning, why);
        continue;
      }
    }
    const QString why = AddProjectFile(state_, name);
    if (!why.isEmpty()) {
      Inform(this, QMessageBox::Warning, why);
    }
    // The list is rebuilt after every added file, even when AddProjectFile reported a problem.
    RebuildList();
  }
}

void EditingWindow::AddChosenFiles() {
  QFileDialog dialog(this, QStringLiteral("ファイルを追加"), state_.ProjectFolder);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // Chosen files then go through DropFiles' questions one by one.
  if (dialog.exec() == QDialog::Accepted) {
    DropFiles(dialog.selectedFiles());
  }
}

void EditingWindow::Revert() {
  if (!AskBeforeLosing(this, QStringLiteral("本当によろしいですか？"), openPath_)) {
    return;
  }
  // With no text open, the question only resets the window to the empty state.
  if (!state_.TextFileOpen) {
    CloseText();
    return;
  }
  const TextFileRead read = ReadTextFile(state_, openPath_);
  if (!read.error.isEmpty()) {
    Inform(this, QMessageBox::Warning, read.error);
    return;
  }
  RemoveRecoveryCopy(openPath_);  // the edits are discarded
  ShowText(openPath_, read.text);
}

void EditingWindow::BackToStart() {
  // Unsaved edits are settled before the start dialog, so it never leaves them behind when another
  // project is opened.
  if (!SettleUnsavedText()) {
    return;
  }
  const int result = startDialog_->ExecOverProject();
  if (result == StartDialog::kBackToProject) {
    return;  // Esc: the open project and text stay as they were
  }
  if (result != QDialog::Accepted) {
    // Closing the start dialog ends the program at once; nothing is saved on this path.
    endingAtOnce_ = true;
    close();
    return;
  }
  // The list is refilled and the old text closed before "top.txt" is looked for in the new
  // project.
  checkPanel_->Clear();  // its findings were about the project left behind
  OpenChosenProject();
}

void EditingWindow::OpenChosenProject() {
  // The list is rebuilt before CloseText so the chosen project's files show even when it has no
  // "top.txt".
  RebuildList();
  CloseText();
  const QString top = QStringLiteral("top.txt");
  const ResolvedPath path = ProjectFilePath(state_, top);
  // A project without a "top.txt" file just shows its list with no text open.
  if (QFileInfo(path.path).isFile()) {
    const TextFileRead read = ReadTextFile(state_, path.path);
    if (read.opened) {
      ShowText(path.path, read.text);
      // Typing goes straight into the script, its row chosen in the list.
      SelectRowOf(top);
      text1_->setFocus();
    } else {
      Inform(this, QMessageBox::Warning, read.error);
    }
  }
  // The caption names the project now open, and its script when one opened.
  CaptionProjectAndFile();
}
