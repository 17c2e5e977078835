/*
 * Implements the script commands on numeric and string variables, jumps decided by values or
 * input, waits and loops. Each handler reads its arguments through Args, changes the shared
 * PlayerState, and hands line changes to JumpToLine; EndLoop instead sets CurrentLine directly.
 * Handlers that read input first yield to pending events, so the input fields reflect clicks and
 * keys already queued.
 */
#include <cmath>

#include "common/ScriptNumber.h"
#include "common/ScriptRules.h"
#include "core/platform/Waiting.h"
#include "player/engine/Commands.h"
#include "player/engine/Jumps.h"
#include "player/engine/PlayPlatform.h"
#include "player/engine/PlayerState.h"
#include "player/engine/ScriptError.h"

namespace {

// Jumps to ifTrue when condition holds, else to ifFalse.
void JumpEither(bool condition, double ifTrue, double ifFalse) {
  JumpToLine(condition ? ifTrue : ifFalse);
}

// A whole number for integer division; the quotient must fit a 32-bit integer like its operands.
int64_t DivisionOperand(double value) {
  // Operands are rounded into the 32-bit range, and a value that does not fit is an error.
  const auto rounded = RoundToRange(value, INT32_MIN, INT32_MAX);
  if (!rounded) {
    throw ScriptError(QStringLiteral("割り算の値 %1 が大きすぎます。").arg(FormatNumber(value)));
  }
  return *rounded;
}

}  // namespace

void JumpTo(const Args& a) {
  JumpToLine(a.Number(0));
}

void SetFlag(const Args& a) {
  const int v = a.Variable(0);
  State().Flags[v] = a.Number(1);
}

void AutoSetStr(const Args& a) {
  const int v = a.Variable(0);
  State().StrFlags[v] = a.Text(1);
}

void CalcFlags(const Args& a) {
  const QString op = a.Text(0);
  // A reference into Flags: the flag is written only at the end, after every check, so an error
  // leaves it unchanged.
  double& flag = State().Flags[a.Variable(1)];
  const double operand = a.Number(2);
  double result = flag;
  if (op == QLatin1String("==")) {
    // "==" assigns. An unknown operator leaves result equal to the flag, so the flag keeps its
    // value.
    result = operand;
  } else if (op == QLatin1String("+")) {
    result += operand;
  } else if (op == QLatin1String("-")) {
    result -= operand;
  } else if (op == QLatin1String("*")) {
    result *= operand;
  } else if (op == QLatin1String("/")) {
    const int64_t divisor = DivisionOperand(operand);
    if (divisor == 0) {
      throw ScriptError(QStringLiteral("0 で割ることはできません。"));
    }
    // int64 division truncates toward zero: flag 7 and operand -2 give -3. int64 also holds the
    // quotient of INT32_MIN / -1.
    result = static_cast<double>(DivisionOperand(flag) / divisor);
  }
  // Catches +, - and * results that overflowed to infinity (for example 1e308 * 10), and NaN
  // results.
  if (!std::isfinite(result)) {
    throw ScriptError(
        QStringLiteral("計算の結果が数の範囲 (±1.79769313486232E+308) を超えました。"));
  }
  flag = result;
}

void CompNum(const Args& a) {
  const double first = a.Number(0);
  const double second = a.Number(1);
  // Stores 0 for less, 1 for equal and 2 for greater; a NaN is neither less nor equal, so it gives
  // 2.
  State().Flags[a.Variable(2)] = first < second ? 0 : (first == second ? 1 : 2);
}

void CompStr(const Args& a) {
  JumpEither(a.Text(0) == a.Text(1), a.Number(2), a.Number(3));
}

void JumpByFlag(const Args& a) {
  JumpEither(State().Flags[a.Variable(0)] == a.Number(1), a.Number(2), a.Number(3));
}

void JumpByMouseBuffer(const Args& a) {
  JumpEither(State().MouseBuffer == a.Number(0), a.Number(1), a.Number(2));
}

void CheckKeyBuffer(const Args& a) {
  // Yields first so that a click or key already queued can set InputArrived before it is tested.
  YieldToEvents(PlayEvents());
  JumpEither(State().InputArrived == 1, a.Number(0), a.Number(1));
}

void InRect(const Args& a) {
  const int16_t left = a.Integer(0);
  const int16_t top = a.Integer(1);
  const int16_t right = a.Integer(2);
  const int16_t bottom = a.Integer(3);
  const int16_t target = a.Integer(4);
  const PlayerState& s = State();
  // All four bounds are inclusive.
  if (left <= s.MouseX && s.MouseX <= right && top <= s.MouseY && s.MouseY <= bottom) {
    JumpToLine(target);
  }
}

void LetKeyBuffer(const Args& a) {
  YieldToEvents(PlayEvents());
  State().Flags[a.Variable(0)] = State().KeyBuffer;
}

void LetMouseBuffer(const Args& a) {
  YieldToEvents(PlayEvents());
  State().Flags[a.Variable(0)] = State().MouseBuffer;
}

void GetTickCountCommand(const Args& a) {
  State().Flags[a.Variable(0)] = static_cast<double>(TickCount(PlayClock()) / 100);
}

void Hold(const Args& a) {
  // Rounds half to even, so 2.5 waits 2 ms. Only a negative value after rounding is an error: -0.4
  // rounds to -0, which passes.
  const double ms = RoundHalfEven(a.Number(0));
  if (ms < 0) {
    throw ScriptError(QStringLiteral("待ち時間 %1 ミリ秒が負の値です。").arg(FormatNumber(ms)));
  }
  // The wait is capped at 1e15 ms so that the deadline stays finite for huge arguments.
  WaitUntil(PlayClock(), PlayEvents(), PlayClock().NowMs() + std::fmin(ms, 1e15), Delivery::Held);
}

void BeginLoop(const Args& a) {
  const int16_t first = a.Integer(0);
  const int16_t last = a.Integer(1);
  static_cast<void>(a.Integer(2));  // checked like every integer argument; <EndLoop> uses it
  // Flags 51 and 52 hold the loop counter and its last value for EndLoop; a script that writes
  // them changes the loop.
  State().Flags[51] = first;
  State().Flags[52] = last;
}

void EndLoop(const Args& a) {
  PlayerState& s = State();
  const int16_t m = a.Integer(0);
  // Ends once the counter reaches the last value. For example, after BeginLoop 1 3 the body runs
  // with counter 1, 2 and 3, and the third EndLoop falls through.
  if (!(s.Flags[51] < s.Flags[52])) {
    return;
  }
  s.Flags[51] += 1;
  const QString ending = LoopHeadEnding(m);
  // Scans every line and keeps the last match, so the last head with this ending wins. CurrentLine
  // counts as completed, so play goes on from the line after the head.
  for (int i = 0; i <= PlayerState::kLastLine; ++i) {
    if (LoopHeadEndingOf(s.ScriptLines[i]) == ending) {
      s.CurrentLine = static_cast<int16_t>(i);
    }
  }
}
