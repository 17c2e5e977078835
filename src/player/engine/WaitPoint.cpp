#include "player/engine/WaitPoint.h"

#include <utility>

namespace {

WaitKind current = WaitKind::None;

}  // namespace

WaitKind CurrentWait() {
  return current;
}

WaitingAt::WaitingAt(WaitKind kind) : previous_(std::exchange(current, kind)) {}

WaitingAt::~WaitingAt() {
  current = previous_;
}
