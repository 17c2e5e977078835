#include "player/engine/EndOfPlay.h"

#include "platform/Process.h"
#include "player/engine/Commands.h"
#include "player/engine/Jumps.h"
#include "player/engine/PlayParts.h"
#include "player/engine/PlayPhase.h"
#include "player/engine/PlayWindow.h"
#include "player/engine/PlayerState.h"
#include "player/engine/ScriptError.h"
#include "player/engine/TemporaryFiles.h"

void EndPlay(int status) {
  if (const auto stopMusicAndSound = ThePlayParts().stopMusicAndSound) {
    stopMusicAndSound();
  }
  DeleteTemporaryFiles();
  if (PlayWindow* window = ThePlayWindow()) {
    window->LeaveFullScreen();
  }
  EndProcess(status);
}

void CloseRequest() {
  PlayerState& s = State();
  // After a script error stopped play there is nothing left to jump to: every way of closing
  // ends the player with the error's status.
  if (CurrentPlayPhase() == PlayPhase::Stopped) {
    EndPlay(kScriptErrorStatus);
  }
  if (s.JumpAtCloseLine == 0) {
    EndPlay();
  }
  if (s.ChoiceOpen != 0) {
    s.ChoiceOpen = 0;
    s.ChoiceIndex = 1;
    s.ChoiceCloseTarget = s.JumpAtCloseLine;
  }
  s.InputArrived = 1;
  s.MouseBuffer = 1;
  s.KeyBuffer = 1;
  JumpToLine(s.JumpAtCloseLine);
}

void WindowCloseRequest() {
  // Before play begins and after it has finished no close line catches the close.
  const PlayPhase phase = CurrentPlayPhase();
  if (phase == PlayPhase::NotStarted || phase == PlayPhase::Finished) {
    EndPlay();
  }
  CloseRequest();
}

void End(const Args&) {
  EndPlay();
}

void JumpAtClose(const Args& a) {
  // The line is checked now: a close arrives in an event handler, where no error may stop play.
  const int16_t line = ToInt16(a.Number(0), QStringLiteral("閉じるときのジャンプ先"));
  if (line < -1) {
    throw ScriptError(
        QStringLiteral("閉じるときのジャンプ先 %1 は範囲 (-1〜32767) の外です。").arg(line));
  }
  State().JumpAtCloseLine = line;
}
