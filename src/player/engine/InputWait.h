#pragma once

#include "core/platform/Waiting.h"
#include "player/engine/PlayPlatform.h"
#include "player/engine/PlayerState.h"
#include "player/engine/WaitPoint.h"

// Handles events until a handler sets the input field; not at all while message skip is held.
// Blocks between events, so a waiting player uses no processor time.
template <typename Field>
void AwaitInput(const Field& field) {
  if (State().SkipKeyHeld != 0) {
    return;
  }
  WaitUntilDone(PlayEvents(), [&field] { return field != 0; });
}

// Clears the input field, then waits until a handler sets it again.
template <typename Field>
void ClearAndAwaitInput(Field& field) {
  field = 0;
  AwaitInput(field);
}
