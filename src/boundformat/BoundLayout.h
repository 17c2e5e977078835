#pragma once

#include <QString>
#include <cstddef>
#include <string_view>

#include "common/Fields.h"

// The layout of a bound executable: the player program file (the kernel), then the index text
// (begin marker, index body, end marker), then the data area holding every entry's stored
// contents in index order.

// The 28 bytes in front of the index body, and the 28 bytes behind it.
inline constexpr std::string_view kBeginMarker = "Now Begin File Index Header!";
inline constexpr std::string_view kEndMarker = "The end of File Index Header";

// The index text, both markers included, takes at most this many bytes.
inline constexpr size_t kMaxIndexTextLength = 10240;
// The data area is longer than this many bytes.
inline constexpr size_t kDataAreaMustExceed = 10240;
// A reader takes this many bytes, from the begin marker's final "!" on, as the index text.
inline constexpr size_t kIndexWindowLength = 10240;

// The index body separates its fields with "!". Field 0 is the number of entries; entry k (from
// 0) has its name in field 3k + 1, its length in field 3k + 2 and its data offset in field 3k + 3.
inline constexpr char kFieldEnd = '!';
inline QString IndexField(const QString& text, int n) {
  return SplitField(text, u'!', n).toString();
}
constexpr int NameField(int k) {
  return 3 * k + 1;
}
constexpr int LengthField(int k) {
  return 3 * k + 2;
}
constexpr int OffsetField(int k) {
  return 3 * k + 3;
}
