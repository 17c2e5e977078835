#include "editor/ui/EditorApp.h"

#include <QApplication>

#include "editor/project/EditorState.h"
#include "editor/project/ProjectFile.h"
#include "editor/ui/EditingWindow.h"
#include "editor/ui/EditorMessages.h"
#include "editor/ui/StartDialog.h"

int RunEditor(int argc, char** argv, const QString& projectPath) {
  QApplication app(argc, argv);
  EditorState state;
  StartDialog start(state);
  bool opened = false;
  if (!projectPath.isEmpty()) {
    opened = LoadProject(state, projectPath);
    if (!opened) {
      Inform(nullptr, QMessageBox::Warning, QStringLiteral("読み込みエラーです"), projectPath);
    }
  }
  if (!opened && start.exec() != QDialog::Accepted) {
    return 0;
  }
  EditingWindow window(state, &start);
  window.show();
  return app.exec();
}
