/*
 * Checks text::DecodeCp932 and text::EncodeCp932 against tables of codes, then checks that every
 * two-byte code reads back the same after a round trip. It also checks that Cp932CanHold and
 * FirstCharacterCp932Lacks name what cannot be written. Reading replaces bytes that are no
 * character with U+FFFD, one byte at a time. Writing picks a single code where several codes read
 * the same.
 */
#include "core/text/Cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CodeCase {
  const char* what;
  std::string bytes;
  std::u16string text;
};

void PrintTo(const CodeCase& c, std::ostream* out) {
  *out << c.what;
}

class Cp932ReadsTest : public testing::TestWithParam<CodeCase> {};

TEST_P(Cp932ReadsTest, DecodesTheCodeAsTheCLibraryDoes) {
  EXPECT_EQ(text::DecodeCp932(GetParam().bytes), GetParam().text);
}

// When a lead byte's next byte is no valid trail, only the lead becomes U+FFFD and the next byte
// is read afresh, so 0x7F, and the pair 0x82 0xA0, survive.
INSTANTIATE_TEST_SUITE_P(
    Codes, Cp932ReadsTest,
    testing::Values(CodeCase{"backslash and tilde stay ASCII", "\\~", u"\\~"},
                    CodeCase{"NUL", std::string("\0", 1), std::u16string(1, u'\0')},
                    CodeCase{"half-width katakana", "\xA1\xB1\xDF", u"｡ｱﾟ"},
                    CodeCase{"kana and kanji", "\x82\xA0\x88\x9F\x98\x9F", u"あ亜弌"},
                    CodeCase{"wave dash reads full-width", "\x81\x60", u"～"},
                    CodeCase{"bytes that are no character", "\x80\xA0\xFD\xFE\xFF",
                             u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
                    CodeCase{"user-defined area", "\xF0\x40\xF9\xFC", u"\uE000\uE757"},
                    CodeCase{"NEC row 13", "\x87\x40\x87\x90", u"①≒"},
                    CodeCase{"NEC-selected IBM", "\xED\x40\xEE\xEF", u"纊ⅰ"},
                    CodeCase{"IBM rows", "\xFA\x40\xFA\x54\xFC\x4B", u"ⅰ￢黑"},
                    CodeCase{"no pair: the lead alone is replaced", "\x81\x7F\x41",
                             u"\uFFFD\u007F"
                             u"A"},
                    CodeCase{"a lead that pairs with no lead before one", "\xEF\x82\xA0",
                             u"\uFFFDあ"},
                    CodeCase{"a lead at the end", "a\x9F", u"a\uFFFD"}));

class Cp932WritesTest : public testing::TestWithParam<CodeCase> {};

TEST_P(Cp932WritesTest, EncodesTheCharacterAsTheCLibraryDoes) {
  EXPECT_EQ(text::EncodeCp932(GetParam().text), GetParam().bytes);
}

// A character with no code becomes '?', a lone surrogate becomes one '?' with the following
// character kept, and a language tag becomes nothing. Where codes are duplicated, the cases fix
// which one is written.
INSTANTIATE_TEST_SUITE_P(
    Codes, Cp932WritesTest,
    testing::Values(
        CodeCase{"Japanese and a backslash", "\x83\x65\x83\x4C\x83\x58\x83\x67\x5C", u"テキスト\\"},
        CodeCase{"yen sign and overline as their look-alikes", "\\~", u"¥‾"},
        CodeCase{"both wave dashes", "\x81\x60\x81\x60", u"〜～"},
        CodeCase{"JIS codes before NEC row 13, NEC row 13 before IBM copies",
                 "\x81\xE0\x81\xE6\x87\x40", u"≒∵①"},
        CodeCase{"IBM rows before the NEC-selected copies", "\xFA\x40\xFA\x5C\x81\xCA", u"ⅰ纊￢"},
        CodeCase{"user-defined area", "\xF0\x40\xF9\xFC", u"\uE000\uE757"},
        CodeCase{"characters CP932 lacks", "a?b?", u"a\u00E9b\U0001F600"},
        CodeCase{"lone surrogates, the next character kept", "?a?b?",
                 u"\xD800"
                 u"a\xDC00"
                 u"b\xD800"},
        CodeCase{"language tags are dropped", "ab", u"a\U000E0001\U000E007Fb"}));

// The round trip compares characters, not bytes: 0xED 0x40 reads as 纊 but is written as 0xFA 0x5C,
// which reads the same.
TEST(Cp932Test, EveryCharacterReadFromACodeIsWrittenAsACodeReadTheSame) {
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
      const std::u16string character = text::DecodeCp932(code);
      // Skips pairs that split into two characters, as a single-byte lead or a bad trail such as
      // 0x7F does, and pairs that read as no character.
      if (character.size() != 1 || character[0] == u'\uFFFD') {
        continue;
      }
      EXPECT_EQ(text::DecodeCp932(text::EncodeCp932(character)), character)
          << std::hex << lead << " " << trail;
    }
  }
}

TEST(Cp932Test, TellsWhichCharacterItLacks) {
  EXPECT_TRUE(text::Cp932CanHold(u"①Ⅹ㈱髙﨑ｱ\\~"));
  EXPECT_TRUE(text::FirstCharacterCp932Lacks(u"①Ⅹ㈱髙﨑").empty());
  // "¥" is written, but as a backslash, which reads back otherwise.
  EXPECT_FALSE(text::Cp932CanHold(u"¥"));
  // The first lacking character is returned whole, so 😀 or a language tag comes back as both of
  // its surrogate units.
  const std::u16string text = u"あé😀";
  EXPECT_EQ(text::FirstCharacterCp932Lacks(text), u"é");
  EXPECT_EQ(text::FirstCharacterCp932Lacks(u"あ😀é"), u"😀");
  EXPECT_EQ(text::FirstCharacterCp932Lacks(u"あ\U000E0001"), u"\U000E0001");
}

}  // namespace
