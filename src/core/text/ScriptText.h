#pragma once

#include <string>
#include <string_view>
#include <vector>

// The forms script-like files are saved in, and their lines.

namespace text {

// Decodes a text file's bytes: UTF-8 when they start with a UTF-8 byte-order mark (which is not
// part of the text), else CP932.
std::u16string DecodeTextFile(std::string_view bytes);

// The form a script's bytes were read in.
enum class ScriptForm { Cp932, Utf8, Utf16 };

struct DecodedScript {
  std::u16string text;
  ScriptForm form;
};

// The form authors saved a script's bytes in: UTF-16 when they start with a UTF-16 byte-order
// mark (either byte order), UTF-8 when they start with a UTF-8 byte-order mark, or are valid
// UTF-8 with more than ASCII and either hold a character of three or four bytes or cannot be
// read as CP932; else CP932 (so half-width katakana in CP932 that happen to be valid UTF-8 stay
// CP932).
ScriptForm ScriptFormOf(std::string_view bytes);

// Decodes a script's bytes in the form given, its byte-order mark left out (UTF-16 without a
// mark reads as little-endian). Nothing is reported: each form simply reads.
std::u16string DecodeScriptIn(std::string_view bytes, ScriptForm form);

// Decodes a script in the form it was saved in.
DecodedScript DecodeScript(std::string_view bytes);

// The lines of text, as views into it. CR LF, a lone CR and a lone LF each end a line; a line
// end at the very end of the text does not start another line.
std::vector<std::u16string_view> LineViews(std::u16string_view text);

}  // namespace text
