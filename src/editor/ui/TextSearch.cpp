/*
 * Searches and replaces in a plain-text editor's document with QTextDocument::find's default
 * flags, which ignore letter case. ReplaceSelectionAndFindNext ends with FindFromCaret, and
 * ReplaceAll walks the document from position 0 on its own.
 */
#include "editor/ui/TextSearch.h"

#include <QTextDocument>

bool FindFromCaret(QPlainTextEdit* edit, const QString& text) {
  // Starts at the cursor's position, which is the end of a match just selected, so repeated calls
  // move on.
  QTextCursor found = edit->document()->find(text, edit->textCursor());
  if (found.isNull()) {
    found = edit->document()->find(text, 0);
  }
  if (found.isNull()) {
    return false;
  }
  edit->setTextCursor(found);
  return true;
}

bool ReplaceSelectionAndFindNext(QPlainTextEdit* edit, const QString& text,
                                 const QString& replacement) {
  QTextCursor cursor = edit->textCursor();
  // The case-insensitive compare agrees with find, and an empty text never replaces.
  const bool replacing = !text.isEmpty() && cursor.hasSelection() &&
                         cursor.selectedText().compare(text, Qt::CaseInsensitive) == 0;
  if (replacing) {
    cursor.insertText(replacement);
    edit->setTextCursor(cursor);
  }
  FindFromCaret(edit, text);
  return replacing;
}

int ReplaceAll(QPlainTextEdit* edit, const QString& text, const QString& replacement) {
  if (text.isEmpty()) {
    return 0;
  }
  QTextDocument* document = edit->document();
  QTextCursor step(document);
  int count = 0;
  QTextCursor found = document->find(text, 0);
  while (!found.isNull()) {
    if (count == 0) {
      step = found;
      step.beginEditBlock();
    }
    // Every replacement goes through the one cursor that holds the edit block, so undo takes
    // them back together.
    step.setPosition(found.selectionStart());
    step.setPosition(found.selectionEnd(), QTextCursor::KeepAnchor);
    step.insertText(replacement);
    ++count;
    // Searching on from the end of the insertion stops a replacement that contains text, such as
    // "a" to "aa", from being matched again.
    found = document->find(text, step.position());
  }
  if (count > 0) {
    step.endEditBlock();
    edit->setTextCursor(step);
  }
  return count;
}
