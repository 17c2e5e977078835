#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

// Colours a script as the player reads it: command literals (from the player's own command
// table), their arguments, placeholders such as "%Flag09%", comment lines, jump labels ("//"
// followed by a line number), text lines, the build's "<Include" directive, and lines holding "<"
// that name no command, which the player passes over without a word and which are marked as
// errors.
class ScriptHighlighter : public QSyntaxHighlighter {
 public:
  explicit ScriptHighlighter(QTextDocument* document);

 protected:
  void highlightBlock(const QString& text) override;

 private:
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
};
