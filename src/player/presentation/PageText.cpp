/*
 * Keeps a single listener for printed text and page ends and passes each event on to it; a
 * callback left empty is skipped.
 */
#include "player/presentation/PageText.h"

#include <utility>

namespace {

PageTextListener& Listener() {
  static PageTextListener listener;
  return listener;
}

}  // namespace

void SetPageTextListener(PageTextListener listener) {
  Listener() = std::move(listener);
}

void TellPrintedText(const QString& text) {
  if (Listener().printed) {
    Listener().printed(text);
  }
}

void TellPageEnded() {
  if (Listener().pageEnded) {
    Listener().pageEnded();
  }
}
