#include "common/ScriptNumber.h"

#include <locale.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool IsDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

bool IsBlank(QChar c) {
  return c == u' ' || c == u'\t';
}

// Numbers in scripts and save files always use ".", whatever the desktop's locale says.
locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return locale;
}

QString WithoutBlanks(const QString& text) {
  if (std::none_of(text.begin(), text.end(), IsBlank)) {
    return text;
  }
  QString compact;
  compact.reserve(text.size());
  for (QChar c : text) {
    if (!IsBlank(c)) {
      compact.append(c);
    }
  }
  return compact;
}

}  // namespace

qsizetype LeadingNumberLength(const QString& text) {
  const qsizetype n = text.size();
  qsizetype i = 0;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    ++i;
  }
  qsizetype digits = 0;
  while (i < n && IsDigit(text[i])) {
    ++i;
    ++digits;
  }
  if (i < n && text[i] == u'.') {
    qsizetype j = i + 1;
    qsizetype fraction = 0;
    while (j < n && IsDigit(text[j])) {
      ++j;
      ++fraction;
    }
    if (digits + fraction > 0) {
      i = j;
      digits += fraction;
    }
  }
  if (digits == 0) {
    return 0;
  }
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    qsizetype j = i + 1;
    if (j < n && (text[j] == u'+' || text[j] == u'-')) {
      ++j;
    }
    if (j < n && IsDigit(text[j])) {
      while (j < n && IsDigit(text[j])) {
        ++j;
      }
      i = j;
    }
  }
  return i;
}

double ReadNumber(const QString& text) {
  const QString compact = WithoutBlanks(text);
  const qsizetype length = LeadingNumberLength(compact);
  if (length == 0) {
    return 0.0;
  }
  const std::string ascii = compact.left(length).toStdString();
  return strtod_l(ascii.c_str(), nullptr, CLocale());
}

bool IsWholeNumber(const QString& text) {
  const QString compact = WithoutBlanks(text);
  return !compact.isEmpty() && LeadingNumberLength(compact) == compact.size();
}

double RoundHalfEven(double value) {
  return std::nearbyint(value);
}

std::optional<int64_t> RoundToRange(double value, int64_t low, int64_t high) {
  const double rounded = RoundHalfEven(value);
  if (!(rounded >= static_cast<double>(low) && rounded <= static_cast<double>(high))) {
    return std::nullopt;
  }
  return static_cast<int64_t>(rounded);
}

QString FormatNumber(double value) {
  if (value == 0.0 || std::isnan(value)) {
    return QStringLiteral("0");
  }
  // As printf's "%.15G" in the C locale: 15 significant digits, an upper-case exponent.
  char buffer[64];
  const std::to_chars_result written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  for (char* c = buffer; c != written.ptr; ++c) {
    if (*c >= 'a' && *c <= 'z') {
      *c = static_cast<char>(*c - 'a' + 'A');
    }
  }
  QString text = QString::fromLatin1(buffer, written.ptr - buffer);
  if (text.startsWith(QLatin1String("0."))) {
    text.remove(0, 1);
  } else if (text.startsWith(QLatin1String("-0."))) {
    text.remove(1, 1);
  }
  return text;
}
