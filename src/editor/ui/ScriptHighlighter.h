#pragma once

#include <QPlainTextEdit>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTimer>

// Colours a script as the player reads it: command literals (from the player's own command
// table), their arguments, placeholders such as "%Flag09%", comment lines, jump labels ("//"
// followed by a line number), text lines, the build's "<Include" directive, and lines holding "<"
// that name no command, which the player passes over without a word and which are marked as
// errors.
//
// A long script is coloured without a freeze: SetText gives the text box its text uncoloured,
// colours the lines at the top at once, and the rest a slice of a few milliseconds at a time
// between the window's events; the lines that come into view are coloured as they show. Edits are
// coloured as they are made.
class ScriptHighlighter : public QSyntaxHighlighter {
 public:
  explicit ScriptHighlighter(QTextDocument* document);

  // Replaces the whole text of edit, whose document this highlighter colours.
  void SetText(QPlainTextEdit* edit, const QString& text);

  // Colours the lines in edit's view that the slices have not reached yet.
  void ColourView(QPlainTextEdit* edit);

  // Whether lines are still waiting for their colours.
  bool Pending() const { return slices_.isActive(); }

 protected:
  void highlightBlock(const QString& text) override;

 private:
  // Colours lines from the first that waits, for a few milliseconds or up to lines of them.
  void ColourSlice(int lines);

  // Marks the command (or directive) at at, of length characters, and its arguments after it.
  void MarkCommand(const QString& text, qsizetype at, qsizetype length);
  void MarkPlaceholders(const QString& text);

  QTextCharFormat command_;
  QTextCharFormat argument_;
  QTextCharFormat placeholder_;
  QTextCharFormat comment_;
  QTextCharFormat label_;
  QTextCharFormat blank_;
  QTextCharFormat error_;

  bool deferring_ = false;  // text is being set: lines are left uncoloured
  bool colouring_ = false;  // the lines in view are being coloured
  QTextCursor next_;        // at the start of the first line that waits for its colours
  QTimer slices_;
};
