#include "soundgen/Music.h"

#include <cstdint>
#include <vector>

#include "soundgen/MidiWriter.h"

namespace {

constexpr int kDivision = 480;  // ticks per quarter note
constexpr uint8_t kDrums = 9;

uint32_t Beats(double beats) {
  return static_cast<uint32_t>(beats * kDivision + 0.5);
}

// One instrument's notes; times and lengths in beats.
struct Note {
  double beat;
  uint8_t key;
  double length;
  uint8_t velocity = 96;
};
struct Part {
  std::string name;
  uint8_t channel;
  uint8_t program;  // ignored for the drum channel
  uint8_t volume;
  uint8_t pan;
  std::vector<Note> notes;
  std::vector<double> soundOff = {};  // beats where every sound of the channel is cut at once
};

// The set-up every piece starts with: tempo, metre, key and the GM system-on message.
struct Conductor {
  std::string title;
  uint32_t microsecondsPerQuarter;
  uint8_t beatsPerBar;
  int8_t sharps;
  bool minor;
  std::vector<std::pair<double, uint32_t>> tempoChanges;  // beat, microseconds per quarter
};

void AddConductor(MidiTrack& track, const Conductor& c) {
  track.Name(c.title);
  track.SysEx(0, {0x7E, 0x7F, 0x09, 0x01, 0xF7});
  track.Tempo(0, c.microsecondsPerQuarter);
  track.TimeSignature(0, c.beatsPerBar, 2);
  track.KeySignature(0, c.sharps, c.minor);
  for (const auto& [beat, tempo] : c.tempoChanges) {
    track.Tempo(Beats(beat), tempo);
  }
}

void AddPart(MidiTrack& track, const Part& part) {
  if (part.channel != kDrums) {
    track.Program(0, part.channel, part.program);
  }
  track.Control(0, part.channel, 7, part.volume);
  track.Control(0, part.channel, 10, part.pan);
  for (const Note& note : part.notes) {
    track.Note(Beats(note.beat), part.channel, note.key, note.velocity, Beats(note.length));
  }
  for (const double beat : part.soundOff) {
    track.Control(Beats(beat), part.channel, 120, 0);
  }
}

// The piece in format 0 (everything in one track) or format 1 (a conductor track, then one
// track per part), ending after lengthInBeats.
std::string Piece(int format, const Conductor& conductor, const std::vector<Part>& parts,
                  double lengthInBeats) {
  const uint32_t end = Beats(lengthInBeats);
  if (format == 0) {
    MidiTrack track(true);
    AddConductor(track, conductor);
    for (const Part& part : parts) {
      AddPart(track, part);
    }
    return MidiFile(0, kDivision, {track.Chunk(end)});
  }
  std::vector<std::string> chunks;
  MidiTrack first;
  AddConductor(first, conductor);
  chunks.push_back(first.Chunk(end));
  for (const Part& part : parts) {
    MidiTrack track;
    track.Name(part.name);
    AddPart(track, part);
    chunks.push_back(track.Chunk(end));
  }
  return MidiFile(1, kDivision, chunks);
}

// A chord's notes, all starting together.
void Chord(std::vector<Note>& notes, double beat, std::initializer_list<uint8_t> keys,
           double length, uint8_t velocity) {
  for (const uint8_t key : keys) {
    notes.push_back({beat, key, length, velocity});
  }
}

}  // namespace

std::string LoopTestPiece() {
  // Vibraphone notes cut off by "all sound off", so that every start stands out in the output.
  Part notes{"notes", 0, 11, 127, 64, {{0, 76, 0.5, 127}, {2, 76, 0.5, 127}}, {0.6, 2.6}};
  return Piece(0, {"loop test", 500000, 4, 0, false, {}}, {notes}, 4);
}

std::string SustainedPiece() {
  Part organ{"organ", 0, 19, 110, 64, {}};
  Chord(organ.notes, 0, {60, 64, 67}, 16, 100);
  return Piece(0, {"sustained chord", 500000, 4, 0, false, {}}, {organ}, 16);
}

std::string ShortTune(int format) {
  Part piano{"piano", 0, 0, 100, 40, {}};
  const uint8_t melody[] = {72, 76, 79, 84, 79, 76};
  for (int i = 0; i < 6; ++i) {
    piano.notes.push_back({static_cast<double>(i), melody[i], 0.9, 100});
  }
  Part bass{"bass", 1, 32, 90, 88, {{0, 48, 1.9}, {2, 43, 1.9}, {4, 48, 1.9}}};
  Part drums{"drums", kDrums, 0, 100, 64, {}};
  for (int beat = 0; beat < 6; ++beat) {
    drums.notes.push_back(
        {static_cast<double>(beat), beat % 2 == 0 ? uint8_t{36} : uint8_t{38}, 0.25, 110});
    drums.notes.push_back({static_cast<double>(beat), 42, 0.2, 70});
    drums.notes.push_back({beat + 0.5, 42, 0.2, 50});
  }
  return Piece(format, {"short tune", 500000, 3, 0, false, {{3, 460000}}}, {piano, bass, drums}, 6);
}

