/*
 * Builds the start dialog: four option buttons and four frames stacked in one place, where only
 * the checked option's frame is visible. Each option's click runs ShowChosenFrame, which also
 * makes that frame's OK the default button. The continue and load frames go through LoadFrom, and
 * the empty-novel frame goes through MakeEmptyNovel; each calls Succeed only when the project step
 * reports success, so a failure leaves the dialog open with a warning. The recent list and the
 * continue box are refilled from stored settings at construction and on every showing, and
 * overProject_ is set only while ExecOverProject runs.
 */
#include "editor/ui/StartDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>

#include "editor/project/EditorSettings.h"
#include "editor/project/PathNames.h"
#include "editor/project/ProjectFile.h"
#include "editor/ui/EditorMessages.h"
#include "editor/ui/FixedDialog.h"
#include "editor/ui/NewTexts.h"
#include "editor/ui/ProjectFileDialogs.h"
#include "editor/ui/TabStopRadioButton.h"
#include "editor/ui/Twips.h"

namespace {

// The default project path, the stand-in for "C:\ZUNTAProjects\Untitled.QRX".
QString DefaultProjectPath() {
  return QDir::homePath() + QStringLiteral("/ZUNTAProjects/Untitled.QRX");
}

// The folder of path, or when that does not exist the nearest folder above it that does.
QString ExistingFolderOf(const QString& path) {
  QString folder = QFileInfo(path).absolutePath();
  // Climbs one level per pass and stops at the root, where path() returns the folder itself, so it
  // never loops forever; e.g. /home/u/ZUNTAProjects/Untitled.QRX with no ZUNTAProjects folder
  // gives /home/u.
  while (!QFileInfo(folder).isDir() && QFileInfo(folder).path() != folder) {
    folder = QFileInfo(folder).path();
  }
  return folder;
}

}  // namespace

StartDialog::StartDialog(EditorState& state, QWidget* parent) : QDialog(parent), state_(state) {
  MakeFixedDialog(*this, QStringLiteral("ZUNTAノベルエディタII"), Px(7530), Px(4875));

  // Order matters: it sets the order of the buttons from top to bottom, each 22 pixels below the
  // last, starting at 8 (8, 30, 52, 74).
  const struct {
    QRadioButton** button;
    const char* caption;
  } options[] = {{&option2_, "新規ノベルの作成"},
                 {&option1_, "前回のノベル制作の続きをする"},
                 {&option3_, "既存のノベルを編集"},
                 {&option4_, "空のノベルを作る"}};
  int top = Px(120);
  for (const auto& option : options) {
    *option.button = new QRadioButton(QString::fromUtf8(option.caption), this);
    (*option.button)->setGeometry(Px(240), top, Px(6000), Px(300));
    connect(*option.button, &QRadioButton::clicked, this, &StartDialog::ShowChosenFrame);
    top += Px(330);
  }
  // A first start has no last project to continue: a new novel is what it can make.
  const QString lastProject = ReadLastProject();
  (QFileInfo(lastProject).isFile() ? option1_ : option2_)->setChecked(true);

  newNovel_ =
      AddFrame(QStringLiteral("新規ノベルの作成"), QStringLiteral("プロジェクトのファイル名"),
               &newNobeLFileName_, &browseSave_, &doMakeNewNovel_);
  auto* templateOption = new TabStopRadioButton(QStringLiteral("雛形を適応"), newNovel_);
  auto* wizardOption = new TabStopRadioButton(QStringLiteral("ウィザードで作成"), newNovel_);
  // A button group of their own keeps both choices as Tab stops whichever is checked.
  TabStopRadioButton::Group({templateOption, wizardOption});
  option6_ = templateOption;
  option6_->setGeometry(Px(240), Px(1380), Px(3000), Px(300));
  option6_->setChecked(true);
  option5_ = wizardOption;
  option5_->setGeometry(Px(240), Px(1710), Px(3000), Px(300));
  // Tab goes as the eye does: the name, its browse button, the two choices, then OK.
  setTabOrder(browseSave_, option6_);
  setTabOrder(option6_, option5_);
  setTabOrder(option5_, doMakeNewNovel_);

  // No browse button here: the path is set from the last project at the end of the constructor and
  // again on each showing, and the box is read-only.
  continueLastNovel_ = AddFrame(QStringLiteral("前回のノベル制作の続きをする"),
                                QStringLiteral("プロジェクトのファイル名"), &continueProject_,
                                nullptr, &doContinue_);
  continueProject_->setReadOnly(true);
  recent_ = new QTreeWidget(continueLastNovel_);
  recent_->setGeometry(Px(240), Px(1140), Px(5340), Px(1560));
  recent_->setHeaderLabels({QStringLiteral("最近のノベル"), QStringLiteral("フォルダ")});
  recent_->setRootIsDecorated(false);
  recent_->setColumnWidth(0, Px(2400));
  // Lets eventFilter catch Delete and Enter on the list before the tree handles them.
  recent_->installEventFilter(this);
  removeRecent_ = new QPushButton(QStringLiteral("一覧から削除"), continueLastNovel_);
  removeRecent_->setGeometry(Px(5700), Px(1140), Px(1320), Px(450));
  connect(recent_, &QTreeWidget::itemDoubleClicked, this, &StartDialog::OpenRecent);
  connect(removeRecent_, &QPushButton::clicked, this, &StartDialog::RemoveChosenRecent);
  loadNovel_ =
      AddFrame(QStringLiteral("既存のノベルを編集"), QStringLiteral("プロジェクトのファイル名"),
               &loadFileName_, &browseLoad_, &doLoadProject_);
  convert_ = AddFrame(QStringLiteral("空のノベルの作成"),
                      QStringLiteral("書き出すプロジェクトのファイル名"), &fileNameToConvert_,
                      &browsetoCOnvert_, &doCOnvert_);

  // The three editable boxes start at the same default; the continue box gets the last project
  // instead.
  for (QLineEdit* box : {loadFileName_, newNobeLFileName_, fileNameToConvert_}) {
    box->setText(DefaultProjectPath());
  }
  // Loading asks for a file to open, and the two making frames ask for a file to save.
  connect(browseLoad_, &QPushButton::clicked, this, [this] { Browse(loadFileName_, false); });
  connect(browseSave_, &QPushButton::clicked, this, [this] { Browse(newNobeLFileName_, true); });
  connect(browsetoCOnvert_, &QPushButton::clicked, this,
          [this] { Browse(fileNameToConvert_, true); });
  connect(doContinue_, &QPushButton::clicked, this, [this] { LoadFrom(continueProject_->text()); });
  connect(doLoadProject_, &QPushButton::clicked, this, [this] { LoadFrom(loadFileName_->text()); });
  connect(doCOnvert_, &QPushButton::clicked, this, &StartDialog::MakeEmptyNovel);

  // The dialog's load step.
  ShowChosenFrame();
  continueProject_->setText(lastProject);
  FillRecentList();
}

