#pragma once

#include <functional>

// A request to go on with play from another point, raised by an event handler while play waits
// (the reader loads a saved point). It travels as a fault of the handler (RunHandler) to the wait
// that is running; the main loop abandons the running command, runs resume in its place as the
// line at index line, and goes on after that line as after any other.
struct PlayRestart {
  int line = 0;
  std::function<void()> resume;
};
