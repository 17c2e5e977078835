/*
 * Builds pages on TextBuffer from the remembered picture region and sprite, then shows each
 * finished page on Fore. Before a page turn, the old page is kept in LastDispImage[2].
 */
#include "player/presentation/Pages.h"

#include "player/engine/PlayerState.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/PageText.h"
#include "player/presentation/Pictures.h"
#include "player/presentation/PresentationCommands.h"
#include "player/presentation/ScreenCopies.h"

namespace {

// TextBuffer cleared, with the remembered picture region and sprite drawn again.
void RedrawPage() {
  PlayerState& s = State();
  Surfaces().TextBuffer.Clear();
  DrawImageRegion(s.LastImageDraw);
  DrawSprite(s.LastSpriteDraw);
}

}  // namespace

void KeepPreviousPage() {
  TellPageEnded();
  DisplaySurfaces& surfaces = Surfaces();
  // This runs before RedrawPage clears TextBuffer, so the previous-page view still holds that
  // page's text.
  CopyWhole(surfaces.TextBuffer, surfaces.LastDispImage[2]);
}

void ClearPage() {
  RedrawPage();
  ShowPage();
  Surface& page = Surfaces().TextBuffer;
  // ClearPage moves TextBuffer's drawing position, whereas PTO moves the script cursor instead.
  page.x = State().TextAreaLeft;
  page.y = State().TextAreaTop;
}

void PTO() {
  KeepPreviousPage();
  RedrawPage();
  ShowPage();
  PlayerState& s = State();
  s.CursorX = s.TextAreaLeft;
  s.CursorY = s.TextAreaTop;
}

void PTOCommand(const Args&) {
  PTO();
}

void AutoPTOCommand(const Args& a) {
  State().AutoPTO = a.Integer(0);
}
