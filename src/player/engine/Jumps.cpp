/*
 * Sets CurrentLine for a jump, either by rounding a line target into -1..kLastLine or by searching
 * every script line for a label ending.
 */
#include "player/engine/Jumps.h"

#include "common/ScriptNumber.h"
#include "common/ScriptRules.h"
#include "player/engine/PlayerState.h"
#include "player/engine/ScriptError.h"

void JumpToLine(double target) {
  PlayerState& s = State();
  if (target <= PlayerState::kLastLine) {
    const auto line = RoundToRange(target, -1, PlayerState::kLastLine);
    if (!line) {
      throw ScriptError(
          QStringLiteral("ジャンプ先 %1 は範囲 (-1〜5000 または見出し番号) の外です。")
              .arg(FormatNumber(target)));
    }
    s.CurrentLine = static_cast<int16_t>(*line);
    return;
  }
  const QString label = LabelEnding(target);
  // The loop never stops early, so the last matching line wins; when nothing matches, CurrentLine
  // keeps its value.
  for (int i = 0; i <= PlayerState::kLastLine; ++i) {
    if (LabelEndingOf(s.ScriptLines[i]) == label) {
      s.CurrentLine = static_cast<int16_t>(i);
    }
  }
}
