#pragma once

#include <QString>
#include <functional>

// The words of the pages as they are printed, told to whoever keeps them (the reader's backlog):
// each text as text output lays it out, placeholders replaced, and each end of a page (every page
// clear keeps the page before it first).
struct PageTextListener {
  std::function<void(const QString&)> printed;
  std::function<void()> pageEnded;
};

void SetPageTextListener(PageTextListener listener);

// Called by text output and the page clears.
void TellPrintedText(const QString& text);
void TellPageEnded();
