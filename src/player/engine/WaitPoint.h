#pragma once

#include <functional>

// The waits for the reader that play can be saved at and resumed from, which of them play stands
// in now, and whether the reader's skip runs through play.
enum class WaitKind {
  None,      // not waiting at a resumable point (a command runs, an effect plays, text is printed)
  Text,      // the wait after a plain text line
  Keys,      // <Wait Keys>
  Mouse,     // <Wait Mouse>
  KeyIn,     // <Wait KeyIn>
  Choice,    // an in-window choice
  PageFull,  // "▽": the page is full inside a text, before the character at CurrentWaitAt()
  Dialog,    // the list choice window or the text input dialog, which their command opens again
};

WaitKind CurrentWait();
// Where in its line's text a page-full wait stands: the index of the next character to print.
int CurrentWaitAt();

// Told the kind each time play begins a wait or leaves one (None), before it waits: a listener
// that sets the wait's input field ends the wait at once.
void SetWaitListener(std::function<void(WaitKind)> listener);

// Marks play as standing in a wait for as long as it lives; the mark before comes back after.
class WaitingAt {
 public:
  explicit WaitingAt(WaitKind kind, int at = 0);
  ~WaitingAt();
  WaitingAt(const WaitingAt&) = delete;
  WaitingAt& operator=(const WaitingAt&) = delete;

 private:
  WaitKind previous_;
  int previousAt_;
};

// Whether the reader's skip runs through what play does now: step-by-step text is then printed
// at once and transitions are shown at once, as while message skip is held. False unless the
// reader's layer sets a test.
bool ReaderSkips();
void SetReaderSkipTest(std::function<bool()> test);
