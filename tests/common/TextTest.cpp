/*
 * Tests CP932 decoding and encoding, text-file and script decoding with the choice of UTF-16,
 * UTF-8 or CP932, line splitting and command-field cutting. StreamedThroughIconv acts as the
 * reference decoder: it converts with iconv in one pass and replaces each byte where iconv stops,
 * and DecodeCp932 must match it on every pair of bytes.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>

#include "common/Cp932.h"
#include "common/Fields.h"

namespace {

TEST(Cp932Test, DecodesJapaneseAndTheBackslashAsBackslash) {
  // "テキスト\" in CP932: 0x5C stays a backslash, unlike in Shift_JIS.
  const std::string bytes = "\x83\x65\x83\x4C\x83\x58\x83\x67\x5C";
  EXPECT_EQ(DecodeCp932(bytes), QStringLiteral("テキスト\\"));
  EXPECT_EQ(EncodeCp932(QStringLiteral("テキスト\\")), bytes);
}

TEST(Cp932Test, RoundTripsNecAndIbmCharacters) {
  const QString text = QStringLiteral("①Ⅹ㈱髙﨑");
  EXPECT_EQ(DecodeCp932(EncodeCp932(text)), text);
}

TEST(Cp932Test, InvalidBytesBecomeReplacementCharactersAndDecodingGoesOn) {
  // 0x81 0x20 is no valid pair, so only 0x81 is replaced and decoding goes on from 0x20, which
  // stays a space. A lead byte at the end of the input also becomes U+FFFD.
  EXPECT_EQ(DecodeCp932(std::string("a\x81") + "\x20" + "b"), QStringLiteral("a\uFFFD b"));
  EXPECT_EQ(DecodeCp932("ab\x82"), QStringLiteral("ab\uFFFD"));
}

// iconv reading CP932 in one stream, replacing each byte where it stops: what DecodeCp932 must
// give for any bytes.
QString StreamedThroughIconv(const std::string& bytes) {
  iconv_t cd = iconv_open("UTF-16LE", "CP932");
  std::u16string out;
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  while (inLeft > 0) {
    // The output buffer holds 1024 UTF-16 units; E2BIG just means it is full, and the loop appends
    // what was written and calls iconv again.
    char16_t buffer[1024];
    char* outPtr = reinterpret_cast<char*>(buffer);
    size_t outLeft = sizeof buffer;
    const size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    // The number of units written is the bytes used divided by two: if 6 bytes were written, 3
    // units are appended.
    out.append(buffer, (sizeof buffer - outLeft) / 2);
    if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
      // On a byte iconv cannot read, one U+FFFD is added, exactly one byte is skipped, and the
      // shift state is reset before going on.
      out.push_back(u'\uFFFD');
      ++in;
      --inLeft;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return QString::fromStdU16String(out);
}

TEST(Cp932Test, DecodesEveryByteAndEveryPairAsIconvDoes) {
  std::string bytes;
  // The 65536 pairs are each followed by '\n', so a lead byte in second place meets a newline; all
  // are decoded in one call.
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      bytes += {static_cast<char>(first), static_cast<char>(second), '\n'};
    }
  }
  bytes += '\x81';  // a lead byte at the very end
  EXPECT_EQ(DecodeCp932(bytes), StreamedThroughIconv(bytes));
}

TEST(Cp932Test, UnencodableCharactersBecomeQuestionMarks) {
  // é has no CP932 code, and the emoji, a surrogate pair, becomes one '?' rather than two.
  EXPECT_EQ(EncodeCp932(QStringLiteral("a\u00E9b")), "a?b");
  EXPECT_EQ(EncodeCp932(QString::fromUtf8("x\xF0\x9F\x98\x80y")), "x?y");
}

TEST(TextFileTest, Utf8ByteOrderMarkSelectsUtf8) {
  // With a UTF-8 byte-order mark the bytes are read as UTF-8; without it, "\x82\xA0" is read as
  // CP932 あ.
  EXPECT_EQ(DecodeTextFile("\xEF\xBB\xBF\xE3\x81\x82"), QStringLiteral("あ"));
  EXPECT_EQ(DecodeTextFile("\x82\xA0"), QStringLiteral("あ"));
}

struct ScriptTextCase {
  const char* what;
  std::string bytes;
  const char16_t* text;
  ScriptForm form;
};

// Makes failure messages show the case's description instead of its raw bytes.
void PrintTo(const ScriptTextCase& c, std::ostream* out) {
  *out << c.what;
}

class ScriptTextTest : public testing::TestWithParam<ScriptTextCase> {};

TEST_P(ScriptTextTest, ReadsEachFormAuthorsSaveScriptsIn) {
  const DecodedScript decoded = DecodeScript(GetParam().bytes);
  EXPECT_EQ(decoded.text, QString::fromUtf16(GetParam().text));
  EXPECT_EQ(decoded.form, GetParam().form);
}

// Strings holding NUL bytes are built with explicit lengths so they are not cut at the first NUL.
// A UTF-16 file ending in half a unit gets U+FFFD. UTF-8 is chosen by a byte-order mark, by
// two-byte sequences CP932 cannot read, or by a three-byte character. ASCII, overlong forms and
// empty input are CP932.
INSTANTIATE_TEST_SUITE_P(
    Forms, ScriptTextTest,
    testing::Values(
        ScriptTextCase{"UTF-16 LE with BOM", std::string("\xFF\xFE\x42\x30\r\0\n\0<\0", 10),
                       u"あ\r\n<", ScriptForm::Utf16},
        ScriptTextCase{"UTF-16 BE with BOM", std::string("\xFE\xFF\x30\x42\0\n", 6), u"あ\n",
                       ScriptForm::Utf16},
        ScriptTextCase{"UTF-16 cut in a character", std::string("\xFF\xFE\x42\x30\x41", 5),
                       u"あ\uFFFD", ScriptForm::Utf16},
        ScriptTextCase{"UTF-8 without BOM", "\xE3\x81\x82\r\n", u"あ\r\n", ScriptForm::Utf8},
        ScriptTextCase{"UTF-8 with BOM", "\xEF\xBB\xBF\xE3\x81\x82", u"あ", ScriptForm::Utf8},
        ScriptTextCase{"UTF-8 with BOM but broken",
                       "\xEF\xBB\xBF"
                       "a\xE3\x81",
                       u"a\uFFFD\uFFFD", ScriptForm::Utf8},
        ScriptTextCase{"CP932", "\x83\x65\x83\x4C\x83\x58\x83\x67", u"テキスト", ScriptForm::Cp932},
        // "ﾃｩ" in CP932 is also the valid UTF-8 of "é"; CP932 that is not valid UTF-8
        // stays CP932 even where a part of it would be.
        ScriptTextCase{"CP932 with a UTF-8-like pair", "\xC3\xA9\x82\xA0", u"ﾃｩあ",
                       ScriptForm::Cp932},
        // Half-width katakana in CP932 can be valid UTF-8 as a whole ("ﾏｲﾆｰ" reads as "ϲư"):
        // with no character of three bytes and valid CP932, the file is CP932.
        ScriptTextCase{"CP932 katakana that is valid UTF-8", "\xCF\xB2\xC6\xB0\r\n", u"ﾏｲﾆｰ\r\n",
                       ScriptForm::Cp932},
        ScriptTextCase{"UTF-8 of two-byte characters CP932 cannot read", "\xC2\xA0\xC2\xA0",
                       u"\u00A0\u00A0", ScriptForm::Utf8},
        ScriptTextCase{"UTF-8 with one three-byte character", "\xCF\xB2\xE3\x81\x82", u"\u03F2あ",
                       ScriptForm::Utf8},
        ScriptTextCase{"ASCII", "<PTO>\\", u"<PTO>\\", ScriptForm::Cp932},
        ScriptTextCase{"UTF-8 overlong form is no UTF-8", "\xC0\xAF", u"ﾀｯ", ScriptForm::Cp932},
        ScriptTextCase{"empty", "", u"", ScriptForm::Cp932}));

TEST(TextFileTest, SplitsAtCrLfLoneCrAndLoneLf) {
  // A final line break opens no empty last line, so "a\r\n\r\n" gives two lines, and an empty text
  // gives no lines at all.
  EXPECT_EQ(SplitLines(QStringLiteral("a\r\nb\nc\rd")), (QStringList{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines(QStringLiteral("a\r\n\r\n")), (QStringList{"a", ""}));
  EXPECT_EQ(SplitLines(QStringLiteral("a")), (QStringList{"a"}));
  EXPECT_TRUE(SplitLines(QString()).isEmpty());
}

struct FieldCase {
  const char* line;
  int n;
  const char* field;
};

class FieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldTest, CutsTheFieldBetweenSeparators) {
  EXPECT_EQ(CommandField(QString::fromUtf8(GetParam().line), GetParam().n).toString().toStdString(),
            GetParam().field);
}

// Fields are counted after the command name and each must end with ':'. An index past the last
// complete field reads that field, so "<SetFlag:9:>" field 1 gives "9". "<X:only>" has no complete
// field and gives "".
INSTANTIATE_TEST_SUITE_P(Cases, FieldTest,
                         testing::Values(FieldCase{"<SetFlag:9:0:>", 0, "9"},
                                         FieldCase{"<SetFlag:9:0:>", 1, "0"},
                                         // Missing fields read as the last complete one.
                                         FieldCase{"<SetFlag:9:>", 1, "9"},
                                         FieldCase{"<SetFlag:9:0:>", 5, "0"},
                                         FieldCase{"<PTO>", 0, ""}, FieldCase{"<X:only>", 0, ""},
                                         FieldCase{"<Jump to :5:>", 0, "5"},
                                         FieldCase{"a::b:", 0, ""}, FieldCase{"a::b:", 1, "b"}));

// The index starts with '!', so field 0 is "3"; "!!" holds an empty field 3, and field 6 is "500".
TEST(FieldTest, IndexFieldsUseTheirOwnSeparator) {
  const QString index = QStringLiteral("!3!a.gif!500!!b.mid!300!500!");
  EXPECT_EQ(SplitField(index, u'!', 0), u"3");
  EXPECT_EQ(SplitField(index, u'!', 3), u"");
  EXPECT_EQ(SplitField(index, u'!', 6), u"500");
}

}  // namespace
