#include "core/text/ScriptText.h"

#include "core/text/Cp932.h"
#include "core/text/Unicode.h"

namespace text {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

// How bytes look as UTF-8: whether they follow its patterns of lead and continuation bytes and
// hold a character beyond ASCII, and whether one of those takes three or four bytes. Overlong
// forms and the like still pass: only a decoder rules on them.
struct Utf8Shape {
  bool beyondAscii = false;
  bool longSequence = false;
};

Utf8Shape Utf8ShapeOf(std::string_view bytes) {
  Utf8Shape shape;
  for (size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    if (length == 0 || i + length > bytes.size()) {
      return {};
    }
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(bytes[i + k]) >> 6) != 0x2) {
        return {};
      }
    }
    shape.beyondAscii = shape.beyondAscii || length > 1;
    shape.longSequence = shape.longSequence || length > 2;
    i += length;
  }
  return shape;
}

}  // namespace

std::u16string DecodeTextFile(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) {
    return DecodeUtf8(bytes.substr(kUtf8Mark.size()));
  }
  return DecodeCp932(bytes);
}

ScriptForm ScriptFormOf(std::string_view bytes) {
  if (bytes.starts_with(kUtf16LittleEndianMark) || bytes.starts_with(kUtf16BigEndianMark)) {
    return ScriptForm::Utf16;
  }
  if (bytes.starts_with(kUtf8Mark)) {
    return ScriptForm::Utf8;
  }
  // Japanese text in UTF-8 takes three bytes a character, which CP932 text almost never matches;
  // but a few two-byte UTF-8 characters are also valid CP932 (half-width katakana: "ﾏｲ" is CF B2).
  // So valid UTF-8 is taken as UTF-8 when it holds a sequence of three or four bytes, or when
  // CP932 cannot read it; otherwise it is CP932. Most CP932 files fail the quick test of the byte
  // patterns within their first characters.
  const Utf8Shape shape = Utf8ShapeOf(bytes);
  if (!shape.beyondAscii || !IsUtf8(bytes)) {
    return ScriptForm::Cp932;
  }
  return shape.longSequence || !IsCp932(bytes) ? ScriptForm::Utf8 : ScriptForm::Cp932;
}

std::u16string DecodeScriptIn(std::string_view bytes, ScriptForm form) {
  switch (form) {
    case ScriptForm::Utf16: {
      const bool bigEndian = bytes.starts_with(kUtf16BigEndianMark);
      const bool marked = bigEndian || bytes.starts_with(kUtf16LittleEndianMark);
      return DecodeUtf16(bytes.substr(marked ? 2 : 0), bigEndian);
    }
    case ScriptForm::Utf8:
      return DecodeUtf8(bytes.substr(bytes.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0));
    case ScriptForm::Cp932:
      break;
  }
  return DecodeCp932(bytes);
}

DecodedScript DecodeScript(std::string_view bytes) {
  const ScriptForm form = ScriptFormOf(bytes);
  return {DecodeScriptIn(bytes, form), form};
}

std::vector<std::u16string_view> LineViews(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  size_t start = 0;
  const size_t n = text.size();
  for (size_t i = 0; i < n; ++i) {
    const char16_t c = text[i];
    if (c == u'\r' || c == u'\n') {
      lines.push_back(text.substr(start, i - start));
      if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') {
        ++i;
      }
      start = i + 1;
    }
  }
  if (start < n) {
    lines.push_back(text.substr(start));
  }
  return lines;
}

}  // namespace text
