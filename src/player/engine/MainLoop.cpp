#include "player/engine/MainLoop.h"

#include "platform/Events.h"
#include "platform/Messages.h"
#include "platform/Process.h"
#include "player/engine/EndOfPlay.h"
#include "player/engine/Interpreter.h"
#include "player/engine/PlayPhase.h"
#include "player/engine/PlayWindow.h"
#include "player/engine/PlayerState.h"
#include "player/engine/ScriptError.h"
#include "player/engine/ScriptFile.h"

namespace {

// The index of the line that is running, for error messages; -1 before the first line.
int runningLine = -1;

// Nothing starts while an in-window choice waits or a view of an earlier screen is shown.
bool MustWaitBeforeLine(const PlayerState& s) {
  return s.ChoiceOpen != 0 || s.TextHidden == 1 || s.PrevPageShown == 1;
}

// Stops play for a script error: the reader is told, and the window stays open until it is closed.
// Without a display nobody could close it, so the player ends at once.
void ReportPlayStopped(const QString& text) {
  PlayWindow* window = ThePlayWindow();
  ShowMessage(window != nullptr ? window->Widget() : nullptr, QMessageBox::Critical,
              QStringLiteral("ZUNTA - エラー"), text);
  if (RunsWithoutDisplay()) {
    EndPlay(kScriptErrorStatus);
  }
}

}  // namespace

void PreparePlay() {
  PlayerState& s = State();
  s.TextAreaTop = 0;
  s.TextAreaLeft = 0;
  s.TextAreaBottom = 480;
  s.TextAreaRight = 640;
  s.CursorX = -1;
  s.CursorY = -1;
  if (PlayWindow* window = ThePlayWindow()) {
    window->ChangeWindowSize(640, 480);
    window->PosInit();
  }
  s.CurrentLine = -1;
  s.SelectPosX = 20;
  s.SelectPosY = 20;
  s.SelectRowGap = 3;
}

int RunLine(int i) {
  PlayerState& s = State();
  InterpretLine(s.ScriptLines[i]);
  if (i == s.CurrentLine + 1) {
    s.CurrentLine = static_cast<int16_t>(i);
  } else {
    i = s.CurrentLine;
  }
  YieldToEvents();
  return i + 1;
}

void MainLoop(int firstIndex) {
  PreparePlay();
  // Play that starts inside the script runs on as if the lines above had run without a jump.
  PlayerState& s = State();
  s.CurrentLine = static_cast<int16_t>(firstIndex - 1);
  for (int i = firstIndex; i <= PlayerState::kLastLine;) {
    while (MustWaitBeforeLine(s)) {
      WaitForEvents();
    }
    runningLine = i;
    i = RunLine(i);
  }
}

QString ScriptErrorText(const QString& scriptName, int lineNumber, const QString& problem) {
  if (lineNumber <= 0) {
    return QStringLiteral("スクリプトを開始できません。\n%1").arg(problem);
  }
  return QStringLiteral("スクリプト「%1」の %2 行目でエラーが発生しました。\n%3")
      .arg(scriptName)
      .arg(lineNumber)
      .arg(problem);
}

QString LoadFirstScript(const QString& name) {
  try {
    LoadScriptFile(name, 1);
    return QString();
  } catch (const ScriptError& error) {
    return ScriptErrorText(name, 0, error.problem());
  }
}

void RunPlay(int firstIndex) {
  SetPlayPhase(PlayPhase::Playing);
  runningLine = -1;
  try {
    MainLoop(firstIndex);
    SetPlayPhase(PlayPhase::Finished);
  } catch (const ScriptError& error) {
    SetPlayPhase(PlayPhase::Stopped);
    ReportPlayStopped(ScriptErrorText(State().ScriptName, runningLine + 1, error.problem()));
  }
}
