/*
 * Cuts text at a separator and hands each field lying between two consecutive separators to a
 * callback that may stop the cut; SplitFields keeps every field, SplitField keeps the n-th.
 */
#include "common/Fields.h"

namespace {

// Hands each field of text to take, in order, while take asks for more.
template <typename Take>
void CutFields(QStringView text, QChar separator, Take take) {
  // Text before the first separator and after the last is never a field: "<Jump to:12:" gives the
  // one field "12".
  qsizetype start = text.indexOf(separator);
  while (start >= 0) {
    const qsizetype next = text.indexOf(separator, start + 1);
    if (next < 0 || !take(text.sliced(start + 1, next - start - 1))) {
      return;
    }
    start = next;
  }
}

}  // namespace

Fields SplitFields(QStringView text, QChar separator) {
  Fields fields;
  CutFields(text, separator, [&](QStringView field) {
    fields.append(field);
    return true;
  });
  return fields;
}

QStringView SplitField(QStringView text, QChar separator, int n) {
  QStringView found;
  int k = 0;
  CutFields(text, separator, [&](QStringView field) {
    found = field;
    // Stops once field n is stored; for n = 0 the first field is kept and k++ < 0 is false.
    return k++ < n;
  });
  return found;
}
