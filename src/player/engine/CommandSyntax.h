#pragma once

#include <QString>
#include <cstdint>

// The syntax of command lines: arguments, variable placeholders and the "^" escape.

// The text with its first occurrence of find replaced; unchanged when find does not occur.
QString ReplaceFirst(const QString& text, const QString& find, const QString& replacement);

// The text with its variable placeholders ("%Flag09%", "%StrFlag01%", "%MouseX%", ...) replaced
// by their values. A placeholder naming a cell outside 0..99 stays as written and sets *failed.
// The values put into one text have at most 64 Ki characters in all, so that a text whose
// substitution would never finish (a string variable holding its own placeholder) ends at once.
QString SubstituteVariables(const QString& text, bool* failed = nullptr);

// The arguments of one command line, cut out as they are read.
class Args {
 public:
  explicit Args(const QString& line) : line_(line) {}

  // Argument k as a text: placeholders replaced (unless one of them fails) and the first "^"
  // turned into ":".
  QString Text(int k) const;
  // Argument k read as a number; a number beyond the range of doubles is a script error.
  double Number(int k) const;
  // Argument k rounded to a 16-bit integer; a value outside that range is a script error.
  int16_t Integer(int k) const;
  // Argument k rounded to a variable number; a number outside 0..99 is a script error.
  int Variable(int k) const;

 private:
  const QString& line_;
};

// Rounds a number to a 16-bit integer; a value outside that range is a script error naming what.
int16_t ToInt16(double value, const QString& what);

// Rounds a number to a variable number 0..99; anything else is a script error.
int ToVariable(double value);
