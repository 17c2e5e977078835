/*
 * Tests the script number rules: ReadNumber reads the longest leading number after removing
 * blanks, RoundHalfEven and RoundToRange round, and FormatNumber writes numbers with no leading
 * zero and 15 significant digits. One test repeats these under a locale with a decimal comma,
 * using CommaLocale, to show the point is used whatever the locale.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CommaLocale.h"
#include "common/ScriptNumber.h"

namespace {

struct ReadCase {
  const char16_t* text;
  double value;
};

class ReadNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsTheLongestLeadingNumberAfterRemovingBlanks) {
  EXPECT_DOUBLE_EQ(ReadNumber(QString::fromUtf16(GetParam().text)), GetParam().value);
}

// Blanks are removed anywhere, so " 1 2 " reads 12. An exponent with no digits is left off, so
// "3e+" reads 3. A second point ends the number, so "1.2.3" reads 1.2. A full-width "９" is no
// digit and reads 0, as does "--3".
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNumberTest,
    testing::Values(ReadCase{u"12", 12}, ReadCase{u" 1 2 ", 12}, ReadCase{u"-3", -3},
                    ReadCase{u"+4", 4}, ReadCase{u".5", 0.5}, ReadCase{u"-.5", -0.5},
                    ReadCase{u"5.", 5}, ReadCase{u"2.5e2", 250}, ReadCase{u"1E-2", 0.01},
                    ReadCase{u"3e", 3}, ReadCase{u"3e+", 3}, ReadCase{u"12abc", 12},
                    ReadCase{u"abc", 0}, ReadCase{u"", 0}, ReadCase{u"-", 0}, ReadCase{u".", 0},
                    ReadCase{u"--3", 0}, ReadCase{u"1.2.3", 1.2}, ReadCase{u"９", 0},
                    ReadCase{u"9997", 9997}, ReadCase{u"999999999999999", 999999999999999},
                    ReadCase{u"-123 456 789 012 345", -123456789012345},
                    ReadCase{u"12345678901234567890", 12345678901234567890.0},
                    ReadCase{u"007x", 7}));

// -0.4 rounds to 0; 2.5 and -2.5 go to the even 2 and -2, but 3.5 goes to 4.
TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(2.6), 3);
  EXPECT_EQ(RoundHalfEven(-0.4), 0);
}

// The value is rounded before the range check. 32767.4 becomes 32767 and is kept; 32767.6 becomes
// 32768 and is refused. -32768.5 goes half-even to -32768, which is inside the range.
TEST(RoundToRangeTest, RefusesValuesOutsideTheRange) {
  EXPECT_EQ(RoundToRange(32767.4, -32768, 32767), 32767);
  EXPECT_FALSE(RoundToRange(32767.6, -32768, 32767));
  EXPECT_EQ(RoundToRange(-32768.5, -32768, 32767), -32768);
  EXPECT_FALSE(RoundToRange(-32769, -32768, 32767));
  EXPECT_FALSE(RoundToRange(1e300, 0, 99));
}

struct FormatCase {
  double value;
  const char* text;
};

class FormatNumberTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, WritesNumbersWithoutBlankOrLeadingZero) {
  EXPECT_EQ(FormatNumber(GetParam().value).toStdString(), GetParam().text);
}

// -0.0 prints as "0". At most 15 significant digits are kept, so 1/3 gives fifteen 3s.
// Fifteen-digit integers are written in full, but 1e15 needs sixteen digits and is written
// "1E+15".
INSTANTIATE_TEST_SUITE_P(Cases, FormatNumberTest,
                         testing::Values(FormatCase{0, "0"}, FormatCase{-0.0, "0"},
                                         FormatCase{12, "12"}, FormatCase{-3, "-3"},
                                         FormatCase{0.5, ".5"}, FormatCase{-0.5, "-.5"},
                                         FormatCase{2.5, "2.5"}, FormatCase{0.1, ".1"},
                                         FormatCase{1.0 / 3, ".333333333333333"},
                                         FormatCase{123456789012345, "123456789012345"},
                                         FormatCase{-999999999999999, "-999999999999999"},
                                         FormatCase{1e15, "1E+15"}, FormatCase{9996, "9996"}));

// Values exact within 15 digits must read back unchanged after FormatNumber.
TEST(FormatNumberTest, FifteenDigitsReadBackExactlyForTypicalValues) {
  for (double value : {2.5, -7.25, 0.001, 123.456, -99999.5}) {
    EXPECT_EQ(ReadNumber(FormatNumber(value)), value) << value;
  }
}

// Under a comma locale, "2,5" still reads as 2: the comma ends the number instead of being read as
// a decimal separator.
TEST(NumberLocaleTest, ScriptsAndSaveFilesUseAPointUnderACommaLocale) {
  const CommaLocale comma;
  ASSERT_TRUE(CommaLocale::Active());
  EXPECT_EQ(ReadNumber(u"2.5"), 2.5);
  EXPECT_EQ(ReadNumber(u"-1.5e3"), -1500);
  EXPECT_EQ(ReadNumber(u"2,5"), 2);
  EXPECT_EQ(FormatNumber(0.001), ".001");
  EXPECT_EQ(FormatNumber(-2.5), "-2.5");
  EXPECT_EQ(FormatNumber(1.5e20), "1.5E+20");
}

// Overflow reads as plus or minus HUGE_VAL, and underflow reads as 0 rather than as an error.
TEST(ReadNumberTest, ANumberBeyondTheRangeReadsAsInfinite) {
  EXPECT_EQ(ReadNumber(u"1e309"), HUGE_VAL);
  EXPECT_EQ(ReadNumber(u"-1e309"), -HUGE_VAL);
  EXPECT_EQ(ReadNumber(u"1e-400"), 0);
}

}  // namespace
