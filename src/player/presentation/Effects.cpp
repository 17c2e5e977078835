#include "player/presentation/Effects.h"

#include "player/engine/PlayerState.h"
#include "player/engine/WaitPoint.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/EffectTransitions.h"
#include "player/presentation/Pages.h"
#include "player/presentation/Pictures.h"
#include "player/presentation/PresentationCommands.h"
#include "player/presentation/ScreenCopies.h"
#include "player/presentation/ToneDown.h"

namespace {

// Draws the background picture over the page from its top-left corner, shows the page with
// transition n and starts the next text at the top-left corner of the text area.
void ShowPictureAsPage(double n) {
  const Surface& fore = Surfaces().Fore;
  DrawImageRegion(
      {0, 0, static_cast<double>(fore.Width()), static_cast<double>(fore.Height()), 0, 0});
  ImageUpdate(n);
  PlayerState& s = State();
  s.CursorX = s.TextAreaLeft;
  s.CursorY = s.TextAreaTop;
}

}  // namespace

void UpdateEffect(double n) {
  PlayerState& s = State();
  s.EffectBusy = 1;
  RunFrames(TransitionFrames(n));
  s.EffectBusy = 0;
}

void ImageUpdate(double n) {
  if (n == 0 || State().SkipKeyHeld == 1 || ReaderSkips()) {
    ShowPage();
  } else {
    UpdateEffect(n);
  }
}

void ImageUpdateCommand(const Args& a) {
  ImageUpdate(a.Number(0));
}

void ImageShow(const Args& a) {
  KeepPreviousPage();
  ImageLoad(a);
  ShowPictureAsPage(a.Number(1));
}

void DownToneD(const Args& a) {
  KeepPreviousPage();
  DownTone(a);
  ShowPictureAsPage(a.Number(3));
}
