/*
 * Tests the interpreter's jumps by playing short scripts with EngineTest::Play and reading the
 * letters that marked lines append to the trace. A target n continues with line index n + 1. It
 * covers plain jumps, the restart target -1, label lines of the form //nnnn, and conditional jumps
 * on flags, strings, the mouse and key buffers and a mouse rectangle. It also covers the targets
 * that raise ScriptError.
 */
#include "EngineFixture.h"

namespace {

using JumpTest = EngineTest;

TEST_F(JumpTest, LinesRunInOrderWithoutJumps) {
  Play({Mark("a"), Mark("b"), Mark("c")});
  EXPECT_EQ(Trace(), "abc");
}

TEST_F(JumpTest, JumpToLineIndexContinuesAfterThatLine) {
  // Index 1 jumps to 3: execution goes on with index 4.
  Play({Mark("a"), "<Jump to:3:>", Mark("b"), Mark("c"), Mark("d")});
  EXPECT_EQ(Trace(), "ad");
}

// Continuing after index 1 would rerun the jumping line at index 2; the trace shows play falls
// through to index 3 instead.
TEST_F(JumpTest, JumpToTheLineBeforeTheJumpingLineIsNoJump) {
  Play({Mark("a"), Mark("b"), "<Jump to:1:>", Mark("c")});
  EXPECT_EQ(Trace(), "abc");
}

TEST_F(JumpTest, JumpToMinusOneRestartsAtIndexZero) {
  // The second pass finds flag 1 set and jumps past the restart.
  Play({Mark("a"), "<JumpByFlag:1:1:3:1:>", "<SetFlag:1:1:>", "<Jump to:-1:>", Mark("b")});
  // First pass: the flag is 0 and target 1 continues at index 2. Second pass: the flag is 1 and
  // target 3 continues at index 4.
  EXPECT_EQ(Trace(), "aab");
}

// Both label lines match, and play resumes after the second one at index 4, so a and b are
// skipped.
TEST_F(JumpTest, LabelJumpContinuesAfterTheLastMatchingLabelLine) {
  Play({"<Jump to:9996:>", Mark("a"), "//9996", Mark("b"), "//9996", Mark("c")});
  EXPECT_EQ(Trace(), "c");
}

TEST_F(JumpTest, FiveDigitLabelUsesItsLastFourDigits) {
  Play({"<Jump to:19996:>", Mark("a"), "//9996", Mark("b")});
  EXPECT_EQ(Trace(), "b");
}

// Without a matching label the jump is ignored and play goes on with index 1.
TEST_F(JumpTest, LabelLineWithTrailingBlankDoesNotMatchAndMissingLabelIsNoJump) {
  Play({"<Jump to:9996:>", Mark("a"), "//9996 ", Mark("b")});
  EXPECT_EQ(Trace(), "ab");
}

TEST_F(JumpTest, NewNovelChoiceScriptContinuesAfterTheJoinLabelBothWays) {
  for (int choice : {9996, 9997}) {
    // Each round needs a fresh state, so that flag 9 and the trace in string 1 hold only that
    // round's values.
    State() = PlayerState{};
    Play({QStringLiteral("<Jump to:%1:>").arg(choice), "//9996", "<SetFlag:9:0:>",
          "<Jump to:9998:>", "//9997", "<SetFlag:9:1:>", "//9998", Mark("x")});
    EXPECT_EQ(State().Flags[9], choice == 9996 ? 0 : 1);
    EXPECT_EQ(Trace(), "x");
  }
}

// The jumping line is index 2, so target 2 continues with index 3, which is the next line anyway.
TEST_F(JumpTest, TwoWayJumpNamingItsOwnIndexHasNoEffect) {
  Play({Mark("a"), "<CompNum:1:1:2:>", "<JumpByFlag:2:1:2:9:>", Mark("b")});
  EXPECT_EQ(Trace(), "ab");
}

// The lowest valid target is -1.
TEST_F(JumpTest, JumpTargetsBelowMinusOneAreScriptErrors) {
  EXPECT_THROW(Play({"<Jump to:-2:>"}), ScriptError);
  EXPECT_THROW(Play({"<Jump to:-40000:>"}), ScriptError);
}

struct ConditionCase {
  const char* setup;
  const char* condition;
  const char* trace;
};

class ConditionTest : public EngineTest, public testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionTest, TakesTheTargetTheConditionSelects) {
  // Targets: 3 continues with "t", 5 with "f".
  Play({GetParam().setup, GetParam().condition, "//", Mark("t"), "<Jump to:9999:>", Mark("f"),
        "//9999"});
  EXPECT_EQ(Trace().toStdString(), GetParam().trace);
}

// Flags are compared exactly, so 2 does not match 2.5. Strings are compared case by case, and a
// prefix does not match. The mouse buffer matches 0 at the start, and with no input the key buffer
// check takes the second target.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConditionTest,
    testing::Values(ConditionCase{"<SetFlag:4:2.5:>", "<JumpByFlag:4:2.5:2:4:>", "t"},
                    ConditionCase{"<SetFlag:4:2:>", "<JumpByFlag:4:2.5:2:4:>", "f"},
                    ConditionCase{"<AutoSetStr:2:Abc:>", "<CompStr:%StrFlag02%:Abc:2:4:>", "t"},
                    ConditionCase{"<AutoSetStr:2:abc:>", "<CompStr:%StrFlag02%:Abc:2:4:>", "f"},
                    ConditionCase{"//", "<CompStr:ab:abc:2:4:>", "f"},
                    ConditionCase{"//", "<JumpByMouseBuffer:0:2:4:>", "t"},
                    ConditionCase{"//", "<JumpByMouseBuffer:1:2:4:>", "f"},
                    ConditionCase{"//", "<CheckKeyBuffer:2:4:>", "f"}));

TEST_F(JumpTest, CheckKeyBufferTakesTheInputTargetWhenInputArrived) {
  State().InputArrived = 1;
  // With input it takes the first target, 1, and continues at index 2.
  Play({"<CheckKeyBuffer:1:2:>", Mark("a"), Mark("b"), Mark("c")});
  EXPECT_EQ(Trace(), "bc");
}

struct RectCase {
  double x, y;
  bool inside;
};

class InRectTest : public EngineTest, public testing::WithParamInterface<RectCase> {};

TEST_P(InRectTest, IncludesItsEdges) {
  State().MouseX = GetParam().x;
  State().MouseY = GetParam().y;
  Play({"<InRect:10:20:30:40:1:>", Mark("a"), Mark("b")});
  EXPECT_EQ(Trace(), GetParam().inside ? "b" : "ab");
}

// Both corners count as inside, and 30.5 lies just past the right edge.
INSTANTIATE_TEST_SUITE_P(Cases, InRectTest,
                         testing::Values(RectCase{10, 20, true}, RectCase{30, 40, true},
                                         RectCase{30.5, 40, false}, RectCase{9, 30, false},
                                         RectCase{20, 41, false}));

TEST_F(JumpTest, InRectArgumentsOutsideSixteenBitsAreScriptErrors) {
  // 40000 exceeds the largest signed 16-bit value, 32767.
  EXPECT_THROW(Play({"<InRect:0:0:40000:10:2:>"}), ScriptError);
}

}  // namespace
