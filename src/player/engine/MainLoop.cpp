#include "player/engine/MainLoop.h"

#include <optional>
#include <utility>

#include "common/CommandTable.h"
#include "core/platform/Waiting.h"
#include "platform/Messages.h"
#include "platform/Process.h"
#include "player/engine/EndOfPlay.h"
#include "player/engine/Interpreter.h"
#include "player/engine/PlayPhase.h"
#include "player/engine/PlayPlatform.h"
#include "player/engine/PlayRestart.h"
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
  const QString title = QStringLiteral("ZUNTA - エラー");
  if (PlayWindow* window = ThePlayWindow()) {
    window->ShowCriticalMessage(title, text);
  } else {
    ShowMessage(nullptr, QMessageBox::Critical, title, text);
  }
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
  TellPlayPrepared();
}

namespace {

// What follows the line at index i: the line register moves on to i unless the line jumped, and
// the window handles its events once. Returns the index of the next line.
int AfterLine(int i) {
  PlayerState& s = State();
  if (i == s.CurrentLine + 1) {
    s.CurrentLine = static_cast<int16_t>(i);
  } else {
    i = s.CurrentLine;
  }
  YieldToEvents(PlayEvents());
  return i + 1;
}

// Runs the lines from index i until the line index passes 5000.
void RunLinesFrom(int i) {
  const PlayerState& s = State();
  while (i <= PlayerState::kLastLine) {
    WaitUntilDone(PlayEvents(), [&s] { return !MustWaitBeforeLine(s); });
    runningLine = i;
    i = RunLine(i);
  }
}

// Goes on from a restart: its resume stands in for the line it names, then play runs on.
void ResumeFrom(const PlayRestart& restart) {
  runningLine = restart.line;
  restart.resume();
  RunLinesFrom(AfterLine(restart.line));
}

}  // namespace

int RunLine(int i) {
  InterpretLine(State().ScriptLines[i]);
  return AfterLine(i);
}

namespace {

// Play that starts inside the script has not run the lines above it, and the first caption,
// which says the header is being read, would stay for good. The window takes the caption that
// the last line above that sets one gives it; with none, a caption naming the script and the
// line play started at.
void CaptionFromLinesAbove(int firstIndex) {
  const PlayerState& s = State();
  for (int i = firstIndex - 1; i >= 0; --i) {
    const LineClass line = ClassifyLine(s.ScriptLines[i]);
    if (line.kind == LineKind::Command &&
        CommandLiteral(line.command) == QLatin1String("<SetCaption")) {
      runningLine = i;
      InterpretLine(s.ScriptLines[i]);
      return;
    }
  }
  if (PlayWindow* window = ThePlayWindow()) {
    window->SetCaption(
        QStringLiteral("%1 の %2 行目から再生中").arg(s.ScriptName).arg(firstIndex + 1));
  }
}

}  // namespace

void MainLoop(int firstIndex) {
  PreparePlay();
  if (firstIndex > 0) {
    CaptionFromLinesAbove(firstIndex);
  }
  // Play that starts inside the script runs on as if the lines above had run without a jump.
  State().CurrentLine = static_cast<int16_t>(firstIndex - 1);
  RunLinesFrom(firstIndex);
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
  std::optional<PlayRestart> restart;
  for (;;) {
    try {
      if (restart) {
        ResumeFrom(*std::exchange(restart, std::nullopt));
      } else {
        MainLoop(firstIndex);
      }
      SetPlayPhase(PlayPhase::Finished);
      return;
    } catch (const PlayRestart& request) {
      restart = request;
    } catch (const ScriptError& error) {
      SetPlayPhase(PlayPhase::Stopped);
      ReportPlayStopped(ScriptErrorText(State().ScriptName, runningLine + 1, error.problem()));
      return;
    }
  }
}
