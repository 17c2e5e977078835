#pragma once

#include <string>

// The MIDI pieces, as the bytes of standard MIDI files.

// Test pieces.
std::string LoopTestPiece();        // format 0, 2 s: notes at 0 s and 1 s, each cut off after 0.3 s
std::string SustainedPiece();       // format 0, 8 s: one organ chord held throughout
std::string ShortTune(int format);  // 3 s, piano, bass and drums, a tempo change; format 0 or 1

// Demo music.
std::string TownTheme();   // format 1, 16 s of full bars, made to be looped
std::string NightTheme();  // format 0, 12.5 s of full bars, made to be looped
