/*
 * Keeps Fore in LastDispImage[0] while a view of another screen replaces it, and brings it back
 * when the view closes. EffectBusy is set during a blinds copy, and a save or restore is skipped
 * while it is set. TextHidden and PrevPageShown record which view is open.
 */
#include "player/presentation/ScreenHistory.h"

#include "player/engine/PlayerState.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/EffectFrames.h"
#include "player/presentation/ScreenCopies.h"

void BlindsCopy(const Surface& source, Surface& destination) {
  PlayerState& s = State();
  s.EffectBusy = 1;
  RunFrames(InterlacedRowFrames(source, destination, 25));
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
  // During a blinds copy, both the save above and this copy are skipped, but the view is still
  // marked open.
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
