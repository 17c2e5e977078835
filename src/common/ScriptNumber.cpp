#include "common/ScriptNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool IsDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

bool IsBlank(QChar c) {
  return c == u' ' || c == u'\t';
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
  return std::strtod(ascii.c_str(), nullptr);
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
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15G", value);
  QString text = QString::fromLatin1(buffer);
  if (text.startsWith(QLatin1String("0."))) {
    text.remove(0, 1);
  } else if (text.startsWith(QLatin1String("-0."))) {
    text.remove(1, 1);
  }
  return text;
}
