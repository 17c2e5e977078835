/*
 * Holds the registered window pointer, which stays nullptr until SetPlayWindow sets it.
 */
#include "player/engine/PlayWindow.h"

namespace {

PlayWindow* playWindow = nullptr;

}  // namespace

PlayWindow* ThePlayWindow() {
  return playWindow;
}

void SetPlayWindow(PlayWindow* window) {
  playWindow = window;
}
