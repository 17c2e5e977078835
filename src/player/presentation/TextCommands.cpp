/*
 * Turns the text and font commands into changes of TextBuffer's font settings or of PlayerState
 * values. Colours pass through ScriptColor, and text goes to PutText.
 */
#include "player/presentation/PresentationCommands.h"

#include "player/engine/PlayerState.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/ScriptColor.h"
#include "player/presentation/TextOutput.h"

namespace {

Surface& Page() {
  return Surfaces().TextBuffer;
}

uint32_t ColorArguments(const Args& a) {
  return ScriptColor(a.Number(0), a.Number(1), a.Number(2));
}

}  // namespace

void PutTextCommand(const Args& a) {
  PutText(a.Text(0));
}

void BlankLine(const Args&) {
  PutText(QString());
}

void SetFontSize(const Args& a) {
  Page().SetFontPoints(a.Number(0));
}

void SetFontColor(const Args& a) {
  Page().textColor = ColorArguments(a);
}

void FontChange(const Args& a) {
  Page().SetFontFace(a.Text(0));
}

void SetFontShadowColor(const Args& a) {
  State().ShadowColor = ColorArguments(a);
}

void SetShadowOffset(const Args& a) {
  State().ShadowOffsetX = a.Number(0);
  State().ShadowOffsetY = a.Number(1);
}

void SetFontBold(const Args& a) {
  // Any value other than exactly 1, such as 2, turns bold off.
  Page().SetFontBold(a.Number(0) == 1);
}

void SetFontItalic(const Args& a) {
  Page().SetFontItalic(a.Number(0) == 1);
}

void SetCharSpace(const Args& a) {
  const QString what = QStringLiteral("文字の間隔");
  // Both spacings go through ToInt16 with the same description.
  State().CharSpaceX = ToInt16(a.Number(0), what);
  State().CharSpaceY = ToInt16(a.Number(1), what);
}

void StepText(const Args& a) {
  // When on, the mode is stored as kTrue rather than as the argument.
  State().StepTextMode = a.Number(0) == 1 ? kTrue : 0;
}
