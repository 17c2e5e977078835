#pragma once

#include <string>
#include <string_view>

// Reading the Unicode forms text files are saved in.

namespace text {

// Decodes UTF-8. Bytes that do not start a well-formed sequence (a cut, overlong or surrogate
// form, or one beyond U+10FFFF) give U+FFFD each, one for the first byte, and decoding goes on
// with the next byte. Noncharacters and a byte-order mark are characters like any other.
std::u16string DecodeUtf8(std::string_view bytes);

// Whether bytes are well-formed UTF-8 throughout, so that DecodeUtf8 replaces none of them.
bool IsUtf8(std::string_view bytes);

// Decodes UTF-16 in the given byte order. Units pass as they are, lone surrogates included; a
// last byte that makes no unit gives U+FFFD.
std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian);

}  // namespace text
