// zuntaedit: the editor. Its command line picks what runs: with no argument the start dialog,
// with a project file the editing window on that project.
#include <QString>

#include "editor/ui/EditorApp.h"

int main(int argc, char** argv) {
  const QString project = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  return RunEditor(argc, argv, project);
}
