#include "player/sound/SoundPlayer.h"

#include <atomic>
#include <climits>

#include "common/Files.h"
#include "core/platform/EventWait.h"
#include "player/engine/PlayPlatform.h"
#include "player/sound/AudioOutput.h"
#include "player/sound/DefaultSound.h"
#include "player/sound/SoundLibraries.h"
#include "player/sound/Volume.h"
#include "player/sound/WaveCheck.h"

namespace {

constexpr int kChannel = 0;

// Counts the sounds that ended, so that a synchronous play can wait for the end of its own: the
// mixer counts them on its own thread and wakes the waiting player.
std::atomic<uint64_t> finishedCount = 0;

// The sound of a WAV file converted to the output format, or nullptr when it cannot be played.
Mix_Chunk* LoadWave(const QString& path) {
  if (path.isEmpty()) {
    return nullptr;
  }
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes || !IsPlayableWave(*bytes) || bytes->size() > static_cast<size_t>(INT_MAX)) {
    return nullptr;
  }
  return Sound().Mix_LoadWAV_RW(
      Sound().SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
}

Mix_Chunk* DefaultChunk() {
  static std::vector<int16_t> samples = MakeDefaultSound(kOutputRate);
  static Mix_Chunk* const chunk =
      Sound().Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                static_cast<Uint32>(samples.size() * sizeof(int16_t)));
  return chunk;
}

}  // namespace

void SoundPlayer::ChannelFinished(int) {
  ++finishedCount;
  PlayEvents().Wake();
}

void SoundPlayer::Halt() {
  Sound().Mix_HaltChannel(kChannel);
  if (current_ != nullptr && current_ != DefaultChunk()) {
    Sound().Mix_FreeChunk(current_);
  }
  current_ = nullptr;
}

bool SoundPlayer::Play(const QString& path, unsigned flags) {
  if (AudioOutputIsOpen()) {
    Halt();
  }
  const bool async = (flags & kSoundAsync) != 0;
  const bool loop = (flags & kSoundLoop) != 0;
  if (loop && !async) {
    return false;
  }
  if (!OpenAudioOutput()) {
    return false;
  }
  Sound().Mix_ChannelFinished(&SoundPlayer::ChannelFinished);

  Mix_Chunk* chunk = LoadWave(path);
  current_ = chunk != nullptr ? chunk : DefaultChunk();
  const uint64_t finishedBefore = finishedCount;
  Sound().Mix_Volume(kChannel, MIX_MAX_VOLUME * SoundVolume() / 100);
  if (Sound().Mix_PlayChannel(kChannel, current_, loop ? -1 : 0) < 0) {
    Halt();
    return false;
  }
  // The whole player waits for the end of a synchronous sound: no handler runs meanwhile.
  while (!async && finishedCount == finishedBefore) {
    PlayEvents().WaitForEvents(kNoDeadline, Delivery::Held);
  }
  return true;
}

bool SoundPlayer::Playing() const {
  return AudioOutputIsOpen() && Sound().Mix_Playing(kChannel) != 0;
}

SoundPlayer& SoundEffects() {
  static SoundPlayer player;
  return player;
}
