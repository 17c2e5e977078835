/*
 * Keeps the backlog in one function-local record that the page-text listener feeds. Each printed
 * text is added to the current page on a line of its own, and each page end files that page among
 * the finished ones.
 */
#include "player/reader/Backlog.h"

#include "player/presentation/PageText.h"

namespace {

struct Kept {
  QStringList pages;
  QString current;
};

Kept& Backlog() {
  static Kept kept;
  return kept;
}

void Printed(const QString& text) {
  QString& current = Backlog().current;
  if (!current.isEmpty()) {
    current += u'\n';
  }
  current += text;
}

void PageEnded() {
  Kept& kept = Backlog();
  // A page end with no words files nothing, so empty pages never take a place among the kept ones.
  if (kept.current.isEmpty()) {
    return;
  }
  kept.pages.append(kept.current);
  kept.current.clear();
  while (kept.pages.size() > kBacklogPages) {
    kept.pages.removeFirst();
  }
}

}  // namespace

void KeepBacklog() {
  SetPageTextListener({Printed, PageEnded});
}

QStringList BacklogPages() {
  return Backlog().pages;
}

QString CurrentPageText() {
  return Backlog().current;
}

void RestoreBacklog(const QStringList& pages, const QString& current) {
  Backlog() = {pages, current};
}
