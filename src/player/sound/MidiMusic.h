#pragma once

#include "core/sound/MusicOutput.h"

class MidiSequencer;

// The desktop's music: MIDI files played by the sequencer (FluidSynth into SDL2_mixer's music
// hook). The end of a piece, seen on the audio thread, reaches the engine as an event of the
// window's thread.
class MidiMusic final : public MusicOutput {
 public:
  Opened Open(std::u16string_view path) override;
  void Play() override;
  void Stop() override;
  void Rewind() override;
  void Close() override;
  bool IsOpen() const override;
  bool IsPlaying() const override;
  void OnEnd(std::function<void()> ended) override;

 private:
  // Called on the window's thread for an end seen on the audio thread: tells the engine when the
  // piece is still open and at its end.
  void TellEnd();

  MidiSequencer* sequencer_ = nullptr;  // plays the open piece; nullptr when none is open
  std::function<void()> ended_;
};

// The music output of the desktop player.
MusicOutput& DesktopMusic();
