#pragma once

#include <functional>

// The waits for the reader that play can be saved at and resumed from, and which of them play
// stands in now.
enum class WaitKind {
  None,    // not waiting at a resumable point (a command runs, an effect plays, text is printed)
  Text,    // the wait after a plain text line
  Keys,    // <Wait Keys>
  Mouse,   // <Wait Mouse>
  KeyIn,   // <Wait KeyIn>
  Choice,  // an in-window choice
};

WaitKind CurrentWait();

// Told the kind each time play begins a wait or leaves one (None), before it waits: a listener
// that sets the wait's input field ends the wait at once.
void SetWaitListener(std::function<void(WaitKind)> listener);

// Marks play as standing in a wait for as long as it lives; the mark before comes back after.
class WaitingAt {
 public:
  explicit WaitingAt(WaitKind kind);
  ~WaitingAt();
  WaitingAt(const WaitingAt&) = delete;
  WaitingAt& operator=(const WaitingAt&) = delete;

 private:
  WaitKind previous_;
};
