/*
 * A function-local static makes the single PlayerState on the first call.
 */
#include "player/engine/PlayerState.h"

PlayerState& State() {
  static PlayerState state;
  return state;
}
