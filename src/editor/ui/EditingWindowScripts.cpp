// The keyboard's way between the project's scripts and the file list, in the window's file menu.
#include <QListView>
#include <QMenu>

#include "editor/project/ProjectFile.h"
#include "editor/ui/EditingWindow.h"
#include "editor/ui/ScriptSwitching.h"

namespace {

// Whether the script name is the one open in the window.
bool IsOpen(EditingWindow& window, const QString& name) {
  const ResolvedPath path = ProjectFilePath(window.State(), name);
  return window.State().TextFileOpen && path.error.isEmpty() && path.path == window.OpenPath();
}

// The open script among scripts; empty when none of them is open.
QString OpenScript(EditingWindow& window, const QStringList& scripts) {
  for (const QString& name : scripts) {
    if (IsOpen(window, name)) {
      return name;
    }
  }
  return QString();
}

// Opens the script as a double click on its row does; the script that is open already only gets
// the keyboard focus, keeping its caret and its undo.
void SwitchTo(EditingWindow& window, const QString& name) {
  if (name.isEmpty()) {
    return;
  }
  if (!IsOpen(window, name)) {
    window.OpenTextAtLine(name, 1);
  }
  window.Text1()->setFocus();
}

}  // namespace

void EditingWindow::AddScriptSwitching(QMenu* menu) {
  EditingWindow& window = *this;
  QMenu* scripts = menu->addMenu(QStringLiteral("スクリプトを開く(&O)"));
  // The entries follow the file list as it is when the menu opens.
  QObject::connect(scripts, &QMenu::aboutToShow, scripts, [scripts, &window] {
    scripts->clear();
    const QStringList names = ProjectScripts(window.State().List1.stringList());
    for (const QString& name : names) {
      QAction* entry =
          scripts->addAction(name, &window, [&window, name] { SwitchTo(window, name); });
      entry->setCheckable(true);
      entry->setChecked(IsOpen(window, name));
    }
    if (names.isEmpty()) {
      scripts->addAction(QStringLiteral("（スクリプトがありません）"))->setEnabled(false);
    }
  });
  const struct {
    const char* caption;
    int step;
    QList<QKeySequence> keys;
  } neighbours[] = {
      {"次のスクリプト(&T)",
       1,
       {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}},
      {"前のスクリプト(&V)",
       -1,
       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)}},
  };
  for (const auto& neighbour : neighbours) {
    QAction* action = menu->addAction(
        QString::fromUtf8(neighbour.caption), &window, [&window, step = neighbour.step] {
          const QStringList scripts = ProjectScripts(window.State().List1.stringList());
          SwitchTo(window, NeighbourScript(scripts, OpenScript(window, scripts), step));
        });
    action->setShortcuts(neighbour.keys);
    // The keys work wherever the focus is in the window, also in the text.
    action->setShortcutContext(Qt::WindowShortcut);
  }
  QAction* toList = menu->addAction(QStringLiteral("ファイル一覧へ移動(&L)"), &window, [&window] {
    QListView* list = window.List1();
    list->setFocus(Qt::ShortcutFocusReason);
    if (!list->currentIndex().isValid() && list->model()->rowCount() > 0) {
      list->setCurrentIndex(list->model()->index(0, 0));
    }
  });
  toList->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
}
