#include "player/engine/WaitPoint.h"

#include <utility>

namespace {

WaitKind current = WaitKind::None;
std::function<void(WaitKind)> listener;

void Tell(WaitKind kind) {
  if (listener) {
    listener(kind);
  }
}

}  // namespace

WaitKind CurrentWait() {
  return current;
}

void SetWaitListener(std::function<void(WaitKind)> newListener) {
  listener = std::move(newListener);
}

WaitingAt::WaitingAt(WaitKind kind) : previous_(std::exchange(current, kind)) {
  Tell(kind);
}

WaitingAt::~WaitingAt() {
  current = previous_;
  Tell(current);
}
