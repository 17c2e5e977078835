#include "common/Fields.h"

QString SplitField(const QString& text, QChar separator, int n) {
  QString field;
  qsizetype start = text.indexOf(separator);
  if (start < 0) {
    return field;
  }
  for (int k = 0; k <= n; ++k) {
    const qsizetype next = text.indexOf(separator, start + 1);
    if (next < 0) {
      break;
    }
    field = text.mid(start + 1, next - start - 1);
    start = next;
  }
  return field;
}
