#include "core/platform/Waiting.h"
#include "player/engine/InputWait.h"
#include "player/engine/PlayPlatform.h"
#include "player/engine/PlayerState.h"
#include "player/engine/WaitPoint.h"
#include "player/interaction/InteractionCommands.h"

void WaitKeys(const Args&) {
  const WaitingAt waiting(WaitKind::Keys);
  ClearAndAwaitInput(State().InputArrived);
}

void WaitMouse(const Args&) {
  const WaitingAt waiting(WaitKind::Mouse);
  ClearAndAwaitInput(State().MouseBuffer);
}

void WaitKeyIn(const Args&) {
  const WaitingAt waiting(WaitKind::KeyIn);
  ClearAndAwaitInput(State().KeyBuffer);
}

void ResumeInputWait(WaitKind kind) {
  const WaitingAt waiting(kind);
  PlayerState& s = State();
  switch (kind) {
    case WaitKind::Keys:
      AwaitInput(s.InputArrived);
      return;
    case WaitKind::Mouse:
      AwaitInput(s.MouseBuffer);
      return;
    case WaitKind::KeyIn:
      AwaitInput(s.KeyBuffer);
      return;
    default:
      return;
  }
}

// A click that is already queued arrives first and is then discarded.
void ClearMouseBuffer(const Args&) {
  YieldToEvents(PlayEvents());
  State().MouseBuffer = 0;
}

// A key that is already queued arrives after the clear and stays in the buffers.
void ClearKeyBuffer(const Args&) {
  PlayerState& s = State();
  s.InputArrived = 0;
  s.KeyBuffer = 0;
  YieldToEvents(PlayEvents());
}

void EnableMessageSkip(const Args& a) {
  State().MessageSkipEnabled = a.Integer(0);
}

void DisabledRightClick(const Args& a) {
  State().RightClickDisabled = a.Integer(0);
}
