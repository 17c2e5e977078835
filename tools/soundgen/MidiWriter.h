#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One track of a standard MIDI file, filled in any order and written sorted by time.
class MidiTrack {
 public:
  // Channel messages are written with running status; noteOffAsNoteOn writes note-offs as
  // note-ons of velocity 0, as many sequencers do, so that running status runs through them.
  // statusThroughMeta continues the running status across meta and system exclusive events, as
  // some sequencers write it although the standard ends it there.
  explicit MidiTrack(bool noteOffAsNoteOn = false, bool statusThroughMeta = false)
      : noteOffAsNoteOn_(noteOffAsNoteOn), statusThroughMeta_(statusThroughMeta) {}

  void Name(const std::string& name);
  void Text(uint32_t tick, const std::string& text);
  void Tempo(uint32_t tick, uint32_t microsecondsPerQuarter);
  void TimeSignature(uint32_t tick, uint8_t numerator, uint8_t denominatorPower);
  void KeySignature(uint32_t tick, int8_t sharps, bool minor);
  void SysEx(uint32_t tick, const std::vector<uint8_t>& body);  // without the leading F0
  void Program(uint32_t tick, uint8_t channel, uint8_t program);
  void Control(uint32_t tick, uint8_t channel, uint8_t controller, uint8_t value);
  void PitchBend(uint32_t tick, uint8_t channel, uint16_t value);  // 0..16383, 8192 centre
  void Note(uint32_t tick, uint8_t channel, uint8_t key, uint8_t velocity, uint32_t length);

  // The track chunk ("MTrk"), its end-of-track event at endTick.
  std::string Chunk(uint32_t endTick) const;

 private:
  struct Event {
    uint32_t tick;
    uint32_t order;  // events at one tick keep the order they were added in; note-offs first
    std::vector<uint8_t> bytes;
  };
  void Add(uint32_t tick, std::vector<uint8_t> bytes, bool first = false);
  void Meta(uint32_t tick, uint8_t type, const std::vector<uint8_t>& data);

  bool noteOffAsNoteOn_;
  bool statusThroughMeta_;
  std::vector<Event> events_;
  uint32_t added_ = 0;
};

// A standard MIDI file of format 0 (one track) or 1 (tracks played together), with division
// ticks per quarter note. Other chunks (an id of four letters and a body) may stand among the
// track chunks; the track count counts only the tracks.
std::string MidiFile(int format, int division, const std::vector<std::string>& trackChunks);

// A chunk of another kind than a track, which readers skip.
std::string ForeignChunk(const std::string& id, const std::string& body);
