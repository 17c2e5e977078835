#pragma once

#include "player/engine/CommandSyntax.h"
#include "player/engine/WaitPoint.h"

// The interaction's commands, one plain function each, called with the command line's arguments:
// waits for input and the input switches, the choice windows and the text input dialog.

// <Wait Keys>, <Wait Mouse>, <Wait KeyIn>: wait for a key or left click, a left click, a key.
void WaitKeys(const Args& a);
void WaitMouse(const Args& a);
void WaitKeyIn(const Args& a);
// Waits again as the wait command of the kind (Keys, Mouse, KeyIn) does after its clear: play
// resumed at such a wait goes on from here.
void ResumeInputWait(WaitKind kind);
// <ClearMouseBuffer>, <ClearKeyBuffer>
void ClearMouseBuffer(const Args& a);
void ClearKeyBuffer(const Args& a);
// <EnableMessageSkip:n:>, <DisabledRightClick:n:>
void EnableMessageSkip(const Args& a);
void DisabledRightClick(const Args& a);
// <SetStrings:variable:caption:message:>, <SetStringsWithDefault:variable:caption:message:text:>
void SetStrings(const Args& a);
void SetStringsWithDefault(const Args& a);
// <Select:count:text1:target1:...:>, <SelectEX:count:text1:target1:...:>: the list choice window
// and the in-window choice.
void Select(const Args& a);
void SelectEX(const Args& a);
// <SetSelectPos:x:y:row gap:>
void SetSelectPos(const Args& a);
