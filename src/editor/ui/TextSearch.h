#pragma once

#include <QPlainTextEdit>
#include <QString>

// Finding and replacing in the open text. Matches ignore letter case, in find and replace alike.

// Looks for text from the caret on, wrapping to the start; selects it when found.
bool FindFromCaret(QPlainTextEdit* edit, const QString& text);

// When the selection is an occurrence of text, puts replacement in its place; then looks for the
// next occurrence as FindFromCaret does. Returns whether a replacement was made.
bool ReplaceSelectionAndFindNext(QPlainTextEdit* edit, const QString& text,
                                 const QString& replacement);

// Replaces every occurrence of text, from the start of the document, as one step of undo.
// Returns how many were replaced.
int ReplaceAll(QPlainTextEdit* edit, const QString& text, const QString& replacement);
