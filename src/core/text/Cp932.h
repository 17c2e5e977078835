#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text in the Japanese ANSI code page (CP932), read and written exactly as the C library's
// converter does, by tables made from it (Cp932Table.h).

namespace text {

// Decodes CP932 bytes. A byte sequence that is not CP932 becomes U+FFFD and decoding goes on
// one byte later, so no byte is silently dropped. Bytes 0x80, 0xA0 and 0xFD to 0xFF are no
// character; the user-defined area F040 to F9FC reads as U+E000 to U+E757.
std::u16string DecodeCp932(std::string_view bytes);

// Decodes CP932 bytes as above into out, which has room for bytes.size() units (no byte gives
// more than one); returns how many units it wrote.
size_t DecodeCp932(std::string_view bytes, char16_t* out);

// Whether every byte of bytes reads as a CP932 character or a part of one, so that decoding
// gives no U+FFFD (no code reads as U+FFFD).
bool IsCp932(std::string_view bytes);

// Encodes text as CP932. A character that CP932 cannot hold becomes "?", a lone surrogate
// included. Where several codes read as one character it is written as the converter writes it:
// as its JIS X 0208 code, else its NEC row 13 code, else its IBM extension code rather than the
// NEC-selected copy of it. A few characters are written as a look-alike ("¥" as "\", "‾" as
// "~"), and language tags (U+E0000 to U+E007F) as nothing.
std::string EncodeCp932(std::u16string_view text);

// Whether CP932 holds every character of text, so that encoding and decoding gives it back.
bool Cp932CanHold(std::u16string_view text);

// The first character of text that CP932 cannot hold (both halves of a surrogate pair), as a
// part of text; empty when CP932 holds them all.
std::u16string_view FirstCharacterCp932Lacks(std::u16string_view text);

}  // namespace text
