#include "common/ScriptNumber.h"

#include <locale.h>

#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t';
}

// Numbers in scripts and save files always use ".", whatever the desktop's locale says.
locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return locale;
}

// The length of the longest leading decimal number of the characters.
template <typename Characters>
qsizetype LeadingLength(const Characters& text) {
  const qsizetype n = static_cast<qsizetype>(text.size());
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

// The characters of text, blanks left out, up to the first that can be no part of a number:
// nothing behind it can change how the text reads. Tells whether that was the end of the text.
struct NumberCharacters {
  QVarLengthArray<char, 64> characters;
  bool whole = true;
};

NumberCharacters CharactersOfNumber(QStringView text) {
  NumberCharacters number;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (IsBlank(u)) {
      continue;
    }
    if (!IsDigit(u) && u != u'+' && u != u'-' && u != u'.' && u != u'e' && u != u'E') {
      number.whole = false;
      break;
    }
    number.characters.append(static_cast<char>(u));
  }
  return number;
}

}  // namespace

qsizetype LeadingNumberLength(QStringView text) {
  return LeadingLength(std::u16string_view(text.utf16(), static_cast<size_t>(text.size())));
}

double ReadNumber(QStringView text) {
  NumberCharacters number = CharactersOfNumber(text);
  const qsizetype length = LeadingLength(number.characters);
  if (length == 0) {
    return 0.0;
  }
  number.characters.resize(length);
  // Up to 15 digits with no fraction or exponent: exactly the integer, without the C library.
  const bool sign = number.characters[0] == '+' || number.characters[0] == '-';
  if (length - sign <= 15 && std::all_of(number.characters.begin() + sign, number.characters.end(),
                                         [](char c) { return IsDigit(c); })) {
    int64_t value = 0;
    for (qsizetype i = sign; i < length; ++i) {
      value = value * 10 + (number.characters[i] - '0');
    }
    return number.characters[0] == '-' ? -static_cast<double>(value) : static_cast<double>(value);
  }
  number.characters.append('\0');
  return strtod_l(number.characters.data(), nullptr, CLocale());
}

bool IsWholeNumber(QStringView text) {
  const NumberCharacters number = CharactersOfNumber(text);
  return number.whole && !number.characters.isEmpty() &&
         LeadingLength(number.characters) == number.characters.size();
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

std::optional<int16_t> RoundToInteger(double value) {
  const std::optional<int64_t> rounded = RoundToRange(value, INT16_MIN, INT16_MAX);
  return rounded ? std::optional<int16_t>(static_cast<int16_t>(*rounded)) : std::nullopt;
}

QString FormatNumber(double value) {
  if (value == 0.0 || std::isnan(value)) {
    return QStringLiteral("0");
  }
  // As printf's "%.15G" in the C locale: 15 significant digits, an upper-case exponent.
  // A whole number below 10^15 prints as its digits alone, which the integer form writes faster.
  char buffer[64];
  const bool whole = std::abs(value) < 1e15 && value == std::trunc(value);
  const std::to_chars_result written =
      whole ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<int64_t>(value))
            : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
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
