#pragma once

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

// The fields of a text whose fields each end with a separator: field k is the text between the
// (k + 1)-th separator and the next one. Only fields with both separators count. Views into text.
using Fields = QVarLengthArray<QStringView, 16>;
Fields SplitFields(QStringView text, QChar separator);

// Field n of SplitFields. When there are fewer fields, the last one; the empty text when there is
// none. The field is a view into text.
QStringView SplitField(QStringView text, QChar separator, int n);

// The fields of a command line, with ":" as separator: field 0 is the command's first argument;
// and field n of it, as SplitField gives it.
inline Fields CommandFields(QStringView line) {
  return SplitFields(line, u':');
}
inline QStringView CommandField(QStringView line, int n) {
  return SplitField(line, u':', n);
}
