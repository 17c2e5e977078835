/*
 * Draws the in-window choice rows onto Fore and turns pointer and key input into the highlighted
 * row, ChoiceIndex, in the shared PlayerState. Rows start at SelectPosY and are ChoiceRowPitch
 * apart, and ChoiceRowAt maps a pointer height back to a row with the same pitch. Input answers
 * the choice by clearing ChoiceOpen while a row is highlighted. lastHighlight keeps the last row
 * that was highlighted when drawing.
 */
#include "player/interaction/InWindowChoice.h"

#include <algorithm>
#include <cmath>

#include "common/ScriptNumber.h"
#include "player/engine/PlayerState.h"
#include "player/interaction/KeyCodes.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/ScreenCopies.h"

namespace {

// The colour of the rows that are not highlighted: RGB 192, 192, 192.
constexpr uint32_t kGrey = 0xC0C0C0;

int lastHighlight = -1;

}  // namespace

int LastChoiceHighlight() {
  return lastHighlight;
}

void ForgetChoiceHighlight() {
  lastHighlight = -1;
}

double ChoiceRowPitch() {
  return Surfaces().TextBuffer.Font().points + 2 + State().SelectRowGap;
}

int ChoiceRowAt(double y) {
  const PlayerState& s = State();
  if (y <= s.SelectPosY) {
    return -1;
  }
  const double pitch = RoundHalfEven(ChoiceRowPitch());
  if (pitch <= 0) {
    return -1;
  }
  // With a 12-point font and a gap of 4 the pitch is 18; with SelectPosY 100, a y of 137 gives
  // trunc(37 / 18), which is row 2.
  const double row = std::trunc(RoundHalfEven(y - s.SelectPosY) / pitch);
  return row < s.ChoiceCount ? static_cast<int>(row) : -1;
}

void DrawChoiceRows() {
  PlayerState& s = State();
  DisplaySurfaces& surfaces = Surfaces();
  Surface& fore = surfaces.Fore;
  const Surface& page = surfaces.TextBuffer;
  s.ChoiceSavedX = ToPixel(fore.x);
  s.ChoiceSavedY = ToPixel(fore.y);
  SurfaceFont font = fore.Font();
  font.face = page.Font().face;
  font.points = page.Font().points;
  font.bold = page.Font().bold;
  fore.SetFont(font);
  // An index of -1 leaves lastHighlight unchanged, so a pointer leaving the rows keeps it.
  if (s.ChoiceIndex != -1) {
    lastHighlight = s.ChoiceIndex;
  }
  const double pitch = ChoiceRowPitch();
  for (int i = 0; i < s.ChoiceCount; ++i) {
    const double y = s.SelectPosY + i * pitch;
    const QString& text = s.ChoiceItems.at(i);
    fore.x = s.SelectPosX + s.ShadowOffsetX;
    fore.y = y + s.ShadowOffsetY;
    fore.textColor = s.ShadowColor;
    fore.Print(text, true);
    fore.x = s.SelectPosX;
    fore.y = y;
    fore.textColor = i == s.ChoiceIndex ? page.textColor : kGrey;
    fore.Print(text, true);
  }
  fore.x = s.ChoiceSavedX;
  fore.y = s.ChoiceSavedY;
  PresentFore();
}

void HighlightChoiceRowUnderPointer() {
  PlayerState& s = State();
  const int row = ChoiceRowAt(s.MouseY);
  if (row != s.ChoiceIndex || s.MouseY == 0) {
    s.ChoiceIndex = static_cast<int16_t>(row);
    DrawChoiceRows();
  }
}

void ChoiceKeyDown(int key) {
  PlayerState& s = State();
  if (key == VirtualKey::kDown) {
    ++s.ChoiceIndex;
  } else if (key == VirtualKey::kUp) {
    // Up with no highlight (-1) lands on row 0, and so does Down from -1.
    s.ChoiceIndex = static_cast<int16_t>(std::max(s.ChoiceIndex - 1, 0));
  }
  // Keeps Down from passing the last row: with three rows, index 3 becomes 2.
  s.ChoiceIndex = static_cast<int16_t>(std::min<int>(s.ChoiceIndex, s.ChoiceCount - 1));
  DrawChoiceRows();
  if (key == VirtualKey::kEnter && s.ChoiceIndex != -1) {
    s.ChoiceOpen = 0;
  }
}

void ChoiceMouseDown(int button) {
  PlayerState& s = State();
  if (button == 1 && s.ChoiceIndex != -1) {
    s.ChoiceOpen = 0;
  }
}