std::string ManyTracksPiece(int tracks) {
  // An organ note in each track but the first, 0.02 s after the one before, each held 0.25 s.
  MidiTrack conductor;
  AddConductor(conductor, {"many tracks", 500000, 4, 0, false, {}});
  for (uint8_t channel = 0; channel < 8; ++channel) {
    conductor.Program(0, channel, 19);
  }
  const uint32_t end = Beats(0.04 * tracks + 1);
  std::vector<std::string> chunks = {conductor.Chunk(end)};
  for (int i = 1; i < tracks; ++i) {
    MidiTrack track;
    track.Note(Beats(0.04 * i), static_cast<uint8_t>(i % 8), static_cast<uint8_t>(48 + i % 24), 100,
               Beats(0.5));
    chunks.push_back(track.Chunk(end));
  }
  return MidiFile(1, kDivision, chunks);
}

std::string StatusThroughMetaPiece() {
  // A held organ chord whose second and third notes continue the running status across a
  // lyric event.
  MidiTrack track(true, true);
  AddConductor(track, {"status through meta", 500000, 4, 0, false, {}});
  track.Program(0, 0, 19);
  for (const uint8_t key : {60, 64, 67}) {
    track.Note(0, 0, key, 100, Beats(8));
    track.Text(0, "la");
  }
  return MidiFile(0, kDivision, {track.Chunk(Beats(8))});
}

std::string ForeignChunkPiece() {
  // The sustained chord in format 1, behind a chunk of song information before the first track.
  MidiTrack conductor;
  AddConductor(conductor, {"foreign chunk", 500000, 4, 0, false, {}});
  MidiTrack organ;
  AddPart(organ, {"organ", 0, 19, 110, 64, {{0, 60, 8, 100}, {0, 64, 8, 100}, {0, 67, 8, 100}}});
  return MidiFile(1, kDivision,
                  {ForeignChunk("XFIH", std::string("\x43\x7B\x00\x58\x46\x30\x32", 7)),
                   conductor.Chunk(Beats(8)), organ.Chunk(Beats(8))});
}

std::string TownTheme() {
  // C - Am - F - G, twice; a flute melody over strings, bass and a light beat.
  const uint8_t roots[] = {48, 45, 41, 43};
  const std::initializer_list<uint8_t> chords[] = {
      {60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  const uint8_t melody[][4] = {{76, 74, 72, 74}, {76, 76, 72, 69}, {69, 72, 77, 76},
                               {74, 71, 74, 79}, {76, 79, 81, 79}, {76, 72, 74, 76},
                               {77, 76, 74, 72}, {74, 71, 67, 71}};
  Part flute{"flute", 0, 73, 100, 56, {}};
  Part strings{"strings", 1, 48, 70, 76, {}};
  Part bass{"bass", 2, 33, 95, 64, {}};
  Part drums{"drums", kDrums, 0, 80, 64, {}};
  for (int bar = 0; bar < 8; ++bar) {
    const double start = bar * 4.0;
    for (int beat = 0; beat < 4; ++beat) {
      flute.notes.push_back({start + beat, melody[bar][beat], 0.95, 92});
      drums.notes.push_back({start + beat, beat % 2 == 0 ? uint8_t{36} : uint8_t{38}, 0.25, 90});
      drums.notes.push_back({start + beat + 0.5, 42, 0.2, 60});
    }
    Chord(strings.notes, start, chords[bar % 4], 3.95, 70);
    bass.notes.push_back({start, roots[bar % 4], 1.9, 100});
    bass.notes.push_back({start + 2, static_cast<uint8_t>(roots[bar % 4] + 7), 1.9, 90});
  }
  return Piece(1, {"town", 500000, 4, 0, false, {}}, {flute, strings, bass, drums}, 32);
}

std::string NightTheme() {
  // Am - F - C - E - Am in 3/4: piano arpeggios over a warm pad.
  const std::initializer_list<uint8_t> chords[] = {
      {57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {56, 59, 64}, {57, 60, 64}};
  Part piano{"piano", 0, 0, 100, 64, {}};
  Part pad{"pad", 1, 89, 60, 64, {}};
  for (int bar = 0; bar < 5; ++bar) {
    const double start = bar * 3.0;
    int step = 0;
    for (const uint8_t key : chords[bar]) {
      piano.notes.push_back({start + step, static_cast<uint8_t>(key + 12), 0.9, 80});
      ++step;
    }
    Chord(pad.notes, start, chords[bar], 2.95, 60);
  }
  return Piece(0, {"night", 833333, 3, 0, true, {}}, {piano, pad}, 15);
}
