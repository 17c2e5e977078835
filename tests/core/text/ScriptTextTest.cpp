/*
 * Checks how script bytes become UTF-16 text. DecodeScript picks a form from a byte-order mark or
 * from the bytes themselves and reports which form it chose. DecodeScriptIn reads in a given form
 * without looking for a mark. DecodeTextFile takes UTF-8 only after its mark, and LineViews splits
 * text into views of its lines.
 */
#include "core/text/ScriptText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ScriptTextCase {
  const char* what;
  std::string bytes;
  std::u16string text;
  text::ScriptForm form;
};

void PrintTo(const ScriptTextCase& c, std::ostream* out) {
  *out << c.what;
}

class ScriptFormTest : public testing::TestWithParam<ScriptTextCase> {};

TEST_P(ScriptFormTest, ReadsEachFormAuthorsSaveScriptsIn) {
  const text::DecodedScript decoded = text::DecodeScript(GetParam().bytes);
  EXPECT_EQ(decoded.text, GetParam().text);
  EXPECT_EQ(decoded.form, GetParam().form);
}

using text::ScriptForm;

// Without a mark, valid UTF-8 still reads as CP932 when CP932 reads it whole, as the katakana case
// shows, but reads as UTF-8 when CP932 cannot, as with 0xC2 0xA0. In the marked error case each
// byte of a bad sequence gives one U+FFFD: 3 for the overlong form, 3 for the surrogate and 4 for
// the code past U+10FFFF make 10.
INSTANTIATE_TEST_SUITE_P(
    Forms, ScriptFormTest,
    testing::Values(
        ScriptTextCase{"UTF-16 LE", std::string("\xFF\xFE\x42\x30\r\0\n\0", 8), u"あ\r\n",
                       ScriptForm::Utf16},
        ScriptTextCase{"UTF-16 BE", std::string("\xFE\xFF\x30\x42\0\n", 6), u"あ\n",
                       ScriptForm::Utf16},
        ScriptTextCase{"UTF-16 keeps lone surrogates", std::string("\xFF\xFE\x00\xD8\x41\x00", 6),
                       u"\xD800"
                       u"A",
                       ScriptForm::Utf16},
        ScriptTextCase{"UTF-16 cut in a unit", std::string("\xFE\xFF\x30\x42\x30", 5), u"あ\uFFFD",
                       ScriptForm::Utf16},
        ScriptTextCase{"UTF-8 with BOM", "\xEF\xBB\xBF\xE3\x81\x82", u"あ", ScriptForm::Utf8},
        ScriptTextCase{"UTF-8 with BOM, cut, overlong and surrogate forms",
                       "\xEF\xBB\xBF"
                       "\xE0\x80\xAF\xED\xA0\x80\xF4\x90\x80\x80"
                       "a\xE3\x81",
                       u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
                       u"a\uFFFD\uFFFD",
                       ScriptForm::Utf8},
        ScriptTextCase{"UTF-8 with BOM and a four-byte character",
                       "\xEF\xBB\xBF\xF0\x9F\x98\x80\xEF\xBF\xBE", u"😀\uFFFE", ScriptForm::Utf8},
        ScriptTextCase{"UTF-8 without BOM", "\xE3\x81\x82\r\n", u"あ\r\n", ScriptForm::Utf8},
        ScriptTextCase{"CP932 katakana that is valid UTF-8", "\xCF\xB2\xC6\xB0", u"ﾏｲﾆｰ",
                       ScriptForm::Cp932},
        ScriptTextCase{"UTF-8 of two-byte characters CP932 cannot read", "\xC2\xA0", u"\u00A0",
                       ScriptForm::Utf8},
        ScriptTextCase{"UTF-8 surrogate form is no UTF-8", "\xED\xA0\x80", u"\u605D\uFFFD",
                       ScriptForm::Cp932},
        ScriptTextCase{"ASCII", "<PTO>\\", u"<PTO>\\", ScriptForm::Cp932}));

TEST(DecodeScriptInTest, ReadsBytesInAFormTheyBearNoMarkOf) {
  // Unmarked UTF-16 is read little-endian: 'a' (0x61) is the low byte and 'b' (0x62) the high one.
  EXPECT_EQ(text::DecodeScriptIn("ab", ScriptForm::Utf16), u"\u6261");
  // A lone byte that cannot fill a unit becomes one U+FFFD.
  EXPECT_EQ(text::DecodeScriptIn("a", ScriptForm::Utf16), u"\uFFFD");
  EXPECT_EQ(text::DecodeScriptIn("\xE3\x81\x82", ScriptForm::Utf8), u"あ");
  // A UTF-8 mark is not stripped when reading CP932: 0xEF alone is replaced, then 0xBB and 0xBF
  // read as half-width katakana.
  EXPECT_EQ(text::DecodeScriptIn("\xEF\xBB\xBF\x82\xA0", ScriptForm::Cp932), u"\uFFFDｻ\uFF7Fあ");
}

TEST(TextFileTest, ReadsUtf8AfterItsMarkElseCp932) {
  EXPECT_EQ(text::DecodeTextFile("\xEF\xBB\xBF\xE3\x81\x82"), u"あ");
  EXPECT_EQ(text::DecodeTextFile("\x82\xA0"), u"あ");
  // Two bytes of the three-byte mark are no mark, so CP932 reads them.
  EXPECT_EQ(text::DecodeTextFile("\xEF\xBB"), u"\uFFFDｻ");
}

struct LinesCase {
  std::u16string text;
  std::vector<std::u16string_view> lines;
};

class LineViewsTest : public testing::TestWithParam<LinesCase> {};

TEST_P(LineViewsTest, EndsLinesAtCrLfLoneCrAndLoneLf) {
  EXPECT_EQ(text::LineViews(GetParam().text), GetParam().lines);
}

// A line ending closes a line without opening one, so a trailing ending adds no empty line and
// empty text has no lines. In the third case LF, a lone CR and CR LF each end one empty line.
INSTANTIATE_TEST_SUITE_P(Cases, LineViewsTest,
                         testing::Values(LinesCase{u"a\r\nb\nc\rd", {u"a", u"b", u"c", u"d"}},
                                         LinesCase{u"a\r\n\r\n", {u"a", u""}},
                                         LinesCase{u"\n\r\r\n", {u"", u"", u""}},
                                         LinesCase{u"a", {u"a"}}, LinesCase{u"", {}}));

}  // namespace
