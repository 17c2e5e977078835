#include "editor/ui/ScriptCheckPanel.h"

#include <QStatusBar>

#include "editor/check/ProjectCheck.h"

namespace {

// Where each row's finding lies: its file and line.
constexpr int kFileRole = Qt::UserRole;
constexpr int kLineRole = Qt::UserRole + 1;

const QString kTitle = QStringLiteral("スクリプトチェック");
// The findings were made before the open script's unsaved edits.
const QString kStaleTitle =
    QStringLiteral("スクリプトチェック（編集前の結果です。保存すると更新されます）");

}  // namespace

ScriptCheckPanel::ScriptCheckPanel(QMainWindow* window)
    : QDockWidget(kTitle, window), window_(window), list_(new QListWidget(this)) {
  setObjectName(QStringLiteral("ScriptCheckPanel"));
  setFeatures(QDockWidget::DockWidgetClosable);
  // A long message wraps inside the panel, so every finding shows whole.
  list_->setWordWrap(true);
  list_->setTextElideMode(Qt::ElideNone);
  list_->setResizeMode(QListView::Adjust);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWidget(list_);
  window->addDockWidget(Qt::BottomDockWidgetArea, this);
  hide();
  // A click on a finding goes to its line, and so does Enter on the current one.
  for (const auto signal : {&QListWidget::itemClicked, &QListWidget::itemActivated}) {
    QObject::connect(list_, signal, this,
                     [this](QListWidgetItem* item) { OpenRow(list_->row(item)); });
  }
}

void ScriptCheckPanel::MarkStale() {
  if (!isHidden() && !stale_) {
    stale_ = true;
    setWindowTitle(kStaleTitle);
  }
}

void ScriptCheckPanel::Check(const EditorState& state) {
  const std::vector<Finding> findings = CheckProject(state);
  stale_ = false;
  setWindowTitle(kTitle);
  list_->clear();
  int warnings = 0;
  for (const Finding& finding : findings) {
    const QString text = FormatFinding(finding);
    auto* item = new QListWidgetItem(text, list_);
    item->setData(kFileRole, finding.file);
    item->setData(kLineRole, finding.line);
    if (IsWarning(finding.kind)) {
      ++warnings;
      item->setForeground(QColor(140, 90, 0));
    } else {
      item->setForeground(QColor(190, 0, 0));
    }
  }
  if (findings.empty()) {
    list_->addItem(QStringLiteral("スクリプトに問題は見つかりませんでした。"));
  }
  window_->statusBar()->showMessage(QStringLiteral("スクリプトチェック: エラー %1 件、警告 %2 件")
                                        .arg(static_cast<int>(findings.size()) - warnings)
                                        .arg(warnings));
  if (isHidden()) {
    show();
    // A third of the window, so the script stays in view above the findings.
    window_->resizeDocks({this}, {window_->height() / 3}, Qt::Vertical);
  }
}

void ScriptCheckPanel::Clear() {
  stale_ = false;
  setWindowTitle(kTitle);
  list_->clear();
  window_->statusBar()->clearMessage();
  hide();
}

void ScriptCheckPanel::OpenRow(int row) {
  const QListWidgetItem* item = list_->item(row);
  // Findings about the project file's rows name no script to open.
  const QString file = item == nullptr ? QString() : item->data(kFileRole).toString();
  if (!file.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
    return;
  }
  emit FindingChosen(file, item->data(kLineRole).toInt());
}
