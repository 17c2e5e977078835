/*
 * Checks variable commands run through Play: CalcFlags, SetFlag, CompNum, loops, buffer copies,
 * GetTickCount, Hold and JumpAtClose. Each test sets State() fields and plays a few lines, then
 * checks flags or the trace that Mark lines leave. Script faults surface as ScriptError thrown
 * from Play.
 */
#include <QTimer>

#include "EngineFixture.h"
#include "player/engine/PlayPlatform.h"

namespace {

using VariableTest = EngineTest;

// One CalcFlags case: the start value of Flags[4], the operator, the operand text and the expected
// value.
struct CalcCase {
  double start;
  const char* op;
  const char* operand;
  double result;
};

class CalcFlagsTest : public EngineTest, public testing::WithParamInterface<CalcCase> {};

TEST_P(CalcFlagsTest, ComputesOnTheVariable) {
  State().Flags[4] = GetParam().start;
  Play({QStringLiteral("<CalcFlags:%1:4:%2:>").arg(GetParam().op, GetParam().operand)});
  EXPECT_DOUBLE_EQ(State().Flags[4], GetParam().result);
}

// "==" assigns, while "=" and "add" are unknown and leave 3 alone. Division works on whole
// numbers, with operands rounded first and the quotient cut toward zero. So 7.5/2 becomes 8/2 = 4,
// 7/2.5 becomes 7/2 = 3, and -7/2 gives -3.
INSTANTIATE_TEST_SUITE_P(Cases, CalcFlagsTest,
                         testing::Values(CalcCase{3, "==", "8", 8}, CalcCase{3, "+", "2.5", 5.5},
                                         CalcCase{3, "-", "5", -2}, CalcCase{3, "*", "-1.5", -4.5},
                                         CalcCase{7, "/", "2", 3}, CalcCase{-7, "/", "2", -3},
                                         CalcCase{7.5, "/", "2", 4}, CalcCase{7, "/", "2.5", 3},
                                         CalcCase{3, "=", "8", 3}, CalcCase{3, "add", "8", 3}));

TEST_F(VariableTest, DivisionByZeroIsAScriptError) {
  State().Flags[4] = 7;
  // The divisor 0.4 rounds to 0, so even a nonzero operand is a division by zero, and the flag
  // keeps 7.
  EXPECT_THROW(Play({"<CalcFlags:/:4:0.4:>"}), ScriptError);
  EXPECT_EQ(State().Flags[4], 7);
}

TEST_F(VariableTest, ANumberBeyondTheRangeStopsPlayAndNeverReachesAVariable) {
  // 1e309 and 1e400 are out of double range as written. 1e308*1e300, 1e308+1e308 and
  // 1e308-(-1e308) overflow when computed. Every case must throw before Flags[4] changes.
  for (const char* line :
       {"<SetFlag:4:1e309:>", "<SetFlag:4:-1e309:>", "<CalcFlags:==:4:1e400:>",
        "<CalcFlags:*:4:1e300:>", "<CalcFlags:+:4:1e308:>", "<CalcFlags:-:4:-1e308:>"}) {
    State().Flags[4] = 1e308;
    EXPECT_THROW(Play({line}), ScriptError) << line;
    EXPECT_EQ(State().Flags[4], 1e308) << line;
  }
}

TEST_F(VariableTest, SetFlagKeepsFractionsAndAMissingValueReadsAsTheLastArgument) {
  // "<SetFlag:7:>" has a single field, so the value reads as 7, the last argument.
  Play({"<SetFlag:1:2.5:>", "<SetFlag:7:>"});
  EXPECT_EQ(State().Flags[1], 2.5);
  EXPECT_EQ(State().Flags[7], 7);
}

TEST_F(VariableTest, CompNumComparesNumbersNotTexts) {
  // The result is 0 when the first number is smaller, 1 when equal and 2 when greater, stored in
  // the variable named third. As texts, "2" would sort after "10".
  Play({"<CompNum:2:10:1:>", "<CompNum:3:3:2:>", "<CompNum:-1:-2:3:>"});
  EXPECT_EQ(State().Flags[1], 0);
  EXPECT_EQ(State().Flags[2], 1);
  EXPECT_EQ(State().Flags[3], 2);
}

TEST_F(VariableTest, VariableNumbersOutsideZeroToNinetyNineAreScriptErrors) {
  // Variable numbers are rounded: 99.5 gives 100 and fails, while 99.4 below gives 99 and is
  // accepted.
  for (const char* line : {"<SetFlag:100:1:>", "<SetFlag:-1:1:>", "<AutoSetStr:100:x:>",
                           "<LetKeyBuffer:99.5:>", "<GetTickCount:200:>"}) {
    EXPECT_THROW(Play({line}), ScriptError) << line;
  }
  Play({"<SetFlag:99.4:1:>"});
  EXPECT_EQ(State().Flags[99], 1);
}

TEST_F(VariableTest, LoopRunsItsBodyFromFirstToLast) {
  // Mark records its text after substitution, so the trace shows counter Flags[51] taking 2 to 5.
  // The counter ends at 5, not 6, and Flags[52] also holds 5.
  Play({"<BeginLoop:2:5:01:>", Mark("%Flag51%"), "<EndLoop:1:>", Mark("e")});
  EXPECT_EQ(Trace(), "2345e");
  EXPECT_EQ(State().Flags[51], 5);
  EXPECT_EQ(State().Flags[52], 5);
}

TEST_F(VariableTest, LoopWithFirstAboveLastRunsOnce) {
  // The body runs once even though 5 is already above 2.
  Play({"<BeginLoop:5:2:01:>", Mark("x"), "<EndLoop:1:>"});
  EXPECT_EQ(Trace(), "x");
}

TEST_F(VariableTest, LoopHeadWithOneDigitNumberIsNeverFound) {
  // EndLoop does not find the head "1", so it falls through after a single pass, though it has
  // raised the counter.
  Play({"<BeginLoop:1:3:1:>", Mark("x"), "<EndLoop:1:>", Mark("e")});
  EXPECT_EQ(Trace(), "xe");
  EXPECT_EQ(State().Flags[51], 2);  // the counter still went up once
}

TEST_F(VariableTest, LoopNumbersUseTheirLastTwoDigits) {
  // "23" and "123" match on their last two digits, so the loop from 1 to 2 runs its body twice.
  Play({"<BeginLoop:1:2:23:>", Mark("x"), "<EndLoop:123:>"});
  EXPECT_EQ(Trace(), "xx");
}

TEST_F(VariableTest, LoopCounterIsAnOrdinaryVariable) {
  // Setting the counter to 9, the last value, inside the body ends the loop after one pass.
  Play({"<BeginLoop:1:9:01:>", Mark("x"), "<SetFlag:51:9:>", "<EndLoop:01:>"});
  EXPECT_EQ(Trace(), "x");
}

TEST_F(VariableTest, LetKeyAndMouseBufferCopyTheBuffers) {
  State().KeyBuffer = 65;
  State().MouseBuffer = 1;
  Play({"<LetKeyBuffer:3:>", "<LetMouseBuffer:4:>"});
  EXPECT_EQ(State().Flags[3], 65);
  EXPECT_EQ(State().Flags[4], 1);
}

TEST_F(VariableTest, GetTickCountStoresTenthsOfSeconds) {
  // GetTickCount stores clock ticks divided by 100. Reading the clock before and after brackets
  // the stored value.
  const int before = TickCount(PlayClock()) / 100;
  Play({"<GetTickCount:8:>"});
  const int after = TickCount(PlayClock()) / 100;
  EXPECT_GE(State().Flags[8], before);
  EXPECT_LE(State().Flags[8], after);
}

// <Hold> blocks the whole player for its time: a timer due at its start fires only after it, and
// the wait ends when the time is up.
TEST_F(VariableTest, HoldRunsNoHandlerUntilItsTimeIsUp) {
  const double start = PlayClock().NowMs();
  double fired = 0;
  QTimer::singleShot(0, [&fired] { fired = PlayClock().NowMs(); });
  Play({"<Hold:200:>"});
  EXPECT_GE(fired - start, 200);
  // The upper bound only checks that Hold does end.
  EXPECT_LT(PlayClock().NowMs() - start, 5000);
}

TEST_F(VariableTest, HoldWithNegativeDurationIsAScriptError) {
  EXPECT_THROW(Play({"<Hold:-5:>"}), ScriptError);
  // -0.4 counts as zero rather than as a negative duration.
  EXPECT_NO_THROW(Play({"<Hold:0:>", "<Hold:-0.4:>"}));
}

TEST_F(VariableTest, JumpAtCloseKeepsItsLineAndRefusesLinesOutsideSixteenBits) {
  Play({"<JumpAtClose:9990:>"});
  EXPECT_EQ(State().JumpAtCloseLine, 9990);
  // 9990 is kept, while 40000 is refused.
  EXPECT_THROW(Play({"<JumpAtClose:40000:>"}), ScriptError);
}

}  // namespace