void StartDialog::showEvent(QShowEvent* event) {
  // Projects opened since the dialog was last shown come first now, and the last of them is the
  // one to continue.
  continueProject_->setText(ReadLastProject());
  FillRecentList();
  QDialog::showEvent(event);
}

void StartDialog::keyPressEvent(QKeyEvent* event) {
  // Only a bare Esc while ExecOverProject runs; otherwise Esc goes to QDialog, which rejects.
  if (overProject_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    done(kBackToProject);
    return;
  }
  QDialog::keyPressEvent(event);
}

int StartDialog::ExecOverProject() {
  overProject_ = true;
  const int result = exec();
  // Cleared after exec returns, so a later plain exec treats Esc as a rejection again.
  overProject_ = false;
  return result;
}

bool StartDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched != recent_ || event->type() != QEvent::KeyPress) {
    return QDialog::eventFilter(watched, event);
  }
  // Delete takes the row off the list; Enter opens it, and is not passed on to the frame's OK.
  switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Delete:
      RemoveChosenRecent();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // On an empty list currentItem is null, and OpenRecent then does nothing.
      OpenRecent(recent_->currentItem());
      return true;
    default:
      return QDialog::eventFilter(watched, event);
  }
}

void StartDialog::FillRecentList() {
  recent_->clear();
  // Each row keeps the full path in column 0's UserRole, so opening and removal do not depend on
  // the shown name, which may carry the missing marker.
  for (const QString& path : ReadRecentProjects()) {
    const QFileInfo project(path);
    auto* item = new QTreeWidgetItem(recent_);
    item->setData(0, Qt::UserRole, path);
    item->setText(1, QDir::toNativeSeparators(project.absolutePath()));
    item->setToolTip(0, path);
    item->setToolTip(1, path);
    if (project.isFile()) {
      item->setText(0, project.completeBaseName());
    } else {
      // A missing project stays in the list, greyed out; opening it lets LoadFrom report the
      // error.
      item->setText(0, project.completeBaseName() + QStringLiteral("（見つかりません）"));
      for (int column : {0, 1}) {
        item->setForeground(column, palette().brush(QPalette::Disabled, QPalette::Text));
      }
    }
  }
  // Delete on the list still reaches RemoveChosenRecent when the button is disabled, and it does
  // nothing without a current item.
  removeRecent_->setEnabled(recent_->topLevelItemCount() > 0);
}

