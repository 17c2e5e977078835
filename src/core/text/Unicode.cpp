/*
 * Turns UTF-8 and UTF-16 bytes into UTF-16 text and tests bytes for well-formed UTF-8. ReadUtf8
 * serves both the decoder and the test, so they accept the same sequences. A sequence it rejects
 * costs one byte, which the decoder writes as U+FFFD before it goes on at the next byte.
 */
#include "core/text/Unicode.h"

#include <cstdint>

namespace text {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The character of the well-formed UTF-8 sequence at the start of bytes and its length, or a
// length of 0 when none starts there.
struct Utf8Sequence {
  char32_t character;
  size_t length;
};

Utf8Sequence ReadUtf8(const unsigned char* bytes, size_t available) {
  const unsigned char lead = bytes[0];
  if (lead < 0x80) {
    return {lead, 1};
  }
  size_t length = 0;
  char32_t character = 0;
  char32_t lowest = 0;
  // Leads 0xC0 and 0xC1 could only begin overlong two-byte forms, and leads above 0xF4 could only
  // begin characters beyond U+10FFFF, so these fall to the failing branch.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, character = lead & 0x1F, lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, character = lead & 0x0F, lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, character = lead & 0x07, lowest = 0x10000;
  } else {
    return {0, 0};
  }
  // A sequence cut short by the end of the input fails as a whole.
  if (available < length) {
    return {0, 0};
  }
  for (size_t k = 1; k < length; ++k) {
    if (!IsContinuation(bytes[k])) {
      return {0, 0};
    }
    character = character << 6 | (bytes[k] & 0x3F);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  // lowest rejects overlong forms: E0 80 80 builds 0, which is below 0x800. ED A0 80 builds U+D800
  // and fails as a surrogate.
  if (character < lowest || surrogate || character > 0x10FFFF) {
    return {0, 0};
  }
  return {character, length};
}

}  // namespace

std::u16string DecodeUtf8(std::string_view bytes) {
  std::u16string text;
  // Every byte gives at most one UTF-16 unit.
  text.reserve(bytes.size());
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t left = bytes.size();
  while (left > 0) {
    const Utf8Sequence sequence = ReadUtf8(in, left);
    if (sequence.length == 0) {
      text.push_back(kReplacement);
      ++in;
      --left;
      continue;
    }
    if (sequence.character > 0xFFFF) {
      // For example, U+1F600 gives beyond = 0xF600, which becomes the units D83D and DE00.
      const char32_t beyond = sequence.character - 0x10000;
      text.push_back(static_cast<char16_t>(0xD800 + (beyond >> 10)));
      text.push_back(static_cast<char16_t>(0xDC00 + (beyond & 0x3FF)));
    } else {
      text.push_back(static_cast<char16_t>(sequence.character));
    }
    in += sequence.length;
    left -= sequence.length;
  }
  return text;
}

bool IsUtf8(std::string_view bytes) {
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  for (size_t left = bytes.size(); left > 0;) {
    const size_t length = ReadUtf8(in, left).length;
    if (length == 0) {
      return false;
    }
    in += length;
    left -= length;
  }
  return true;
}

std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  std::u16string text;
  // The extra unit leaves room for the U+FFFD that an odd last byte adds.
  text.reserve(bytes.size() / 2 + 1);
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  for (size_t k = 0; k + 1 < bytes.size(); k += 2) {
    const unsigned first = in[k];
    const unsigned second = in[k + 1];
    text.push_back(static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first));
  }
  // An odd last byte is half a unit and reads as U+FFFD.
  if (bytes.size() % 2 != 0) {
    text.push_back(kReplacement);
  }
  return text;
}

}  // namespace text
