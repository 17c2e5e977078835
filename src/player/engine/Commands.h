#pragma once

#include "player/engine/CommandSyntax.h"

// The engine's commands, one plain function each: the dispatch table calls them with the command
// line's arguments. The presentation, the interaction and the sound declare theirs in their own
// folders; where the player is put together they all fill the table (PlayParts).

// Variables, conditions and jumps.
void JumpTo(const Args& a);
void SetFlag(const Args& a);
void AutoSetStr(const Args& a);
void CalcFlags(const Args& a);
void CompNum(const Args& a);
void CompStr(const Args& a);
void JumpByFlag(const Args& a);
void JumpByMouseBuffer(const Args& a);
void CheckKeyBuffer(const Args& a);
void InRect(const Args& a);
void LetKeyBuffer(const Args& a);
void LetMouseBuffer(const Args& a);
void GetTickCountCommand(const Args& a);
void Hold(const Args& a);
void BeginLoop(const Args& a);
void EndLoop(const Args& a);

// Script files, saving and the end of play.
void FileChangeTo(const Args& a);
void Save(const Args& a);
void Load(const Args& a);
void End(const Args& a);
void JumpAtClose(const Args& a);
