/*
 * Checks how a script line is split into arguments by Args, how SubstituteVariables replaces
 * placeholders such as %Flag01%, and how commands are found in a played line. Args tests build the
 * object straight from a literal line and read fields by index. The substitution tests share one
 * fixture whose SetUp seeds flags, string flags, mouse values and text-area bounds before each
 * case. Parameterized cases pair an input text with its expected output.
 */
#include "EngineFixture.h"
#include "player/engine/CommandSyntax.h"

namespace {

using SyntaxTest = EngineTest;

// The line holds five fields (2, text, 9996, text, 9997), and the ">" after the last colon is not
// one of them. Indices 5 and 10 lie past field 4, yet both read 9997, the last complete argument.
TEST_F(SyntaxTest, EditorSelectTemplateReadsMissingItemsAsTheLastCompleteArgument) {
  const QString line =
      QStringLiteral("<Select:2:文字は一行ごとに:9996:文字は一文字ごとに(多少遅いです):9997:>");
  const Args a(line);
  EXPECT_EQ(a.Number(0), 2);
  EXPECT_EQ(a.Text(1), QStringLiteral("文字は一行ごとに"));
  EXPECT_EQ(a.Number(2), 9996);
  EXPECT_EQ(a.Text(3), QStringLiteral("文字は一文字ごとに(多少遅いです)"));
  EXPECT_EQ(a.Text(5), "9997");
  EXPECT_EQ(a.Number(10), 9997);
}

// Each argument turns only its first "^" into ":", so "a^b^c" keeps its second caret and a lone
// "^" becomes ":".
TEST_F(SyntaxTest, OnlyTheFirstCaretOfAnArgumentBecomesAColon) {
  const QString line = QStringLiteral("<X:a^b:a^b^c:^:>");
  const Args a(line);
  EXPECT_EQ(a.Text(0), "a:b");
  EXPECT_EQ(a.Text(1), "a:b^c");
  EXPECT_EQ(a.Text(2), ":");
}

TEST_F(SyntaxTest, ArgumentsIgnoreBlanksBeforeTheFirstColonAndTextAfterTheLast) {
  // Text before the first colon, such as the name and its blank, is skipped. So is " // comment"
  // after the last colon.
  const QString line = QStringLiteral("<Jump to :12:> // comment");
  EXPECT_EQ(Args(line).Number(0), 12);
  const QString none = QStringLiteral("<PTO>");
  // A line with no colon has no arguments, so any index reads as empty text or as the number 0.
  EXPECT_EQ(Args(none).Text(0), "");
  EXPECT_EQ(Args(none).Number(3), 0);
}

TEST_F(SyntaxTest, CommandsAnywhereInTheLineRunAndWrongCaseDoesNothing) {
  // The first line runs even though its command sits mid-line. The lowercase "<setflag" is not
  // recognised, and the third line has a blank where a colon should follow the name.
  Play({"before <SetFlag:1:5:> after", "<setflag:2:5:>", "<SetFlag 3:5:>"});
  EXPECT_EQ(State().Flags[1], 5);
  EXPECT_EQ(State().Flags[2], 0);
  // "<SetFlag" occurs: the first field is "5", and the missing value reads as it too.
  EXPECT_EQ(State().Flags[3], 0);
  // Variable 5 holding 5 confirms the reading given in the comment above.
  EXPECT_EQ(State().Flags[5], 5);
}

// One substitution case: an input text and its expected result, both as UTF-16 literals.
struct SubstitutionCase {
  const char16_t* text;
  const char16_t* result;
};

class SubstituteTest : public EngineTest, public testing::WithParamInterface<SubstitutionCase> {
 protected:
  // StrFlags[2] holds another placeholder, StrFlags[3] and [4] refer to themselves, and
  // StrFlags[6] holds only the tail of a placeholder. This lets the cases test substitution passes
  // repeated over already replaced text.
  void SetUp() override {
    EngineTest::SetUp();
    PlayerState& s = State();
    s.Flags[9] = -3;
    s.Flags[1] = 12;
    s.Flags[2] = 0.5;
    s.StrFlags[1] = QStringLiteral("太郎");
    s.StrFlags[2] = QStringLiteral("<%Flag01%>");
    s.StrFlags[3] = QStringLiteral("%StrFlag03%");
    s.StrFlags[6] = QStringLiteral("Flag01%");
    s.StrFlags[4] = QStringLiteral("x%StrFlag04%");
    s.MouseX = -4;
    s.MouseY = 7.25;
    s.MouseBuffer = 1;
    s.TextAreaTop = 10;
    s.TextAreaLeft = 20;
    s.TextAreaBottom = 480;
    s.TextAreaRight = 640;
  }
};

TEST_P(SubstituteTest, ReplacesPlaceholders) {
  EXPECT_EQ(SubstituteVariables(QString::fromUtf16(GetParam().text)),
            QString::fromUtf16(GetParam().result));
}

// Per the cases, 0.5 prints as ".5", and %Flag2% matches as %Flag02% does. A string value is
// substituted again, so %StrFlag02% gives "<12>". A lone "%" and unknown or malformed names stay
// as written. "%%StrFlag06%" first becomes "%Flag01%" and then "12".
INSTANTIATE_TEST_SUITE_P(
    Cases, SubstituteTest,
    testing::Values(
        SubstitutionCase{u"%Flag09%", u"-3"}, SubstitutionCase{u"a%Flag01%b", u"a12b"},
        SubstitutionCase{u"%Flag02%", u".5"}, SubstitutionCase{u"%Flag2%", u".5"},
        SubstitutionCase{u"%Flag2%円", u".5円"},
        SubstitutionCase{u"%Flag01%と%StrFlag01%", u"12と太郎"},
        SubstitutionCase{u"%StrFlag02%", u"<12>"},
        SubstitutionCase{u"%MouseX%,%MouseY%,%MouseButton%", u"-4,7.25,1"},
        SubstitutionCase{u"%TextTop% %TextLeft% %TextBottom% %TextRight%", u"10 20 480 640"},
        SubstitutionCase{u"50%", u"50%"}, SubstitutionCase{u"50% off", u"50% off"},
        SubstitutionCase{u"50% %Flag01%", u"50% 12"}, SubstitutionCase{u"%Flag01", u"%Flag01"},
        SubstitutionCase{u"%Fla%", u"%Fla%"}, SubstitutionCase{u"%Flag-1%", u"%Flag-1%"},
        SubstitutionCase{u"%Flag-1% %Flag01%", u"%Flag-1% 12"},
        SubstitutionCase{u"%MouseZ%", u"%MouseZ%"}, SubstitutionCase{u"%%StrFlag06%", u"12"}));

// StrFlags[3] is exactly its own placeholder, so the text stays unchanged. StrFlags[4] adds an "x"
// on each pass, so the text grows, yet substitution still stops.
TEST_F(SubstituteTest, SelfReferencingStringVariablesEnd) {
  EXPECT_EQ(SubstituteVariables("%StrFlag03%"), "%StrFlag03%");
  const QString grown = SubstituteVariables("%StrFlag04%");
  EXPECT_TRUE(grown.startsWith("xxx"));
}

// The 1001 placeholders must all be replaced, so no small cap limits how many replacements one
// text gets.
TEST_F(SubstituteTest, EveryPlaceholderOfALongTextIsReplaced) {
  EXPECT_EQ(SubstituteVariables(QStringLiteral("%Flag01%,").repeated(1001)),
            QStringLiteral("12,").repeated(1001));
}

// Each pass adds the value's 1000 x's again. The bounds expect growth to stop between 60 K and 64
// K characters, plus at most about one value's length (1100).
TEST_F(SubstituteTest, AStringVariableHoldingItsOwnPlaceholderWithALongValueEndsAtOnce) {
  State().StrFlags[5] = QStringLiteral("%StrFlag05%") + QString(1000, u'x');
  const QString grown = SubstituteVariables(QStringLiteral("<%StrFlag05%>"));
  EXPECT_LE(grown.size(), 64 * 1024 + 1100);
  EXPECT_GE(grown.size(), 60 * 1024);
  EXPECT_TRUE(grown.startsWith(QStringLiteral("<%StrFlag05%xxx")));
  EXPECT_TRUE(grown.endsWith(QStringLiteral("xx>")));
}

// "%Flag-1%" cannot be substituted, so the whole argument is left as written, including the valid
// %Flag01%.
TEST_F(SubstituteTest, AnArgumentWithABadCellStaysUnsubstitutedWhole) {
  const QString line = QStringLiteral("<PutText:%Flag01% %Flag-1%:>");
  EXPECT_EQ(Args(line).Text(0), "%Flag01% %Flag-1%");
}

// Number() parses the argument after substitution, so %Flag09% with Flags[9] = 1 reads as 1.
TEST_F(SubstituteTest, NumericArgumentsReadSubstitutedNumbers) {
  State().Flags[9] = 1;
  const QString line = QStringLiteral("<StepText:%Flag09%:>");
  EXPECT_EQ(Args(line).Number(0), 1);
}

TEST(ReplaceFirstTest, ReplacesOnlyTheFirstOccurrence) {
  // Only the first colon becomes a caret. A text with no match, or an empty one, comes back
  // unchanged.
  EXPECT_EQ(ReplaceFirst("a:b:c", ":", "^"), "a^b:c");
  EXPECT_EQ(ReplaceFirst("abc", ":", "^"), "abc");
  EXPECT_EQ(ReplaceFirst("", ":", "^"), "");
}

}  // namespace
