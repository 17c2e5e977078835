#pragma once

#include <QString>

// Field n of a text whose fields each end with a separator: the text between the (n + 1)-th
// separator and the next one. When fewer than n + 2 separators exist, the last field that has
// both of its separators; the empty text when there is none.
QString SplitField(const QString& text, QChar separator, int n);

// Field n of a command line, with ":" as separator: field 0 is the command's first argument.
inline QString CommandField(const QString& line, int n) {
  return SplitField(line, u':', n);
}
