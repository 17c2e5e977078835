// zuntaedit: the editor. Its command line picks what runs: with no argument the start dialog,
// with a project file the editing window on that project, with --build PROJECT.QRX [--exe NAME]
// the build alone, without a window.
#include <QCoreApplication>
#include <QString>
#include <string_view>

#include "editor/build/BuildCommand.h"
#include "editor/ui/EditorApp.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--build") {
    QCoreApplication app(argc, argv);
    return RunBuildCommand(QCoreApplication::arguments().mid(2));
  }
  const QString project = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  return RunEditor(argc, argv, project);
}
