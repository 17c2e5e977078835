/*
 * Tests the command table (its row count, literals and argument letters) and the script rules
 * built on it: ClassifyLine finds which command a line holds and where, labels and loop heads are
 * matched by their last characters, and IsWholeNumber checks that a whole text is one number.
 * RowOf maps a literal back to its row, so expected results can be written as literals.
 */
#include <gtest/gtest.h>

#include "common/CommandTable.h"
#include "common/ScriptNumber.h"
#include "common/ScriptRules.h"

namespace {

// Linear search over the table by exact literal; -1 when no row matches, which is also what
// ClassifyLine reports for lines holding no command.
int RowOf(const char* literal) {
  for (int k = 0; k < CommandCount(); ++k) {
    if (CommandLiteral(k) == QLatin1StringView(literal)) {
      return k;
    }
  }
  return -1;
}

// "<PTO><END>" expects <END>, so the order of rows in the table decides, not the position in the
// line. Matching is case-sensitive ("<pto>" is ignored), and a lone "<" or a literal missing its
// ">" is no command.
TEST(ClassifyLineTest, FindsTheFirstRowOfTheTableWhereverTheLiteralStands) {
  const struct {
    const char* line;
    LineKind kind;
    const char* command;
  } cases[] = {
      {"//<PTO>", LineKind::Comment, nullptr},
      {";", LineKind::Blank, nullptr},
      {"文の行", LineKind::Text, nullptr},
      {"", LineKind::Ignored, nullptr},
      {"a<b<c<d<e<f<g<h<i<PTO", LineKind::Ignored, nullptr},
      {"a<b<c<d<e<f<g<h<i<PTO>", LineKind::Command, "<PTO>"},
      {"<PTO><END>", LineKind::Command, "<END>"},
      {"<SelectEX:1:a:0:>", LineKind::Command, "<SelectEX"},
      {"<PlaySEASync:a.wav:>", LineKind::Command, "<PlaySEASync"},
      {"<", LineKind::Ignored, nullptr},
      {"<pto>", LineKind::Ignored, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const LineClass lineClass = ClassifyLine(QString::fromUtf8(c.line));
    EXPECT_EQ(lineClass.kind, c.kind);
    EXPECT_EQ(lineClass.command, c.command == nullptr ? -1 : RowOf(c.command));
  }
}

// The rule as authors learn it: the first row of the table whose literal the line contains, at
// that literal's first occurrence.
TEST(ClassifyLineTest, AgreesWithTheFirstContainedLiteralForEveryPairOfCommands) {
  for (int i = 0; i < CommandCount(); ++i) {
    for (int j = 0; j < CommandCount(); ++j) {
      // The line "a<" + Li + ":1:" + Lj + Li holds both literals, with Li twice. Scanning rows
      // from 0 until a literal is contained always stops, at the latest at row i.
      const QString line = QStringLiteral("a<") + CommandLiteral(i) + QStringLiteral(":1:") +
                           CommandLiteral(j) + CommandLiteral(i);
      int expected = 0;
      while (!line.contains(CommandLiteral(expected))) {
        ++expected;
      }
      const LineClass lineClass = ClassifyLine(line);
      ASSERT_EQ(lineClass.command, expected) << line.toStdString();
      // The reported position is the first occurrence of the winning literal, not of its later
      // repeat.
      ASSERT_EQ(lineClass.at, line.indexOf(CommandLiteral(expected))) << line.toStdString();
    }
  }
}

// A literal ending in '>' takes no arguments; every other row must list at least one argument
// letter, and only letters from the known set.
TEST(CommandArgumentsTest, EveryRowSpellsItsArgumentsWithKnownLetters) {
  const QLatin1StringView known("TNIVJFEGMWACHK");
  for (int k = 0; k < CommandCount(); ++k) {
    const QLatin1StringView literal = CommandLiteral(k);
    const QLatin1StringView kinds = CommandArguments(k);
    SCOPED_TRACE(std::string(literal.data(), literal.size()));
    EXPECT_EQ(literal.endsWith(u'>'), kinds.isEmpty());
    for (const char kind : kinds) {
      EXPECT_TRUE(known.contains(QLatin1Char(kind))) << kind;
    }
  }
  EXPECT_EQ(CommandArguments(RowOf("<SetFlag")), QLatin1StringView("VN"));
  EXPECT_EQ(CommandArguments(RowOf("<File Change to")), QLatin1StringView("FE"));
}

// Only the last four digits count: 19996 and 9996 both end in "9996". LabelEndingOf needs "//"
// before the digits, and LoopHeadEnding keeps two digits plus ":>", so 123 gives "23:>". An
// <EndLoop> line is no loop head.
TEST(ScriptRulesTest, LabelsAndLoopHeadsAreFoundByTheirLastFourCharacters) {
  EXPECT_EQ(LabelEnding(9996), QStringLiteral("9996"));
  EXPECT_EQ(LabelEnding(19996), QStringLiteral("9996"));
  EXPECT_EQ(LabelEndingOf(u"//9996"), QStringLiteral("9996"));
  EXPECT_EQ(LabelEndingOf(u"見出し//9996"), QStringLiteral("9996"));
  EXPECT_TRUE(LabelEndingOf(u"9996").isEmpty());
  EXPECT_EQ(LoopHeadEnding(1), QStringLiteral("01:>"));
  EXPECT_EQ(LoopHeadEnding(123), QStringLiteral("23:>"));
  EXPECT_EQ(LoopHeadEndingOf(u"<BeginLoop:1:3:01:>"), QStringLiteral("01:>"));
  EXPECT_TRUE(LoopHeadEndingOf(u"<EndLoop:01:>").isEmpty());
  EXPECT_TRUE(HoldsPlaceholderPrefix(u"a%Flag01%"));
  EXPECT_TRUE(HoldsPlaceholderPrefix(u"%MouseX%"));
  EXPECT_FALSE(HoldsPlaceholderPrefix(u"50%"));
}

// Blanks are ignored anywhere, so " 2 . 5 " counts as a number. Trailing text such as "ms" or a
// colon refuses the whole text, and so do a lone sign or a lone point.
TEST(IsWholeNumberTest, TheWholeTextBlanksAsideIsOneNumber) {
  for (const char* yes : {"0", "-1", " 2 . 5 ", "1e3", "+7", ".5"}) {
    EXPECT_TRUE(IsWholeNumber(QString::fromLatin1(yes))) << yes;
  }
  for (const char* no : {"", " ", "abc", "10ms", "1:2", "-", "."}) {
    EXPECT_FALSE(IsWholeNumber(QString::fromLatin1(no))) << no;
  }
}

}  // namespace
