#include "player/interaction/InputHandlers.h"

#include "player/engine/PlayerState.h"
#include "player/interaction/ExitBar.h"
#include "player/interaction/InWindowChoice.h"
#include "player/interaction/KeyCodes.h"
#include "player/presentation/FullScreen.h"
#include "player/presentation/ScreenHistory.h"

namespace {

// The shift state of Alt held alone.
constexpr int kAltAlone = 4;

}  // namespace

void FormKeyDown(int key, int shift) {
  PlayerState& s = State();
  // Alt+Enter switches full screen in every state, also while an effect runs or a choice waits.
  if (shift == kAltAlone && key == VirtualKey::kEnter) {
    SwitchFullScreen(s.FullScreen != 0 ? 0 : -1);
    return;
  }
  if (s.ChoiceOpen != 0) {
    ChoiceKeyDown(key);
    return;
  }
  if (s.EffectBusy == 1 || key == VirtualKey::kAlt) {
    return;
  }
  if (key == VirtualKey::kShift) {
    s.SkipKeyHeld = s.MessageSkipEnabled;
  }
  if (key == VirtualKey::kEsc) {
    if (s.PrintingText == 0) {
      // Esc between lines toggles the hidden-text view and is no input for the script.
      if (s.TextHidden == 1) {
        CloseHiddenTextView();
      } else {
        OpenHiddenTextView();
      }
      return;
    }
    s.StepTextPacing = 0;
  }
  if (s.TextHidden == 1) {
    CloseHiddenTextView();
    return;
  }
  s.InputArrived = 1;
  s.KeyBuffer = key;
  if (key == VirtualKey::kCtrl && s.PrintingText == 0) {
    if (s.PrevPageShown == 0) {
      OpenPreviousPageView();
    }
    // Ctrl leaves its code for the script but does not end a wait for any key.
    s.InputArrived = 0;
  }
  if (key != VirtualKey::kEsc && key != VirtualKey::kCtrl) {
    s.StepTextPacing = 0;
  }
}

void FormKeyUp() {
  PlayerState& s = State();
  if (s.EffectBusy == 1) {
    return;
  }
  if (s.PrevPageShown == 1) {
    ClosePreviousPageView();
  }
  s.SkipKeyHeld = 0;
}

void ForeMouseDown(int button, double x, double y) {
  PlayerState& s = State();
  s.MouseX = x;
  s.MouseY = y;
  if (s.ChoiceOpen != 0) {
    ChoiceMouseDown(button);
    return;
  }
  if (s.EffectBusy == 1 || s.PrevPageShown == 1) {
    return;
  }
  if (button == 2 && s.RightClickDisabled == 0) {
    if (s.PrintingText != 0) {
      s.StepTextPacing = 0;
    } else if (s.TextHidden == 1) {
      CloseHiddenTextView();
      return;
    } else {
      OpenHiddenTextView();
    }
  }
  if (button == 1) {
    // The click that closes the hidden-text view is no input for the script.
    if (s.TextHidden == 1) {
      CloseHiddenTextView();
      return;
    }
    s.MouseBuffer = 1;
    s.InputArrived = 1;
  }
  if (button != 2) {
    s.StepTextPacing = 0;
  }
}

void ForeMouseMove(double x, double y) {
  PlayerState& s = State();
  HideExitBar();
  s.MouseX = x;
  s.MouseY = y;
  if (s.ChoiceOpen != 0 && s.EffectBusy != 1 && s.PrevPageShown != 1) {
    HighlightChoiceRowUnderPointer();
  }
}

void ForeDblClick() {
  State().StepTextPacing = 0;
}
