#pragma once

#include "player/engine/CommandSyntax.h"

// The commands that print text and set how it looks.

// <PutText:text:>: the text printed without step mode and without a wait.
void PutTextCommand(const Args& a);
// The line ";": an empty text, that is a line break.
void BlankLine(const Args& a);
// <SetFontSize:points:>
void SetFontSize(const Args& a);
// <SetFontColor:red:green:blue:>
void SetFontColor(const Args& a);
// <FontChange:face:>
void FontChange(const Args& a);
// <SetFontShadowColor:red:green:blue:>
void SetFontShadowColor(const Args& a);
// <SetShadowOffset:dx:dy:>
void SetShadowOffset(const Args& a);
// <SetFontBold:n:>: bold only for 1.
void SetFontBold(const Args& a);
// <SetFontItalic:n:>: italic only for 1.
void SetFontItalic(const Args& a);
// <SetCharSpace:x:y:>
void SetCharSpace(const Args& a);
// <StepText:n:>: character by character only for 1.
void StepText(const Args& a);
