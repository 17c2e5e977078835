#pragma once

#include <QDockWidget>
#include <QListWidget>
#include <QMainWindow>

#include "editor/project/EditorState.h"

// The findings of "スクリプトチェック" in a panel at the bottom of a window: one row per finding,
// as the command line prints them; a click on a row, or Enter on it, reports its script and line.
class ScriptCheckPanel : public QDockWidget {
  Q_OBJECT

 public:
  // Adds the panel to the window, hidden.
  explicit ScriptCheckPanel(QMainWindow* window);

  QListWidget* List() { return list_; }

  // Checks the project's scripts as they are on disk, shows the findings, their count in the
  // window's status bar, and the panel.
  void Check(const EditorState& state);

  // Forgets the findings and hides the panel, as when another project is opened.
  void Clear();

  // Says in the panel's title that the findings are older than the open script's edits, until
  // the next check. Does nothing while the panel is hidden.
  void MarkStale();
  bool Stale() const { return stale_; }

  // Reports the script and line of the finding in row, when it names a script.
  void OpenRow(int row);

 signals:
  // A finding was chosen: its script and its line (from 1).
  void FindingChosen(const QString& file, int line);

 private:
  QMainWindow* window_;
  QListWidget* list_;
  bool stale_ = false;
};