void StartDialog::OpenRecent(QTreeWidgetItem* item) {
  if (item != nullptr) {
    LoadFrom(item->data(0, Qt::UserRole).toString());
  }
}

void StartDialog::RemoveChosenRecent() {
  const QTreeWidgetItem* item = recent_->currentItem();
  if (item != nullptr) {
    // Rebuilding from the stored list keeps the rows in step with what the next showing reads.
    RemoveRecentProject(item->data(0, Qt::UserRole).toString());
    FillRecentList();
  }
}

// All frames share one geometry and overlap. Each out-parameter receives a widget owned by the
// frame, and browse may be null for a frame that has no browse button.
QGroupBox* StartDialog::AddFrame(const QString& caption, const QString& label, QLineEdit** box,
                                 QPushButton** browse, QPushButton** ok) {
  auto* frame = new QGroupBox(caption, this);
  frame->setGeometry(Px(120), Px(1500), Px(7170), Px(2850));
  auto* text = new QLabel(label, frame);
  text->setGeometry(Px(240), Px(360), Px(5000), Px(270));
  *box = new QLineEdit(frame);
  (*box)->setGeometry(Px(240), Px(690), Px(5700), Px(360));
  if (browse != nullptr) {
    *browse = new QPushButton(QStringLiteral("参照"), frame);
    (*browse)->setGeometry(Px(6060), Px(675), Px(960), Px(390));
  }
  *ok = new QPushButton(QStringLiteral("OK"), frame);
  (*ok)->setGeometry(Px(5700), Px(2250), Px(1320), Px(450));
  return frame;
}

void StartDialog::ShowChosenFrame() {
  const struct {
    QRadioButton* option;
    QGroupBox* frame;
    QPushButton* ok;
  } frames[] = {{option2_, newNovel_, doMakeNewNovel_},
                {option1_, continueLastNovel_, doContinue_},
                {option3_, loadNovel_, doLoadProject_},
                {option4_, convert_, doCOnvert_}};
  // Everything is hidden first, so after the second loop only the checked frame is visible,
  // whichever was shown before.
  for (const auto& shown : frames) {
    shown.frame->setVisible(false);
  }
  // Enter presses the OK button of the frame in view.
  for (const auto& shown : frames) {
    shown.ok->setDefault(shown.option->isChecked());
    if (shown.option->isChecked()) {
      shown.frame->setVisible(true);
    }
  }
}

void StartDialog::Browse(QLineEdit* box, bool saveMode) {
  const QString start = ExistingFolderOf(box->text());
  const QString chosen =
      saveMode ? AskProjectFileToSave(this, start) : AskProjectFileToOpen(this, start);
  // A cancelled file dialog leaves the box as it was.
  if (chosen != kCancelMarker) {
    box->setText(chosen);
  }
}

void StartDialog::LoadFrom(const QString& path) {
  // On failure, LoadProject's reason is shown and the dialog stays open.
  if (QString why; !LoadProject(state_, path, &why)) {
    Inform(this, QMessageBox::Warning, QStringLiteral("読み込みエラーです"), why);
    return;
  }
  Succeed();
}

QString StartDialog::CompletedPath(QLineEdit* box) {
  const QFileInfo typed(box->text());
  // Only a name with no suffix is completed: "novel" gets the extension, "novel.txt" stays as
  // typed, and a path ending in a separator, whose file name is empty, is left alone.
  if (!typed.fileName().isEmpty() && typed.suffix().isEmpty()) {
    box->setText(WithProjectExtension(box->text()));
  }
  return box->text();
}

void StartDialog::MakeEmptyNovel() {
  const QString text = CompletedPath(fileNameToConvert_);
  // Another novel's project file there is replaced only when the author says so.
  const QString folder = NovelFolder(this, text);
  // An empty folder or a refusal ends the step with the dialog still open.
  if (folder.isEmpty() || !MayWrite(this, folder + FileNameOfPath(text))) {
    return;
  }
  const QString why = StartNewProject(state_, text, {});
  // An empty reason means the project was made, and only then is the dialog accepted.
  if (!why.isEmpty()) {
    Inform(this, QMessageBox::Warning, why);
    return;
  }
  Succeed();
}
