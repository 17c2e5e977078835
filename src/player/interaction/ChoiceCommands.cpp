/*
 * Runs the two choice commands on the same parsed arguments (a count and five text and target
 * pairs) and jumps to the target of the answer. Select shows the list choice window and reads its
 * SelectResult. SelectEX darkens Fore, puts the texts into the shared PlayerState choice fields
 * and opens the choice with no row highlighted, then blocks in AwaitChoice until the input
 * handlers close it with a row chosen. ResumeSelectEX redraws the rows and blocks the same way.
 */
#include <algorithm>
#include <array>

#include "common/ScriptNumber.h"
#include "common/ScriptRules.h"
#include "core/platform/Waiting.h"
#include "player/engine/Jumps.h"
#include "player/engine/PlayPlatform.h"
#include "player/engine/PlayerState.h"
#include "player/engine/ScriptError.h"
#include "player/engine/WaitPoint.h"
#include "player/interaction/Darkening.h"
#include "player/interaction/InWindowChoice.h"
#include "player/interaction/InputHandlers.h"
#include "player/interaction/InteractionCommands.h"
#include "player/interaction/ListChoiceWindow.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/ScreenCopies.h"

namespace {

// The arguments of a choice command: how many choices, and the texts and targets of all five.
struct Choices {
  int count = 0;
  std::array<QString, kMostChoices> texts;
  std::array<double, kMostChoices> targets{};
};

Choices ReadChoices(const Args& a) {
  const auto count = RoundToRange(a.Number(0), 1, kMostChoices);
  if (!count) {
    throw ScriptError(
        QStringLiteral("選択肢の数 %1 は範囲 (1〜5) の外です。").arg(FormatNumber(a.Number(0))));
  }
  Choices choices;
  choices.count = static_cast<int>(*count);
  // All five pairs are read whatever the count: texts sit at the odd arguments and targets at the
  // even ones, so pair 2 is arguments 5 and 6.
  for (int i = 0; i < kMostChoices; ++i) {
    choices.texts[i] = a.Text(1 + 2 * i);
    choices.targets[i] = a.Number(2 + 2 * i);
  }
  return choices;
}

// Waits until the in-window choice is answered, then jumps to the answer's target.
void AwaitChoice(const Choices& choices) {
  PlayerState& s = State();
  {
    const WaitingAt waiting(WaitKind::Choice);
    // Both conditions are needed, because the handlers clear ChoiceOpen only while a row is
    // highlighted, and that row picks the target.
    WaitUntilDone(PlayEvents(), [&s] { return s.ChoiceOpen == 0 && s.ChoiceIndex != -1; });
  }
  double target = choices.targets.at(s.ChoiceIndex);
  // A close request answers with the close line, for this choice only.
  if (s.ChoiceCloseTarget != 0) {
    target = s.ChoiceCloseTarget;
    s.ChoiceCloseTarget = 0;
  }
  JumpToLine(target);
}

}  // namespace

void Select(const Args& a) {
  const Choices choices = ReadChoices(a);
  ListChoiceWindow dialog;
  for (int i = 0; i < choices.count; ++i) {
    dialog.List1->addItem(choices.texts[i]);
  }
  dialog.RunOverPlayer(false);
  JumpToLine(choices.targets.at(static_cast<size_t>(RoundHalfEven(State().SelectResult))));
}

void SelectEX(const Args& a) {
  PlayerState& s = State();
  const Choices choices = ReadChoices(a);
  Darken(Surfaces().Fore);
  PresentFore();
  s.ChoiceCount = static_cast<uint8_t>(choices.count);
  std::copy(choices.texts.begin(), choices.texts.end(), s.ChoiceItems.begin());
  s.ChoiceOpen = kTrue;
  s.ChoiceIndex = -1;
  ForgetChoiceHighlight();
  // A move to the top edge gets the rows drawn, since HighlightChoiceRowUnderPointer redraws
  // whenever MouseY is 0, unless an effect runs or the previous page is shown; it also hides the
  // exit bar.
  ForeMouseMove(0, 0);
  AwaitChoice(choices);
}

void ResumeSelectEX(const Args& a) {
  const Choices choices = ReadChoices(a);
  DrawChoiceRows();
  AwaitChoice(choices);
}

void SetSelectPos(const Args& a) {
  PlayerState& s = State();
  s.SelectPosX = a.Number(0);
  s.SelectPosY = a.Number(1);
  s.SelectRowGap = a.Number(2);
}
