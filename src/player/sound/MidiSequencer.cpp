#include "player/sound/MidiSequencer.h"

#include <cstring>
#include <thread>
#include <utility>

#include "player/sound/AudioOutput.h"
#include "player/sound/SoundFontLookup.h"
#include "player/sound/SoundLibraries.h"
#include "player/sound/SoundProblems.h"
#include "player/sound/Volume.h"

namespace {

// The synthesiser's gain at full music volume.
constexpr double kFullGain = 0.5;

// Opens the audio output and makes a synthesiser with the SoundFont loaded, or says why not and
// returns nullptr. The synthesiser and its settings live as long as the process.
fluid_synth_t* CreateSynthesiser() {
  if (!OpenAudioOutput()) {
    return nullptr;
  }
  const QString soundFont = FindSoundFont();
  if (soundFont.isEmpty()) {
    ReportSoundProblem(QStringLiteral("SoundFont が見つかりません（%1）。音楽は鳴りません。")
                           .arg(SoundFontCandidates().join(QStringLiteral("、"))));
    return nullptr;
  }
  // FluidSynth's own messages stay muted: sound problems are reported here, once, while a broken
  // piece that the music loop restarts at each of its ends would be logged again and again, and
  // a small SoundFont would bring a warning for every preset it lacks.
  Sound().fluid_set_log_function(FLUID_ERR, nullptr, nullptr);
  Sound().fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  Sound().fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  Sound().fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
  fluid_settings_t* settings = Sound().new_fluid_settings();
  Sound().fluid_settings_setnum(settings, "synth.sample-rate", kOutputRate);
  // Samples are read when a piece chooses an instrument, so a large SoundFont costs little memory.
  Sound().fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  Sound().fluid_settings_setint(settings, "synth.lock-memory", 0);
  Sound().fluid_settings_setnum(settings, "synth.gain", kFullGain);
  fluid_synth_t* synth = Sound().new_fluid_synth(settings);
  if (synth == nullptr ||
      Sound().fluid_synth_sfload(synth, soundFont.toLocal8Bit().constData(), 1) == FLUID_FAILED) {
    ReportSoundProblem(
        QStringLiteral("SoundFont「%1」を読み込めません。音楽は鳴りません。").arg(soundFont));
    if (synth != nullptr) {
      Sound().delete_fluid_synth(synth);
    }
    Sound().delete_fluid_settings(settings);
    return nullptr;
  }
  return synth;
}

}  // namespace

MidiSequencer* MidiSequencer::Get() {
  // The sequencer lives as long as the process.
  static MidiSequencer* const sequencer = [] {
    auto* created = new MidiSequencer;
    created->StartLoading();
    return created;
  }();
  const std::lock_guard lock(sequencer->mutex_);
  return sequencer->failed_ ? nullptr : sequencer;
}

void MidiSequencer::StartLoading() {
  // Joined when the process ends, should it still run then.
  static const std::jthread loading(&MidiSequencer::LoadSynthesiser, this);
}

void MidiSequencer::LoadSynthesiser() {
  fluid_synth_t* const synth = CreateSynthesiser();
  {
    const std::lock_guard lock(mutex_);
    synth_ = synth;
    failed_ = synth == nullptr;
    // A piece that was to play starts now, from its start: its position counts from here.
    if (synth_ != nullptr && running_) {
      StartPlayerLocked();
    }
  }
  // Outside the lock: installing the hook takes the mixer's lock, under which the audio thread
  // waits for mutex_.
  if (synth != nullptr) {
    HookMusic(&MidiSequencer::Render, this);
  }
}

void MidiSequencer::Render(void* self, uint8_t* stream, int length) {
  auto* sequencer = static_cast<MidiSequencer*>(self);
  std::function<void()> ended;
  {
    std::lock_guard lock(sequencer->mutex_);
    if (!sequencer->running_) {
      std::memset(stream, 0, static_cast<size_t>(length));
      return;
    }
    // The reader's music volume takes effect at the next piece of sound rendered.
    const int volume = MusicVolume();
    if (volume != sequencer->volume_) {
      sequencer->volume_ = volume;
      Sound().fluid_synth_set_gain(sequencer->synth_, static_cast<float>(kFullGain * volume / 100));
    }
    Sound().fluid_synth_write_s16(sequencer->synth_, length / kOutputFrameBytes, stream, 0, 2,
                                  stream, 1, 2);
    // The end is told as soon as the block that reaches it has been rendered.
    if (!sequencer->endTold_ && sequencer->player_ != nullptr && sequencer->AtEndLocked()) {
      sequencer->endTold_ = true;
      ended = sequencer->ended_;
    }
  }
  // Outside the lock, so that whatever it calls may turn to the sequencer.
  if (ended) {
    ended();
  }
}

void MidiSequencer::StartPlayerLocked() {
  player_ = Sound().new_fluid_player(synth_);
  Sound().fluid_player_add_mem(player_, piece_.data(), piece_.size());
  Sound().fluid_player_play(player_);
  endTold_ = false;
}

void MidiSequencer::ResetLocked() {
  running_ = false;
  if (player_ != nullptr) {
    Sound().delete_fluid_player(player_);
    player_ = nullptr;
  }
  if (synth_ != nullptr) {
    Sound().fluid_synth_system_reset(synth_);
  }
}

void MidiSequencer::Load(const std::string& midi) {
  std::lock_guard lock(mutex_);
  ResetLocked();
  piece_ = midi;
}

void MidiSequencer::Play() {
  std::lock_guard lock(mutex_);
  if (player_ == nullptr && synth_ != nullptr) {
    StartPlayerLocked();
  }
  running_ = true;
}

void MidiSequencer::Stop() {
  std::lock_guard lock(mutex_);
  running_ = false;
  if (synth_ != nullptr) {
    Sound().fluid_synth_all_sounds_off(synth_, -1);
  }
}

void MidiSequencer::Rewind() {
  std::lock_guard lock(mutex_);
  ResetLocked();
}

void MidiSequencer::Unload() {
  std::lock_guard lock(mutex_);
  ResetLocked();
  piece_.clear();
}

bool MidiSequencer::Playing() {
  std::lock_guard lock(mutex_);
  if (synth_ == nullptr) {
    // Still loading: a piece that is to play stands at its start, as if it had just started.
    return running_ && !failed_;
  }
  return running_ && player_ != nullptr && !AtEndLocked();
}

bool MidiSequencer::Ended() {
  std::lock_guard lock(mutex_);
  return running_ && player_ != nullptr && AtEndLocked();
}

void MidiSequencer::OnEnd(std::function<void()> ended) {
  std::lock_guard lock(mutex_);
  ended_ = std::move(ended);
}

bool MidiSequencer::AtEndLocked() {
  if (Sound().fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING) {
    return true;
  }
  // FluidSynth's player goes on for a grace time after the last event, while sounds fade; the
  // piece itself ends at the end of its longest track. Before the first rendered block the file
  // is not read yet and the length is 0.
  const int length = Sound().fluid_player_get_total_ticks(player_);
  return length != 0 && Sound().fluid_player_get_current_tick(player_) >= length;
}
