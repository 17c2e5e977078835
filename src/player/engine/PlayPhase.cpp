#include "player/engine/PlayPhase.h"

namespace {

PlayPhase phase = PlayPhase::NotStarted;

}  // namespace

PlayPhase CurrentPlayPhase() {
  return phase;
}

void SetPlayPhase(PlayPhase newPhase) {
  phase = newPhase;
}
