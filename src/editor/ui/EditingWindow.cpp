#include "editor/ui/EditingWindow.h"

#include <QCloseEvent>
#include <QDate>
#include <QFontDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBlock>

#include "common/ScriptNumber.h"
#include "editor/project/EditorSettings.h"
#include "editor/project/ProjectFile.h"
#include "editor/ui/CommandCompletion.h"
#include "editor/ui/CommandTemplates.h"
#include "editor/ui/EditorMessages.h"
#include "editor/ui/ReplaceDialog.h"
#include "editor/ui/ScriptCheckPanel.h"
#include "editor/ui/ScriptHighlighter.h"
#include "editor/ui/TextSearch.h"
#include "editor/ui/Twips.h"
#include "platform/FontFaces.h"
#include "platform/x11/Keyboard.h"

namespace {

constexpr int kListWidth = Px(1935);
constexpr int kPictureHeight = Px(1455);
constexpr double kDefaultFontPoints = 12;
constexpr double kLargestFontPoints = 1000;

// The local files that a drag carries.
QStringList LocalFiles(const QMimeData* data) {
  QStringList files;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) {
      files.append(url.toLocalFile());
    }
  }
  return files;
}

}  // namespace

EditingWindow::EditingWindow(EditorState& state, StartDialog* startDialog)
    : state_(state), startDialog_(startDialog) {
  resize(Px(8685), Px(6495));
  RestoreWindowSize();
  auto* client = new QWidget(this);
  setCentralWidget(client);

  toolbar1_ = new QWidget(client);
  toolbar1_->setGeometry(0, 0, Px(975), Px(15));

  // The text and the file list share a splitter below the tool bar, so the list can be widened.
  // The splitter starts at the client area's corner, where the picture under the list is placed
  // too; its handle takes no room of its own (its grab area overlaps the two), so the list starts
  // where the text ends.
  split_ = new QSplitter(Qt::Horizontal, client);
  split_->setGeometry(0, 0, Px(6375) + kListWidth, Px(360) + Px(5655));
  split_->setContentsMargins(0, toolbar1_->height(), 0, 0);
  split_->setHandleWidth(0);
  split_->setChildrenCollapsible(false);

  text1_ = new ScriptEdit(split_);
  // Long Japanese paragraphs wrap between any two characters when wrapping is on.
  text1_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  highlighter_ = new ScriptHighlighter(text1_->document());
  connect(text1_, &QPlainTextEdit::updateRequest, highlighter_,
          [this] { highlighter_->ColourView(text1_); });

  list1_ = new QListView(split_);
  split_->setSizes({Px(6375), kListWidth});
  list1_->setModel(&state_.List1);
  list1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list1_->setSelectionMode(QAbstractItemView::SingleSelection);
  list1_->setAcceptDrops(true);
  list1_->viewport()->setAcceptDrops(true);
  list1_->installEventFilter(this);
  list1_->viewport()->installEventFilter(this);
  list1_->setContextMenuPolicy(Qt::ActionsContextMenu);

  picture1_ = new QWidget(client);
  picture1_->resize(Px(1815), kPictureHeight);
  PlaceListAndPicture();
  picture1_->setAutoFillBackground(true);
  QPalette background = picture1_->palette();
  background.setColor(QPalette::Window, QColor(192, 192, 255));
  picture1_->setPalette(background);
  image1_ = new QLabel(picture1_);
  image1_->setScaledContents(true);
  image1_->setWordWrap(true);
  image1_->setAlignment(Qt::AlignCenter);

  BuildMenus();
  list1_->addAction(addFiles_);  // the list's own menu
  BuildStatusBar();
  client->installEventFilter(this);

  connect(text1_, &QPlainTextEdit::cursorPositionChanged, this, &EditingWindow::UpdateCaretPanel);
  connect(text1_->document(), &QTextDocument::modificationChanged, this,
          &EditingWindow::UpdateCaption);
  // The preview follows the current row, whether a click or a key moved it: once per change.
  connect(list1_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& index) { PreviewRow(index.row()); });

  replaceDialog_ = new ReplaceDialog(text1_, this);
  connect(&diskWatch_, &QFileSystemWatcher::fileChanged, this,
          &EditingWindow::OpenFileChangedOnDisk);
  connect(&recoveryTimer_, &QTimer::timeout, this, &EditingWindow::KeepRecoveryCopy);
  recoveryTimer_.start(30000);

  // The window's load step.
  RebuildList();
  CloseText();
  LoadEditorFont();
  ApplyView(ReadEditorView());
  UpdateCaption();
}

void EditingWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
  menuNew_ = file->addAction(QStringLiteral("新規作成(&N)"));
  addFiles_ =
      file->addAction(QStringLiteral("ファイルを追加..."), this, &EditingWindow::AddChosenFiles);
  menuSave_ = file->addAction(QStringLiteral("保存(&S)"), QKeySequence(Qt::CTRL | Qt::Key_S), this,
                              [this] { SaveOpenText(); });
  menuResume_ = file->addAction(QStringLiteral("保存前に復帰(&R)"), this, &EditingWindow::Revert);
  file->addSeparator();
  AddScriptSwitching(file);
  file->addSeparator();
  menuExit_ = file->addAction(QStringLiteral("終了(&X)"), this, &EditingWindow::close);

  QMenu* edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
  // The text box's own keys do these in the text; the entries do them from anywhere.
  const struct {
    const char* caption;
    void (QPlainTextEdit::*action)();
    QKeySequence shown;
  } keys[] = {{"元に戻す", &QPlainTextEdit::undo, {}},
              {"やり直す", &QPlainTextEdit::redo, QKeySequence(Qt::CTRL | Qt::Key_Y)},
              {"コピー", &QPlainTextEdit::copy, {}},
              {"切り取り", &QPlainTextEdit::cut, {}},
              {"張り付け", &QPlainTextEdit::paste, {}}};
  for (const auto& key : keys) {
    QAction* entry =
        edit->addAction(QString::fromUtf8(key.caption), this, [this, action = key.action] {
          if (text1_->isEnabled()) {
            text1_->setFocus();
            (text1_->*action)();
          }
        });
    entry->setShortcut(key.shown);
  }
  menuFind_ = edit->addAction(QStringLiteral("検索(&F)"), QKeySequence(Qt::CTRL | Qt::Key_F), this,
                              &EditingWindow::AskFind);
  findNext_ = edit->addAction(QStringLiteral("次を検索(&N)"), QKeySequence(Qt::Key_F3), this,
                              &EditingWindow::FindNext);
  replace_ = edit->addAction(QStringLiteral("置換(&R)"), QKeySequence(Qt::CTRL | Qt::Key_H), this,
                             &EditingWindow::AskReplace);
  goToLine_ = edit->addAction(QStringLiteral("行へ移動(&G)"), QKeySequence(Qt::CTRL | Qt::Key_G),
                              this, &EditingWindow::AskGoToLine);

  QMenu* project = menuBar()->addMenu(QStringLiteral("プロジェクト(&P)"));
  menuNewProject_ =
      project->addAction(QStringLiteral("起動画面に戻る(&N)"), QKeySequence(Qt::CTRL | Qt::Key_P),
                         this, &EditingWindow::BackToStart);
  project->addAction(QStringLiteral("プロジェクトを上書き保存"), this,
                     &EditingWindow::SaveProjectFile);

  QMenu* run = menuBar()->addMenu(QStringLiteral("実行(&R)"));
  runAfterCompile_ = run->addAction(QStringLiteral("コンパイル後実行"));
  runAfterCompile_->setShortcut(QKeySequence(Qt::Key_F5));
  playFromCaret_ = run->addAction(QStringLiteral("ここから実行"));
  playFromCaret_->setShortcut(QKeySequence(Qt::Key_F6));
  makeAs_ = run->addAction(QStringLiteral("別名コンパイル"));

  QMenu* tools = menuBar()->addMenu(QStringLiteral("ツール(&T)"));
  autoImport_ = tools->addAction(QStringLiteral("オートインポート"));
  menuOption_ = tools->addAction(QStringLiteral("フォントオプション(&O)"), this,
                                 &EditingWindow::ChooseEditorFont);
  // How the text is shown, beside its font: the switches are remembered.
  lineNumbers_ = tools->addAction(QStringLiteral("行番号(&L)"));
  wordWrap_ = tools->addAction(QStringLiteral("右端で折り返す(&W)"));
  for (QAction* toggle : {lineNumbers_, wordWrap_}) {
    toggle->setCheckable(true);
    connect(toggle, &QAction::triggered, this, &EditingWindow::SwitchView);
  }
  scriptCheck_ = tools->addAction(QStringLiteral("スクリプトチェック"));

  // The check looks at the scripts on disk, so the open text is saved first.
  checkPanel_ = new ScriptCheckPanel(this);
  connect(scriptCheck_, &QAction::triggered, this, [this] {
    if (SaveOpenTextIfModified()) {
      checkPanel_->Check(state_);
    }
  });
  connect(checkPanel_, &ScriptCheckPanel::FindingChosen, this, &EditingWindow::OpenTextAtLine);
  // The findings follow the script: unsaved edits make them stale, and once the text is as it is
  // on disk again (saved, reverted, undone) the scripts are checked again, after the event at
  // hand (a click on a finding may be what saved the text; its row stays until it is handled).
  connect(text1_->document(), &QTextDocument::modificationChanged, checkPanel_,
          [this](bool modified) {
            if (checkPanel_->isHidden()) {
              return;
            }
            if (modified) {
              checkPanel_->MarkStale();
            } else {
              QTimer::singleShot(0, checkPanel_, [this] {
                if (!checkPanel_->isHidden()) {
                  checkPanel_->Check(state_);
                }
              });
            }
          });

  const CommandMenu commands = BuildCommandMenu(this, text1_);
  menuBar()->addMenu(commands.menu);
  setFont_ = commands.setFont;
}

