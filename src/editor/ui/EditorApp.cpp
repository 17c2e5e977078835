/*
 * Starts the editor: it sets up the application with its Japanese texts and opens a project named
 * on the command line, or else runs the start dialog. It then shows the editing window on the
 * state both share and runs the event loop until the program ends. The start dialog is built even
 * when the command line opens a project, because the window is always given it.
 */
#include "editor/ui/EditorApp.h"

#include <QApplication>

#include "editor/project/EditorState.h"
#include "editor/project/ProjectFile.h"
#include "editor/ui/BuildCommands.h"
#include "editor/ui/EditingWindow.h"
#include "editor/ui/EditorMessages.h"
#include "editor/ui/NewTextEntries.h"
#include "editor/ui/StartDialog.h"
#include "platform/QtJapanese.h"

int RunEditor(int argc, char** argv, const QString& projectPath) {
  QApplication app(argc, argv);
  UseQtJapaneseTexts();
  EditorState state;
  StartDialog start(state);
  ConnectNewNovel(start);
  // opened stays false when no path was given or loading failed; in both cases the start dialog
  // then decides what opens.
  bool opened = false;  // by the command line
  if (!projectPath.isEmpty()) {
    QString why;
    opened = LoadProject(state, projectPath, &why);
    if (!opened) {
      Inform(nullptr, QMessageBox::Warning, QStringLiteral("読み込みエラーです"), why);
    }
  }
  // Closing the start dialog without choosing a project ends the program with status 0, before any
  // window is made.
  if (!opened && start.exec() != QDialog::Accepted) {
    return 0;
  }
  EditingWindow window(state, &start);
  ConnectBuildCommands(window);
  ConnectNewTextEntries(window);
  window.show();
  if (!opened) {
    // As on every return from the start dialog, the chosen project opens at its top script.
    window.OpenChosenProject();
  }
  return app.exec();
}
