#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Numbers as scripts write them.

// Reads a number the way scripts do: blanks anywhere are ignored, then the longest leading
// decimal number (sign, digits, fraction, exponent) is taken; a text without one reads as 0.
double ReadNumber(QStringView text);

// The length of the longest leading decimal number of text (no blanks removed); 0 when none.
qsizetype LeadingNumberLength(QStringView text);

// Whether the whole text, blanks aside, is one number as ReadNumber reads it.
bool IsWholeNumber(QStringView text);

// Rounds to the nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
double RoundHalfEven(double value);

// The rounded value when it fits in [low, high], else nothing.
std::optional<int64_t> RoundToRange(double value, int64_t low, int64_t high);

// The value rounded to the 16-bit integer that scripts use (-32768 to 32767), or nothing when
// it lies outside.
std::optional<int16_t> RoundToInteger(double value);

// Writes a number: "-" before negative numbers, no leading blank, a decimal point only for
// fractions, no zero before the point (0.5 is ".5"), at most 15 significant digits.
QString FormatNumber(double value);
