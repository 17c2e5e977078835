/*
 * Keeps the one PlayParts table; SetPlayParts replaces it whole and ThePlayParts reads it.
 */
#include "player/engine/PlayParts.h"

#include <utility>

namespace {

PlayParts playParts;

}  // namespace

const PlayParts& ThePlayParts() {
  return playParts;
}

void SetPlayParts(PlayParts parts) {
  playParts = std::move(parts);
}