void EditingWindow::BuildStatusBar() {
  caretPanel_ = new QLabel(this);
  argumentPanel_ = new QLabel(this);
  capsPanel_ = new QLabel(QStringLiteral("CAPS"), this);
  datePanel_ = new QLabel(this);
  statusBar()->addWidget(caretPanel_);
  statusBar()->addWidget(argumentPanel_, 1);
  statusBar()->addPermanentWidget(capsPanel_);
  statusBar()->addPermanentWidget(datePanel_);
  connect(&panelTimer_, &QTimer::timeout, this, &EditingWindow::UpdateClockPanels);
  panelTimer_.start(500);
  UpdateClockPanels();
  UpdateCaretPanel();
}

void EditingWindow::LayOut() {
  // A window too small for the text keeps the layout it had in that direction.
  QWidget* client = centralWidget();
  const int toolbarHeight = toolbar1_->height();
  const int statusHeight = statusBar()->height();
  const int pictureHeight = picture1_->height();
  QRect area = split_->geometry();
  if (frameGeometry().height() >= Px(2000) + statusHeight + toolbarHeight + pictureHeight) {
    // The client area holds the status bar; the central widget is what lies above it.
    area.setHeight(client->height());
  }
  const int listWidth = list1_->width();
  if (client->width() >= listWidth + Px(2000)) {
    area.setWidth(client->width());
  }
  split_->setGeometry(area);
  // The list keeps the width it has; the text takes the rest.
  split_->setSizes({area.width() - listWidth, listWidth});
}

void EditingWindow::PlaceListAndPicture() {
  // The splitter gives the list the text's height; the list ends where the picture under it
  // begins, and the picture is as wide as the list.
  const int listHeight = split_->contentsRect().height() - picture1_->height();
  if (list1_->height() != listHeight) {
    list1_->resize(list1_->width(), listHeight);  // comes back here through its resize event
    return;
  }
  picture1_->setGeometry(list1_->x(), list1_->y() + list1_->height(), list1_->width(),
                         picture1_->height());
}

void EditingWindow::UpdateCaption() {
  setWindowTitle(caption_ +
                 (deletedOnDisk_ ? QStringLiteral("（ディスク上で削除されています）") : QString()) +
                 (text1_->document()->isModified() ? QStringLiteral("*") : QString()));
}

void EditingWindow::UpdateCaretPanel() {
  const QTextCursor cursor = text1_->textCursor();
  caretPanel_->setText(QStringLiteral("%1 行  %2 列")
                           .arg(cursor.blockNumber() + 1)
                           .arg(cursor.positionInBlock() + 1));
  argumentPanel_->setText(ArgumentHint(cursor.block().text(), cursor.positionInBlock()));
}

void EditingWindow::UpdateClockPanels() {
  capsPanel_->setEnabled(CapsLockOn());
  datePanel_->setText(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
}

void EditingWindow::ApplyEditorFont(const QString& name, double points) {
  fontPoints_ = points;
  text1_->setFont(WindowsFaceFont(name, points));
}

void EditingWindow::LoadEditorFont() {
  const EditorFontRecord record = ReadEditorFont();
  const QString name = record.name.isEmpty() ? QStringLiteral("ＭＳ ゴシック") : record.name;
  double points = ReadNumber(record.size);
  if (!(points > 0 && points <= kLargestFontPoints)) {
    points = kDefaultFontPoints;
  }
  ApplyEditorFont(name, points);
  WriteEditorFont({name, u' ' + FormatNumber(WindowsFacePoints(points))});
}

void EditingWindow::ChooseEditorFont() {
  LoadEditorFont();
  QFont preset = text1_->font();
  preset.setPointSizeF(fontPoints_);
  bool chosen = false;
  const QFont font = QFontDialog::getFont(&chosen, preset, this);
  if (chosen) {
    WriteEditorFont({font.family(), u' ' + FormatNumber(font.pointSizeF())});
  }
  LoadEditorFont();
}

void EditingWindow::RestoreWindowSize() {
  const EditorWindowRecord record = ReadEditorWindow();
  if (record.width > 0) {
    // A size kept on a larger screen is cut to the screen the window opens on now.
    QSize size(record.width, record.height);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      size = size.boundedTo(screen->availableSize());
    }
    resize(size);
  }
  if (record.maximized) {
    setWindowState(windowState() | Qt::WindowMaximized);
  }
}

