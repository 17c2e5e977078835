#pragma once

#include <QDockWidget>
#include <QListWidget>

class EditingWindow;

// The findings of "スクリプトチェック" in a panel at the bottom of the editing window: one row
// per finding, as the command line prints them; a double click opens that script at that line.
class ScriptCheckPanel : public QDockWidget {
 public:
  // Adds the panel to the window, hidden, and connects the window's "スクリプトチェック" entry.
  explicit ScriptCheckPanel(EditingWindow* window);

  QListWidget* List() { return list_; }

  // Saves the open text when it holds changes, checks the project's scripts as they are on
  // disk, shows the findings and the panel.
  void Check();

  // Opens the script of the finding in row and puts the caret on its line.
  void OpenRow(int row);

 private:
  EditingWindow* window_;
  QListWidget* list_;
};
