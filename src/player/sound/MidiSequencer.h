#pragma once

#include <fluidsynth.h>

#include <cstdint>
#include <mutex>
#include <string>

// Plays one MIDI piece at a time: FluidSynth's MIDI file player drives its synthesiser, which is
// rendered into the mixer's music hook. The sequencer advances only while it is rendered, so the
// position, the end of the piece and the return to its start are exact.
class MidiSequencer {
 public:
  // The one sequencer of the process, or nullptr when music cannot sound (no audio output, no
  // SoundFont); then one line on standard error has said why. The first call loads the
  // SoundFont, with samples loaded only when an instrument is chosen.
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
  // long its last notes may still sound.
  bool Playing() const;

  MidiSequencer(const MidiSequencer&) = delete;
  MidiSequencer& operator=(const MidiSequencer&) = delete;

 private:
  explicit MidiSequencer(fluid_synth_t* synth) : synth_(synth) {}
  static MidiSequencer* Create();
  // The music hook, called on the audio thread.
  static void Render(void* self, uint8_t* stream, int length);
  // Drops the file player and every sounding note; the synthesiser starts afresh.
  void ResetLocked();

  // Guards everything below against the audio thread.
  mutable std::mutex mutex_;
  fluid_synth_t* synth_;
  fluid_player_t* player_ = nullptr;  // nullptr while the piece stands at its start
  std::string piece_;
  bool running_ = false;  // the synthesiser is rendered, so the piece moves on
};
