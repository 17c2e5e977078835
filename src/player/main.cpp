#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/Process.h"
#include "player/bound/BoundExtraction.h"
#include "player/bound/BoundProgram.h"
#include "player/engine/MainLoop.h"
#include "player/engine/PlayerState.h"
#include "player/engine/Startup.h"
#include "player/interaction/Form1.h"
#include "player/presentation/Form2.h"
#include "player/presentation/WindowGeometry.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);

  // Bound mode is decided once, before anything looks for scripts. A bound executable always
  // starts with its own "TOP.txt"; its command line and the files beside it are not consulted.
  const QString programFile = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  const QString boundProblem = DecideBoundMode(programFile);
  if (!boundProblem.isEmpty()) {
    ShowMessage(nullptr, QMessageBox::Critical, QStringLiteral("ZUNTA - エラー"), boundProblem);
    EndProcess(1);
  }
  StartupChoice choice;
  if (State().BoundMode == 1) {
    choice.firstScript = kBoundTopScript;
  } else {
    choice = ChooseFirstScript(app.arguments().mid(1));
  }
  if (!choice.novelFolder.isEmpty()) {
    SetNovelFolder(choice.novelFolder);
  }
  if (!AcquireInstanceLock(programFile, NovelFolder())) {
    ShowMessage(
        nullptr, QMessageBox::Warning, QStringLiteral("ZUNTA - 警告"),
        QStringLiteral("ZUNTAで作成されたソフトは多重起動できません。申しわけございません。"));
    EndProcess(1);
  }

  QString firstScript = choice.firstScript;
  if (firstScript.isEmpty()) {
    Form1 dialog;
    if (dialog.exec() != QDialog::Accepted) {
      EndProcess(0);
    }
    firstScript = dialog.ScriptName();
  }

  Form2 window;
  window.show();
  QTimer::singleShot(0, [firstScript] {
    ChangeWindowSize(639, 479);
    RunPlay(firstScript);
  });
  return QApplication::exec();
}
