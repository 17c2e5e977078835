#include "player/sound/SoundPlayer.h"

#include <SDL_mixer.h>

#include <climits>

#include "common/Files.h"
#include "player/sound/AudioOutput.h"
#include "player/sound/DefaultSound.h"

namespace {

constexpr int kChannel = 0;

// Counts the sounds that ended, so that a synchronous play can wait for the end of its own.
std::mutex finishedMutex;
std::condition_variable finishedChanged;
uint64_t finishedCount = 0;

bool IsWaveFile(const std::string& bytes) {
  return bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0;
}

// The sound of a WAV file converted to the output format, or nullptr when it cannot be played.
Mix_Chunk* LoadWave(const QString& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes || !IsWaveFile(*bytes) || bytes->size() > static_cast<size_t>(INT_MAX)) {
    return nullptr;
  }
  return Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
}

Mix_Chunk* DefaultChunk() {
  static std::vector<int16_t> samples = MakeDefaultSound(kOutputRate);
  static Mix_Chunk* const chunk =
      Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                        static_cast<Uint32>(samples.size() * sizeof(int16_t)));
  return chunk;
}

}  // namespace

void SoundPlayer::ChannelFinished(int) {
  {
    std::lock_guard lock(finishedMutex);
    ++finishedCount;
  }
  finishedChanged.notify_all();
}

void SoundPlayer::Halt() {
  Mix_HaltChannel(kChannel);
  if (current_ != nullptr && current_ != DefaultChunk()) {
    Mix_FreeChunk(current_);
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
  Mix_ChannelFinished(&SoundPlayer::ChannelFinished);

  Mix_Chunk* chunk = LoadWave(path);
  current_ = chunk != nullptr ? chunk : DefaultChunk();
  uint64_t finishedBefore;
  {
    std::lock_guard lock(finishedMutex);
    finishedBefore = finishedCount;
  }
  if (Mix_PlayChannel(kChannel, current_, loop ? -1 : 0) < 0) {
    Halt();
    return false;
  }
  if (!async) {
    std::unique_lock lock(finishedMutex);
    finishedChanged.wait(lock, [finishedBefore] { return finishedCount != finishedBefore; });
  }
  return true;
}

bool SoundPlayer::Playing() const {
  return AudioOutputIsOpen() && Mix_Playing(kChannel) != 0;
}

SoundPlayer& SoundEffects() {
  static SoundPlayer player;
  return player;
}
