#include "core/text/Cp932.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/text/Cp932Table.h"

namespace text {

namespace {

using namespace cp932;

constexpr char16_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The code each character of the first plane is written as (kNoCode: none), built while
// compiling from the tables: the lowest code that reads as it, unless the table says otherwise.
constexpr std::array<uint16_t, 0x10000> kCodes = [] {
  std::array<uint16_t, 0x10000> codes{};
  codes.fill(kNoCode);
  for (unsigned byte = 0; byte < 256; ++byte) {
    const char16_t single = kSingleBytes[byte];
    if (single != kNoCharacter && single != kLeadByte && codes[single] == kNoCode) {
      codes[single] = static_cast<uint16_t>(byte);
    }
  }
  for (unsigned lead = 0; lead < 256; ++lead) {
    const TrailRange range = kTrailRanges[lead];
    for (unsigned trail = range.first; trail <= range.last; ++trail) {
      const char16_t pair = kPairs[range.start + trail - range.first];
      if (pair != kNoCharacter && codes[pair] == kNoCode) {
        codes[pair] = static_cast<uint16_t>(lead << 8 | trail);
      }
    }
  }
  for (const WrittenAs& written : kWrittenOtherwise) {
    codes[written.character] = written.code;
  }
  return codes;
}();

// What a lead byte and the byte after it read as, or kNoCharacter.
char16_t Pair(unsigned char lead, unsigned char trail) {
  const TrailRange range = kTrailRanges[lead];
  if (trail < range.first || trail > range.last) {
    return kNoCharacter;
  }
  return kPairs[range.start + trail - range.first];
}

// Reads bytes character by character, handing each to read; a byte sequence that is not CP932
// is handed as U+FFFD and reading goes on one byte later.
template <typename Read>
void ReadCharacters(std::string_view bytes, Read read) {
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = in + bytes.size();
  while (in < end) {
    const char16_t single = kSingleBytes[*in];
    if (single != kLeadByte) {
      read(single == kNoCharacter ? kReplacement : single);
      ++in;
      continue;
    }
    const char16_t pair = in + 1 < end ? Pair(in[0], in[1]) : kNoCharacter;
    if (pair == kNoCharacter) {
      read(kReplacement);  // the lead byte alone; the next byte reads afresh
      ++in;
    } else {
      read(pair);
      in += 2;
    }
  }
}

bool WrittenAsNothing(char32_t character) {
  return std::any_of(kWrittenAsNothing.begin(), kWrittenAsNothing.end(),
                     [character](const CharacterRange& range) {
                       return character >= range.first && character <= range.last;
                     });
}

}  // namespace

std::u16string DecodeCp932(std::string_view bytes) {
  std::u16string text(bytes.size(), u'\0');
  text.resize(DecodeCp932(bytes, text.data()));
  return text;
}

size_t DecodeCp932(std::string_view bytes, char16_t* out) {
  char16_t* const start = out;
  ReadCharacters(bytes, [&out](char16_t character) { *out++ = character; });
  return static_cast<size_t>(out - start);
}

bool IsCp932(std::string_view bytes) {
  bool valid = true;
  ReadCharacters(bytes,
                 [&valid](char16_t character) { valid = valid && character != kReplacement; });
  return valid;
}

std::string EncodeCp932(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (size_t k = 0; k < text.size(); ++k) {
    const char16_t unit = text[k];
    if (IsHighSurrogate(unit) && k + 1 < text.size() && IsLowSurrogate(text[k + 1])) {
      const char32_t character = 0x10000 + ((unit - 0xD800) << 10) + (text[k + 1] - 0xDC00);
      ++k;
      if (!WrittenAsNothing(character)) {
        bytes.push_back('?');
      }
      continue;
    }
    const uint16_t code = kCodes[unit];
    if (code == kNoCode) {
      bytes.push_back('?');  // also a lone surrogate, which kCodes holds no code for
    } else if (code < 0x100) {
      bytes.push_back(static_cast<char>(code));
    } else {
      bytes.push_back(static_cast<char>(code >> 8));
      bytes.push_back(static_cast<char>(code & 0xFF));
    }
  }
  return bytes;
}

bool Cp932CanHold(std::u16string_view text) {
  return DecodeCp932(EncodeCp932(text)) == text;
}

std::u16string_view FirstCharacterCp932Lacks(std::u16string_view text) {
  if (Cp932CanHold(text)) {
    return {};  // the usual case, in one pass
  }
  for (size_t k = 0; k < text.size();) {
    const size_t length =
        IsHighSurrogate(text[k]) && k + 1 < text.size() && IsLowSurrogate(text[k + 1]) ? 2 : 1;
    const std::u16string_view character = text.substr(k, length);
    if (!Cp932CanHold(character)) {
      return character;
    }
    k += length;
  }
  return {};
}

}  // namespace text
