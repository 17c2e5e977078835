#include "platform/Events.h"
#include "player/engine/Commands.h"
#include "player/engine/PlayerState.h"
#include "player/interaction/InputWait.h"

void WaitKeys(const Args&) {
  ClearAndAwaitInput(State().InputArrived);
}

void WaitMouse(const Args&) {
  ClearAndAwaitInput(State().MouseBuffer);
}

void WaitKeyIn(const Args&) {
  ClearAndAwaitInput(State().KeyBuffer);
}

// A click that is already queued arrives first and is then discarded.
void ClearMouseBuffer(const Args&) {
  YieldToEvents();
  State().MouseBuffer = 0;
}

// A key that is already queued arrives after the clear and stays in the buffers.
void ClearKeyBuffer(const Args&) {
  PlayerState& s = State();
  s.InputArrived = 0;
  s.KeyBuffer = 0;
  YieldToEvents();
}

void EnableMessageSkip(const Args& a) {
  State().MessageSkipEnabled = a.Integer(0);
}

void DisabledRightClick(const Args& a) {
  State().RightClickDisabled = a.Integer(0);
}
