#pragma once

#include <string>

// The MIDI pieces, as the bytes of standard MIDI files.

// Test pieces.
std::string LoopTestPiece();        // format 0, 2 s: notes at 0 s and 1 s, each cut off after 0.3 s
std::string SustainedPiece();       // format 0, 8 s: one organ chord held throughout
std::string ShortTune(int format);  // 3 s, piano, bass and drums, a tempo change; format 0 or 1
// Files as other tools write them, each sounding from its start.
std::string ManyTracksPiece(int tracks);  // format 1, 0.02 s from one track's note to the next
std::string StatusThroughMetaPiece();     // format 0, 4 s: running status across meta events
std::string ForeignChunkPiece();          // format 1, 4 s: an unknown chunk before the tracks

// Demo music.
std::string TownTheme();   // format 1, 16 s of full bars, made to be looped
std::string NightTheme();  // format 0, 12.5 s of full bars, made to be looped
