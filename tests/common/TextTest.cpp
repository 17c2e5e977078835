#include <gtest/gtest.h>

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
  EXPECT_EQ(DecodeCp932(std::string("a\x81") + "\x20" + "b"), QStringLiteral("a\uFFFD b"));
  EXPECT_EQ(DecodeCp932("ab\x82"), QStringLiteral("ab\uFFFD"));
}

TEST(Cp932Test, UnencodableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(EncodeCp932(QStringLiteral("a\u00E9b")), "a?b");
  EXPECT_EQ(EncodeCp932(QString::fromUtf8("x\xF0\x9F\x98\x80y")), "x?y");
}

TEST(TextFileTest, Utf8ByteOrderMarkSelectsUtf8) {
  EXPECT_EQ(DecodeTextFile("\xEF\xBB\xBF\xE3\x81\x82"), QStringLiteral("あ"));
  EXPECT_EQ(DecodeTextFile("\x82\xA0"), QStringLiteral("あ"));
}

TEST(TextFileTest, SplitsAtCrLfLoneCrAndLoneLf) {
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
  EXPECT_EQ(CommandField(QString::fromUtf8(GetParam().line), GetParam().n).toStdString(),
            GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldTest,
                         testing::Values(FieldCase{"<SetFlag:9:0:>", 0, "9"},
                                         FieldCase{"<SetFlag:9:0:>", 1, "0"},
                                         // Missing fields read as the last complete one.
                                         FieldCase{"<SetFlag:9:>", 1, "9"},
                                         FieldCase{"<SetFlag:9:0:>", 5, "0"},
                                         FieldCase{"<PTO>", 0, ""}, FieldCase{"<X:only>", 0, ""},
                                         FieldCase{"<Jump to :5:>", 0, "5"},
                                         FieldCase{"a::b:", 0, ""}, FieldCase{"a::b:", 1, "b"}));

TEST(FieldTest, IndexFieldsUseTheirOwnSeparator) {
  const QString index = QStringLiteral("!3!a.gif!500!!b.mid!300!500!");
  EXPECT_EQ(SplitField(index, u'!', 0), "3");
  EXPECT_EQ(SplitField(index, u'!', 3), "");
  EXPECT_EQ(SplitField(index, u'!', 6), "500");
}

}  // namespace
