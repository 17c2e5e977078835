#pragma once

#include <fluidsynth.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

// Plays one MIDI piece at a time: FluidSynth's MIDI file player drives its synthesiser, which is
// rendered into the mixer's music hook. The sequencer advances only while it is rendered, so the
// position, the end of the piece and the return to its start are exact.
//
// The sound libraries, the audio output, the synthesiser and the SoundFont load on a thread of
// their own, so that the page a novel shows after starting its music does not wait for them.
// Loading begins when music is first asked for, whatever the window's thread does next (a <Hold>
// sleeps without handling events), so that the music sounds as soon as the synthesiser is there.
// Meanwhile the sequencer takes every command as usual and the piece stands at its start: a piece
// that is to play counts as playing from its start, and sounds from its start once the
// synthesiser is there.
class MidiSequencer {
 public:
  // The one sequencer of the process, or nullptr once loading has failed (no audio output, no
  // SoundFont); then one line on standard error has said why. The SoundFont's samples are loaded
  // only when an instrument is chosen.
  static MidiSequencer* Get();

  // Takes a piece (the bytes of a standard MIDI file) in place of the one before and stands at
  // its start, stopped.
  void Load(const std::string& midi);
  // Plays on from where the piece stands; at its end nothing more is played.
  void Play();
  // Halts where the piece stands and silences every note.
  void Stop();
  // Halts and goes back to the start of the piece.
  void Rewind();
  // Halts and drops the piece.
  void Unload();
  // Whether the piece plays and has not reached its end: the end of its longest track, however
  // long its last notes may still sound. False for good once loading has failed.
  bool Playing();
  // Whether the piece was playing and has reached its end, and has been neither stopped nor
  // rewound since.
  bool Ended();
  // Sets what is called on the audio thread, once, when a piece that plays reaches its end.
  void OnEnd(std::function<void()> ended);

  MidiSequencer(const MidiSequencer&) = delete;
  MidiSequencer& operator=(const MidiSequencer&) = delete;

 private:
  MidiSequencer() = default;
  // Starts the loading thread, once.
  void StartLoading();
  // Runs on the loading thread: the synthesiser with its SoundFont takes over, or loading fails.
  void LoadSynthesiser();
  // The music hook, called on the audio thread.
  static void Render(void* self, uint8_t* stream, int length);
  // Starts FluidSynth's file player on the piece, at its start.
  void StartPlayerLocked();
  // Drops the file player and every sounding note; the synthesiser starts afresh.
  void ResetLocked();
  // Whether the file player has played the piece to the end of its longest track.
  bool AtEndLocked();

  // Guards everything below against the audio thread and the loading thread.
  std::mutex mutex_;
  fluid_synth_t* synth_ = nullptr;    // nullptr until loaded
  bool failed_ = false;               // loading failed: the sequencer stays silent
  fluid_player_t* player_ = nullptr;  // nullptr while the piece stands at its start
  std::string piece_;
  bool running_ = false;  // the piece is to play; it moves on while the synthesiser is rendered
  int volume_ = 100;      // the music volume the synthesiser's gain was set for, in percent
  std::function<void()> ended_;  // called when the piece reaches its end
  bool endTold_ = false;         // ended_ has been called for the file player's piece
};
