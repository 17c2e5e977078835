/*
 * Keeps the current play phase and one prepared-play listener in file-level state;
 * TellPlayPrepared calls the listener only when one has been set.
 */
#include "player/engine/PlayPhase.h"

#include <utility>

namespace {

PlayPhase phase = PlayPhase::NotStarted;
std::function<void()> preparedListener;

}  // namespace

PlayPhase CurrentPlayPhase() {
  return phase;
}

void SetPlayPhase(PlayPhase newPhase) {
  phase = newPhase;
}

void SetPlayPreparedListener(std::function<void()> listener) {
  preparedListener = std::move(listener);
}

void TellPlayPrepared() {
  if (preparedListener) {
    preparedListener();
  }
}
