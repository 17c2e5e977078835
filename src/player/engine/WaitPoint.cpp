/*
 * Tracks the resumable wait play stands in through file-level state, which WaitingAt's destructor
 * restores in nesting order, and passes each change to an optional listener. The reader's skip
 * test is optional too, and without one ReaderSkips is false.
 */
#include "player/engine/WaitPoint.h"

#include <utility>

namespace {

WaitKind current = WaitKind::None;
int currentAt = 0;
std::function<void(WaitKind)> listener;
std::function<bool()> skipTest;

void Tell(WaitKind kind) {
  if (listener) {
    listener(kind);
  }
}

}  // namespace

WaitKind CurrentWait() {
  return current;
}

int CurrentWaitAt() {
  return currentAt;
}

void SetWaitListener(std::function<void(WaitKind)> newListener) {
  listener = std::move(newListener);
}

// std::exchange saves the outer mark while putting in the new one, so nested waits unwind to the
// right kind and position.
WaitingAt::WaitingAt(WaitKind kind, int at)
    : previous_(std::exchange(current, kind)), previousAt_(std::exchange(currentAt, at)) {
  Tell(kind);
}

WaitingAt::~WaitingAt() {
  current = previous_;
  currentAt = previousAt_;
  Tell(current);
}

bool ReaderSkips() {
  return skipTest && skipTest();
}

void SetReaderSkipTest(std::function<bool()> test) {
  skipTest = std::move(test);
}