void EditingWindow::KeepWindowSize() {
  // A maximised window keeps the size it comes back to when it is no longer maximised.
  const bool maximized = isMaximized();
  const QSize size =
      maximized && normalGeometry().isValid() ? normalGeometry().size() : this->size();
  WriteEditorWindow({size.width(), size.height(), maximized});
}

void EditingWindow::closeEvent(QCloseEvent* event) {
  // Closing the last window ends the program. On the way out the project file is saved, after
  // the open text's changes are settled; a program ended from the start dialog saves nothing.
  if (!endingAtOnce_) {
    if (!SettleUnsavedText()) {
      event->ignore();
      return;
    }
    SaveProjectFile();
  }
  KeepWindowSize();
  event->accept();
}

bool EditingWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == centralWidget() && event->type() == QEvent::Resize) {
    LayOut();
  }
  if (watched == list1_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
    PlaceListAndPicture();
  }
  if (watched == list1_ && event->type() == QEvent::KeyPress) {
    // Delete removes the row; Enter does what a double click does, so the list works without
    // the mouse.
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Delete:
        DeleteRow(SelectedRow());
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        DoubleClickRow(SelectedRow());
        return true;
      default:
        break;
    }
  }
  if (watched != list1_->viewport()) {
    return QMainWindow::eventFilter(watched, event);
  }
  switch (event->type()) {
    case QEvent::MouseButtonDblClick:
      DoubleClickRow(SelectedRow());
      return true;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDropEvent*>(event);
      if (!LocalFiles(drag->mimeData()).isEmpty()) {
        drag->acceptProposedAction();
      }
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QStringList files = LocalFiles(drop->mimeData());
      drop->acceptProposedAction();
      DropFiles(files);
      return true;
    }
    default:
      return QMainWindow::eventFilter(watched, event);
  }
}

bool EditingWindow::SaveProjectFile() {
  const QString why = SaveProject(state_, state_.ProjectPath);
  if (!why.isEmpty()) {
    Inform(this, QMessageBox::Warning, why);
  }
  return why.isEmpty();
}

void EditingWindow::AskFind() {
  if (!text1_->isEnabled()) {
    return;
  }
  bool ok = false;
  const QString text =
      QInputDialog::getText(this, QStringLiteral("検索"), QStringLiteral("検索する文字列:"),
                            QLineEdit::Normal, lastFind_, &ok);
  if (ok && !text.isEmpty()) {
    lastFind_ = text;
    FindNext();
  }
}

void EditingWindow::FindNext() {
  if (!text1_->isEnabled()) {
    return;
  }
  if (lastFind_.isEmpty()) {
    AskFind();
    return;
  }
  if (!FindText(lastFind_)) {
    Inform(this, QMessageBox::Information,
           QStringLiteral("「%1」は見つかりません。").arg(lastFind_));
  }
}

bool EditingWindow::FindText(const QString& text) {
  return FindFromCaret(text1_, text);
}

void EditingWindow::AskReplace() {
  if (text1_->isEnabled()) {
    replaceDialog_->Open(lastFind_);
  }
}

void EditingWindow::PutCaretOnLine(int line) {
  QTextCursor cursor(text1_->document()->findBlockByNumber(std::max(0, line - 1)));
  text1_->setTextCursor(cursor);
  text1_->centerCursor();
  text1_->setFocus();
}

void EditingWindow::AskGoToLine() {
  if (!text1_->isEnabled()) {
    return;
  }
  const int lines = text1_->blockCount();
  bool ok = false;
  const int line = QInputDialog::getInt(this, QStringLiteral("行へ移動"),
                                        QStringLiteral("行番号 (1 - %1):").arg(lines),
                                        text1_->textCursor().blockNumber() + 1, 1, lines, 1, &ok);
  if (ok) {
    PutCaretOnLine(line);
  }
}

void EditingWindow::ApplyView(const EditorViewRecord& view) {
  lineNumbers_->setChecked(view.lineNumbers);
  wordWrap_->setChecked(view.wordWrap);
  text1_->ShowLineNumbers(view.lineNumbers);
  text1_->setLineWrapMode(view.wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void EditingWindow::SwitchView() {
  const EditorViewRecord view{lineNumbers_->isChecked(), wordWrap_->isChecked()};
  ApplyView(view);
  WriteEditorView(view);
}
