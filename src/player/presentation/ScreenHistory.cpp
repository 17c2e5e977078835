#include "player/presentation/ScreenHistory.h"

#include "common/ScriptNumber.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "player/engine/PlayerState.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/ScreenCopies.h"

void BlindsCopy(const Surface& source, Surface& destination) {
  PlayerState& s = State();
  s.EffectBusy = 1;
  const int width = static_cast<int>(RoundHalfEven(s.ScreenWidth));
  const int height = static_cast<int>(RoundHalfEven(s.ScreenHeight));
  for (int pass = 0; pass <= 8; ++pass) {
    const int32_t mark = TickCount();
    for (int row = 0; row <= height; row += 8) {
      CopyPixels(source, 0, pass + row, width, 1, destination, 0, pass + row, RasterOp::Copy);
    }
    YieldToEvents();
    PresentFore();
    PaceFrame(mark, 25);
  }
  s.EffectBusy = 0;
}

void SaveScreen() {
  if (State().EffectBusy == 0) {
    CopyWhole(Surfaces().Fore, Surfaces().LastDispImage[0]);
  }
}

void RestoreScreen() {
  if (State().EffectBusy == 0) {
    CopyWhole(Surfaces().LastDispImage[0], Surfaces().Fore);
    PresentFore();
  }
}

void RestoreScreenSlowly() {
  if (State().EffectBusy == 0) {
    BlindsCopy(Surfaces().LastDispImage[0], Surfaces().Fore);
    PresentFore();
  }
}

void ShowStoredScreen(int n) {
  DisplaySurfaces& surfaces = Surfaces();
  CopyWhole(surfaces.LastDispImage.at(n), surfaces.Fore);
  surfaces.Fore.x = 0;
  surfaces.Fore.y = 0;
  PresentFore();
}

void OpenHiddenTextView() {
  PlayerState& s = State();
  SaveScreen();
  if (s.EffectBusy != 1) {
    BlindsCopy(Surfaces().SavedImage, Surfaces().Fore);
  }
  s.TextHidden = 1;
  s.InputArrived = 0;
}

void CloseHiddenTextView() {
  RestoreScreenSlowly();
  State().TextHidden = 0;
}

void OpenPreviousPageView() {
  PlayerState& s = State();
  SaveScreen();
  ShowStoredScreen(2);
  s.PrevPageShown = 1;
  s.InputArrived = 0;
}

void ClosePreviousPageView() {
  RestoreScreen();
  State().PrevPageShown = 0;
}
