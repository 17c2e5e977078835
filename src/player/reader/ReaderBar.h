#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

// The reader's bar: buttons with Japanese labels on the right of the grey bar at the top edge of
// the picture. They answer the mouse only; no key reaches them, so every key a script reads keeps
// its meaning.

// One button: its label, what a click does, and whether it can be used now (asked each time
// the bar comes up, and again whenever play may have changed while it is up).
struct ReaderButton {
  QString label;
  std::function<void()> run;
  std::function<bool()> available = [] { return true; };
  // For a button that switches a mode: whether the mode is on. Empty for a plain button.
  std::function<bool()> checked = {};
};

// Puts the buttons, in the given order, on the grey bar of the window.
void CreateReaderBar(QWidget* bar, const std::vector<ReaderButton>& buttons);
