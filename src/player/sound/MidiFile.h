#pragma once

#include <optional>
#include <string>
#include <string_view>

// Standard MIDI files as people have them, made fit for FluidSynth's file player, which refuses
// more than 127 tracks, data bytes that continue the running status across a meta or system
// exclusive event, and chunks of unknown kinds.
//
// The file is read leniently: a MIDI file inside a RIFF "RMID" file is found, chunks other than
// tracks are skipped, running status runs on across meta and system exclusive events, and a
// track that breaks off (cut short, a data byte without a status, a byte that no event starts
// with) ends where it breaks. Every track's events are merged, in time order and tracks in file
// order within one tick, into the one track of a format 0 file with the same time division,
// each event with its own status byte; that track ends where the longest track ended.
//
// Returns that file, or nothing when the bytes hold no standard MIDI file with a track: then
// *problem (when given) says why, in a few words of UTF-8 Japanese.
std::optional<std::string> NormaliseMidiFile(std::string_view bytes, std::string* problem);
