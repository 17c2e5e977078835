#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "common/Paths.h"
#include "platform/Events.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/Process.h"
#include "platform/QtJapanese.h"
#include "player/PlayerParts.h"
#include "player/PlayerWindow.h"
#include "player/engine/BoundExtraction.h"
#include "player/engine/BoundProgram.h"
#include "player/engine/MainLoop.h"
#include "player/engine/PlayerState.h"
#include "player/engine/Startup.h"
#include "player/interaction/ScenarioDialog.h"

namespace {

// Status of a command line that cannot be used, as other programs on the system use it.
constexpr int kUsageStatus = 2;

// A problem that stops the player before play: the reader is told, however the message is closed
// the process ends with status 1.
[[noreturn]] void StartupFailed(const QString& caption, const QString& text,
                                QMessageBox::Icon icon = QMessageBox::Critical) {
  ShowMessage(nullptr, icon, caption, text);
  EndProcess(1);
}

}  // namespace

// The start of the player, in order: bound mode, the command line, the first script and the
// novel folder, the one instance per novel, the scenario dialog when nothing names a script, the
// first script loaded, then the main window at 639 x 479 and play.
int main(int argc, char** argv) {
  // A program that carries its run-time starts its player this way to show, in a window, why it
  // cannot start.
  if (const char* failure = std::getenv("ZUNTA_START_FAILURE")) {
    QApplication app(argc, argv);
    UseQtJapaneseTexts();
    StartupFailed(QStringLiteral("ZUNTA - エラー"), QString::fromUtf8(failure));
  }
  // Bound mode is decided once, before anything looks for scripts. A bound executable always
  // starts with its own "TOP.txt"; its command line and the files beside it are not consulted.
  // Both this and the command line are read before anything needs a display, so --help works on
  // a terminal.
  const QString programFile = RunningProgramFile();
  const QString boundProblem = DecideBoundMode(programFile);
  CommandLine line;
  if (State().BoundMode != 1) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
      arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    line = ReadCommandLine(arguments);
  }
  if (!line.refused.isEmpty()) {
    std::cerr << "zunta: " << line.refused.toStdString() << "\n\n" << UsageText().toStdString();
    return kUsageStatus;
  }
  if (line.help) {
    std::cout << UsageText().toStdString();
    return 0;
  }
  if (line.version) {
    std::cout << "zunta " ZUNTA_VERSION "\n";
    return 0;
  }

  UseQtEventLoop();
  QApplication app(argc, argv);
  UseQtJapaneseTexts();
  QApplication::setQuitOnLastWindowClosed(false);
  const QString error = QStringLiteral("ZUNTA - エラー");
  if (!boundProblem.isEmpty()) {
    StartupFailed(error, boundProblem);
  }
  StartupChoice choice;
  if (State().BoundMode == 1) {
    choice.firstScript = kBoundTopScript;
  } else {
    choice = ChooseFirstScript(line);
  }
  if (!choice.novelFolder.isEmpty()) {
    SetNovelFolder(choice.novelFolder);
  }
  if (!AcquireInstanceLock(programFile, NovelFolder())) {
    StartupFailed(
        QStringLiteral("ZUNTA - 警告"),
        QStringLiteral("ZUNTAで作成されたソフトは多重起動できません。申しわけございません。"),
        QMessageBox::Warning);
  }

  QString firstScript = choice.firstScript;
  if (firstScript.isEmpty()) {
    ScenarioDialog dialog;
    if (dialog.exec() != QDialog::Accepted) {
      EndProcess(0);
    }
    firstScript = dialog.ScriptName();
  }
  AssemblePlayer();
  const QString scriptProblem = LoadFirstScript(firstScript);
  if (!scriptProblem.isEmpty()) {
    StartupFailed(error, scriptProblem);
  }

  // The window is sized before it is shown, so that it appears once, at that size.
  PlayerWindow window;
  window.ChangeWindowSize(639, 479);
  window.show();
  // --line starts play inside the first script; a bound executable always starts at its top.
  const int firstIndex = std::max(line.firstLine, 1) - 1;
  QTimer::singleShot(0, [firstIndex] { RunPlay(firstIndex); });
  return QApplication::exec();
}
